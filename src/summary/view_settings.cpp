#include "summary/view_settings.h"

namespace vms {

std::wstring ViewSettings::BuildReport(const FullDevmode& settings, ReportPart part) const {
    return BuildReportPart(context_, settings, part);
}

bool ViewSettings::CopyReportToClipboard(const FullDevmode& settings) const {
    return PutTextOnClipboard(BuildCopiedReport(context_, settings));
}

}  // namespace vms
