/*
 * Cuts a finished report text into caption and value pairs in one pass, gathering each caption in
 * a buffer until a separator hands it over to a new row.
 */
#include "summary/report/report_rows.h"

namespace vms {
namespace {

void AddToCell(std::wstring& cell, wchar_t c) {
    if (cell.size() < kMaxReportCell) cell.push_back(c);
}

}  // namespace

std::vector<ReportRow> SplitReportIntoRows(std::wstring_view text) {
    std::vector<ReportRow> rows;
    std::wstring cell;
    size_t i = 0;
    while (i < text.size()) {
        const wchar_t c = text[i];
        if (c != L':' && c != L'\t' && c != L'\r') {
            AddToCell(cell, c);
            ++i;
            continue;
        }
        ReportRow& row = rows.emplace_back(ReportRow{std::exchange(cell, {}), {}});
        size_t j = i + 1;
        if (j < text.size() && text[j] == L'\n') {
            i = j + 1;
            continue;
        }
        // The tab after a colon goes with it: "Size:", a tab and "A4" give "Size" and "A4".
        if (j < text.size() && text[j] == L'\t') ++j;
        const size_t end = std::min(text.find(L'\r', j), text.size());
        for (size_t k = j; k < end; ++k) AddToCell(row.value, text[k]);
        // Past the line end; a text that was cut ends without one.
        i = end + 1;
        if (i < text.size() && text[i] == L'\n') ++i;
    }
    // A last line without a line end still becomes a row.
    if (!cell.empty()) rows.push_back({std::move(cell), {}});
    return rows;
}

}  // namespace vms
