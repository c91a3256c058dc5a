#include "appif/printer_class/papers.h"

#include <algorithm>

#include "appif/sdk_object.h"
#include "context/driver_context.h"

namespace vms {

std::vector<const PaperListRow*> ChoosablePapers(const CmNonSvSDK& sdk) {
    std::vector<const PaperListRow*> papers;
    for (const PaperListRow& row : sdk.Context().Core().GetPaperList()) {
        if (row.paperId != PaperId::None && !row.flags.Has(PaperRowFlag::PageSizeOnly)) papers.push_back(&row);
    }
    return papers;
}

bool SourcesTakeAnySize(const PsOptionBlock& options) {
    constexpr PaperId kLocalSizes[] = {PaperId{4327}, PaperId{4328}};
    return std::ranges::any_of(options.sources, [&](const SourceSetting& source) {
        return source.paper == kFreeSizePaper || (options.functions.Has(DeviceFunction::LocalPaperSizes) &&
                                                  std::ranges::count(kLocalSizes, source.paper) != 0);
    });
}

}  // namespace vms
