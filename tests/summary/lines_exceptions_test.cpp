/*
 * Checks the text that AppendExceptionPages writes for a table of page ranges with settings of
 * their own. Each test fills rows from the front through Range, which makes a row that changes
 * nothing, then sets the fields under test and looks at what Listing returns. Reading stops at the
 * first row with both pages 0, or after kMaxExceptionRows rows. Captions, order and indents are
 * compared as exact text, so a change of wording fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "summary/lines/exception_lines.h"
#include "summary/report/summary_writer.h"
#include "support/context/test_context.h"
#include "support/core/japanese_variant.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

class ExceptionLines : public ::testing::Test {
protected:
    // Clears the row and then gives the fields that have a same-as-job code that code, because a
    // cleared field is not always neutral: a 0 in sharpness still writes a line. The result lists
    // only its heading, and a test changes single fields through the returned reference.
    ExceptionRecord& Range(int index, int first, int last) {
        ExceptionRecord& range = sheet_.Settings().model.exceptions[index];
        range = {};
        range.firstPage = first;
        range.lastPage = last;
        range.paperType = kMediaSameAsJob;
        range.drawingShift = static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob);
        range.halftoning = kHalftoningSameAsJob;
        range.colourMode = ExceptionColourMode::SameAsJob;
        range.matchingMethod = kMatchingMethodSameAsJob;
        // One byte holds two switches, RGB in the low bits and CMYK moved up by
        // kCmykPureBlackShift, so both need the code.
        range.pureBlack = static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob) |
                          static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob) << kCmykPureBlackShift;
        range.outputProfileUcr = ExceptionSwitch::SameAsJob;
        range.sharpness = ExceptionSwitch::SameAsJob;
        range.densityFine = ExceptionSwitch::SameAsJob;
        range.rgbMatching = ExceptionMatching::SameAsJob;
        range.cmykMatching = ExceptionMatching::SameAsJob;
        range.useGreyProfile = ExceptionGreyProfile::SameAsJob;
        return range;
    }

    // Takes kUnboundedReport because a full table is longer than kReportPartCapacity, and the test
    // of a hundred ranges needs all of it.
    std::wstring Listing() {
        ReportText text(kUnboundedReport);
        SummaryWriter writer(sheet_.Context(), sheet_.Settings(), text);
        AppendExceptionPages(writer);
        return text.Take();
    }

    test::TestPrinter printer_;
    // Built from printer_, so it must stay declared after it: members are constructed in the order
    // of their declaration.
    test::TestContext sheet_{printer_};
};

TEST_F(ExceptionLines, ListsNothingWithoutRanges) {
    sheet_.Settings().model.exceptions[0] = {};
    EXPECT_EQ(Listing(), L"");
}

TEST_F(ExceptionLines, HeadsEachRangeWithItsPagesAndEndsAtTheFirstEmptyRow) {
    Range(0, 3, 3);
    Range(1, 0, 5);  // only both pages 0 end the table
    Range(2, 7, 12);
    sheet_.Settings().model.exceptions[3] = {};
    // Row 4 is filled behind the empty row 3 and must stay unlisted: the listing ends at a gap and
    // does not skip it.
    Range(4, 20, 21);
    EXPECT_EQ(Listing(), L"Page 3\r\nPages 0 to 5\r\nPages 7 to 12\r\n");
}

TEST_F(ExceptionLines, WritesEachSettingThatTheRangeChanges) {
    ExceptionRecord& range = Range(0, 2, 4);
    range.selectBy = ExceptionSelectBy::PaperType;
    range.paperType = MediaType{32766};  // not in the library
    range.printing = ExceptionPrinting::TwoSided;
    range.resolution = 1200;
    range.colourMode = ExceptionColourMode::Mono;
    range.matchingMethod = static_cast<std::uint8_t>(MatchingMethod::Vivid);
    // The two halves get different values, so that a line reading the wrong half would show.
    range.pureBlack = static_cast<std::uint8_t>(ExceptionSwitch::On) | static_cast<std::uint8_t>(ExceptionSwitch::Off)
                                                                           << kCmykPureBlackShift;
    range.outputProfileUcr = ExceptionSwitch::On;
    range.sharpness = ExceptionSwitch::On;
    // The two levels do not share one offset between stored and printed value: sharpness 1 prints
    // as -2, fine density 4 as +2.
    range.sharpnessLevel = 1;
    range.densityFine = ExceptionSwitch::On;
    range.densityFineLevel = 4;
    range.advancedSmoothing = static_cast<std::int16_t>(0x0300 | static_cast<int>(Smoothing::Smooth1));
    range.useGreyProfile = ExceptionGreyProfile::Off;
    // The whole text is compared, in the listing's own order and not that of the assignments
    // above. Settings left at same as job, such as the halftones, must give no line.
    EXPECT_EQ(Listing(),
              L"Pages 2 to 4\r\n"
              L" Select paper by\tPaper Type\r\n"
              L" Paper type\tUnknown\r\n"
              L" Print style\t2-Sided Printing\r\n"
              L" Resolution\t1200 dpi\r\n"
              L" Advanced smoothing\tSmooth 1\r\n"
              L" Sharpness\t-2 (Softer)\r\n"
              L" Density\t+2 (Darker)\r\n"
              L" Color mode\tBlack and White\r\n"
              L" Matching method\tVivid Photo\r\n"
              L" RGB pure black processing\tOn\r\n"
              L" CMYK pure black processing\tOff\r\n"
              L" Output profile removes under-color\tOn\r\n"
              L" Use the grayscale profile\tOff\r\n");
}

TEST_F(ExceptionLines, ValuesOutsideTheirMapsEndTheLineEmpty) {
    ExceptionRecord& range = Range(0, 1, 1);
    range.selectBy = static_cast<ExceptionSelectBy>(7);
    range.printing = static_cast<ExceptionPrinting>(9);
    range.resolution = 300;
    range.colourMode = static_cast<ExceptionColourMode>(5);
    // 0 is not the same-as-job code, so the line is written, and as it is neither On nor Off the
    // value after the tab stays empty.
    range.outputProfileUcr = static_cast<ExceptionSwitch>(0);
    range.sharpness = static_cast<ExceptionSwitch>(0);
    EXPECT_EQ(Listing(),
              L"Page 1\r\n"
              L" Select paper by\t\r\n"
              L" Print style\t\r\n"
              L" Resolution\t\r\n"
              L" Sharpness\t\r\n"
              L" Color mode\t\r\n"
              L" Output profile removes under-color\t\r\n");
}

// The job's page offers "Printer default", which a range has not; it names nothing here.
TEST_F(ExceptionLines, NameOnlyTheHalftonesOfARange) {
    const test::JapaneseVariant japanese;  // the international variant lists no halftones
    const std::pair<std::uint8_t, const wchar_t*> cases[] = {
        {9, L"Error Diffusion"}, {22, L"High Resolution"}, {0, L""}, {23, L""}};
    for (const auto& [halftoning, name] : cases) {
        // Range clears row 0 on each pass, so nothing remains of the case before. Code 0 still
        // writes the caption, so it does not stand for same as job.
        Range(0, 1, 1).halftoning = halftoning;
        EXPECT_EQ(Listing(), L"Page 1\r\n Halftones\t" + std::wstring(name) + L"\r\n") << int{halftoning};
    }
}

TEST_F(ExceptionLines, ShiftsTheImageInWholeMillimetresOrTenthsOfAnInch) {
    ExceptionRecord& range = Range(0, 5, 5);
    range.drawingShift = static_cast<std::uint8_t>(ExceptionSwitch::On);
    range.shiftFrontTop = 25;
    range.shiftFrontRight = 7;  // stored negated
    range.shiftBackTop = 13;
    range.shiftBackRight = -9;
    EXPECT_EQ(Listing(),
              L"Page 5\r\n"
              L" Shift the image\tOn\r\n"
              L"   Front side, upwards\t25 mm\r\n"
              L"   Front side, to the right\t-7 mm\r\n"
              L"   Back side, upwards\t13 mm\r\n"
              L"   Back side, to the right\t9 mm\r\n");

    // The stored numbers stay whole millimetres when the unit changes: 254 / 25.4 gives 10.0 in.,
    // and 5 / 25.4 is 0.197, shown as 0.2 with its sign turned.
    sheet_.User().SetShowsInches(true);
    range.shiftFrontTop = 254;
    range.shiftFrontRight = 5;
    EXPECT_NE(Listing().find(L"   Front side, upwards\t10.0 in.\r\n   Front side, to the right\t-0.2 in.\r\n"),
              std::wstring::npos);
}

TEST_F(ExceptionLines, ListsAllOfAHundredRangesAndNoMore) {
    for (int i = 0; i < kMaxExceptionRows; ++i) {
        // Row i covers pages 2i+1 to 2i+2, so row 0 is 1 to 2 and row 99 is 199 to 200.
        ExceptionRecord& range = Range(i, 2 * i + 1, 2 * i + 2);
        range.resolution = 600;
        range.colourMode = ExceptionColourMode::Auto;
    }
    Range(kMaxExceptionRows, 999, 999);  // the end row of a damaged table
    const std::wstring listing = Listing();
    EXPECT_NE(listing.find(L"Pages 1 to 2\r\n Resolution\t600 dpi\r\n Color mode\tAuto (Color or Black and White)\r\n"),
              std::wstring::npos);
    EXPECT_NE(listing.find(L"Pages 199 to 200\r\n Resolution\t600 dpi\r\n"), std::wstring::npos);
    EXPECT_EQ(listing.find(L"999"), std::wstring::npos);
    int headers = 0;
    for (std::size_t at = listing.find(L"Pages "); at != std::wstring::npos; at = listing.find(L"Pages ", at + 1)) {
        ++headers;
    }
    EXPECT_EQ(headers, kMaxExceptionRows);
    // Shows that the text was not cut at the capacity of a part.
    EXPECT_GT(listing.size(), kReportPartCapacity);
}

}  // namespace
}  // namespace vms
