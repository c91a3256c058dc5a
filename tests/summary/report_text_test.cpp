/*
 * Checks that a report text keeps what fits, remembers that it is full, and can also be made
 * without a bound.
 */
#include "summary/report/report_text.h"

#include <gtest/gtest.h>

namespace vms {
namespace {

TEST(ReportText, CutsAtItsRoomAndRefusesEveryLaterAppend) {
    ReportText text(8);  // seven characters and the terminator
    EXPECT_TRUE(text.AppendCaption(L"Size"));
    // Size, its tab and A4 fill all seven characters, so the append reports failure although the
    // whole value can be read.
    EXPECT_FALSE(text.AppendValue(L"A4"));
    EXPECT_EQ(text.Text(), L"Size\tA4");
    EXPECT_TRUE(text.IsFull());
    // Even an empty append fails once the text is full.
    EXPECT_FALSE(text.Append(L""));
    EXPECT_FALSE(text.AppendValue(L"x"));
    EXPECT_EQ(text.Text(), L"Size\tA4");
}

TEST(ReportText, OfAPartHoldsOneCharacterLessThanItsRoom) {
    ReportText text;
    EXPECT_TRUE(text.Append(std::wstring(kReportPartCapacity - 1, L'a')));
    EXPECT_FALSE(text.Append(L"b"));
    EXPECT_EQ(text.Text().size(), 6083u);

    ReportText unbounded(kUnboundedReport);
    EXPECT_TRUE(unbounded.Append(std::wstring(20000, L'a')));
    EXPECT_EQ(unbounded.Text().size(), 20000u);
}

TEST(ReportText, SeparatorIsSeventyTwoEqualSignsBetweenLineEnds) {
    EXPECT_EQ(kReportSeparatorLine.size(), 76u);
    EXPECT_EQ(kReportSeparatorLine, L"\r\n" + std::wstring(72, L'=') + L"\r\n");
}

}  // namespace
}  // namespace vms
