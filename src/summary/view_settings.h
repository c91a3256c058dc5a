// The settings summary that a context's user data offers its pages.
#pragma once

#include <string>

#include "base/memory_pool.h"
#include "summary/report/report_parts.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// Builds the report afresh at every call, from the settings that the caller is editing, and changes none of them.
class ViewSettings final : public PoolObject, Immovable {
public:
    explicit ViewSettings(DriverContext& context) : context_(context) {}

    /// The part that a page of the summary shows.
    std::wstring BuildReport(const FullDevmode& settings, ReportPart part) const;
    /// False when the clipboard is busy or refuses the text; then nothing was copied.
    bool CopyReportToClipboard(const FullDevmode& settings) const;

private:
    DriverContext& context_;
};

}  // namespace vms
