// The report's lines as the two columns of the summary's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vms {

struct ReportRow {
    std::wstring caption;
    /// Empty for a heading, whose row has no second column.
    std::wstring value;

    bool operator==(const ReportRow&) const = default;
};

/// A cell holds at most this many characters; the rest of it is left out.
inline constexpr size_t kMaxReportCell = 511;

/// One row a line. The first cell ends at the first tab, CR or colon, so that a caption with a colon is split there
/// and the rest of the line, tabs and all, becomes the value; a colon in the value stays in it.
std::vector<ReportRow> SplitReportIntoRows(std::wstring_view text);

}  // namespace vms
