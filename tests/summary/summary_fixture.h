// A sample printer's report, built without a window.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "device/device_members.h"
#include "summary/report/report_parts.h"
#include "summary/report/report_rows.h"
#include "support/context/test_context.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

// Owns a sample printer and a document sheet context on it, so that a test can build a report part
// and read it as text, as rows or by caption.
class SummaryFixture {
public:
    explicit SummaryFixture(SamplePrinter sample = SamplePrinter::Colour, const TestPrinterOptions& options = {})
        : printer(sample, options), sheet(printer, {.mode = ContextMode::DocumentSheetInit}, CreateDeviceMembers) {}

    DriverContext& Context() { return sheet.Context(); }
    FullDevmode& Settings() { return sheet.Settings(); }
    std::wstring Text(UINT id) { return Context().LoadResourceString(id); }

    std::wstring Part(ReportPart part, ReportReader reader = ReportReader::Dialog) {
        return BuildReportPart(Context(), Settings(), part, reader);
    }
    std::vector<ReportRow> Rows(ReportPart part) { return SplitReportIntoRows(Part(part)); }

    /// The value of the first row with that caption, indent included; nothing when there is none.
    std::optional<std::wstring> ValueOf(ReportPart part, std::wstring_view caption) {
        // The part is built anew at each call, so a test can change the printer between two calls.
        const auto rows = Rows(part);
        const auto row = std::ranges::find(rows, caption, &ReportRow::caption);
        return row != rows.end() ? std::optional(row->value) : std::nullopt;
    }

    // The order matters: the sheet is made from the printer, and members are destroyed in reverse,
    // so the registry comes first and goes last.
    PrivateUserRegistry registry;
    TestPrinter printer;
    TestContext sheet;
};

inline size_t CountOf(std::wstring_view text, std::wstring_view part) {
    size_t count = 0;
    // The search goes on behind each match, so matches do not overlap: "aaa" holds "aa" once. The
    // part must not be empty, or the search would not move on.
    for (size_t at = text.find(part); at != std::wstring_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace vms::test
