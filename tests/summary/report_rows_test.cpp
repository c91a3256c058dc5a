/*
 * Checks how a report's text is split into rows. The first tab or colon in a line ends the caption
 * and further tabs before the value are dropped, while later tabs and colons stay in the value; a
 * line without either is all caption.
 */
#include "summary/report/report_rows.h"

#include <gtest/gtest.h>

namespace vms {
namespace {

TEST(ReportRows, AreTheLinesSplitIntoCaptionAndValue) {
    struct Case {
        std::wstring_view text;
        std::vector<ReportRow> rows;
    };
    const Case cases[] = {
        {L"A\tB\r\nC\r\n", {{L"A", L"B"}, {L"C", L""}}},
        {L"Paper: size\tA4\r\n", {{L"Paper", L" size\tA4"}}},
        {L"Time\t12:30\r\n", {{L"Time", L"12:30"}}},
        {L"Heading\t\r\n\tmore\r\n", {{L"Heading", L""}, {L"", L"more"}}},
        {L"Two\t\tvalue\r\n", {{L"Two", L"value"}}},
        {L"", {}},
        // A part cut at its room ends without a line end.
        {L"A\tB", {{L"A", L"B"}}},
        {L"A\t", {{L"A", L""}}},
        {L"A:", {{L"A", L""}}},
        {L"Cut capt", {{L"Cut capt", L""}}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SplitReportIntoRows(test.text), test.rows) << std::wstring(test.text).c_str();
    }
}

TEST(ReportRows, KeepAtMostTheRoomOfACell) {
    // Both cells are longer than kMaxReportCell, so the row shows that caption and value are each
    // cut on their own.
    const std::wstring longCell(600, L'x');
    const auto rows = SplitReportIntoRows(longCell + L"\t" + longCell + L"\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption.size(), kMaxReportCell);
    EXPECT_EQ(rows[0].value.size(), kMaxReportCell);
}

}  // namespace
}  // namespace vms
