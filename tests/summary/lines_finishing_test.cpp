/*
 * Checks the finishing text of the summary at two levels: some tests build the whole finishing
 * part, others call one append function on a writer of their own and see only its lines. Each test
 * makes a printer from a sample description, changes the settings in its context and then builds
 * the text, in that order, since the text follows the settings at the time of the call. Many cases
 * pin how a stored number or code turns into words.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/description/device_description.h"
#include "summary/lines/finishing_details.h"
#include "summary/lines/finishing_lines.h"
#include "summary/report/report_parts.h"
#include "summary/report/report_text.h"
#include "summary/report/summary_writer.h"
#include "summary_fixture.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Runs AppendFinishingDetails alone, so that a match cannot come from another section of the
// finishing part.
std::wstring Details(test::TestContext& sheet) {
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    AppendFinishingDetails(writer);
    return text.Take();
}

// Only a description that switches the line on has it; the flag itself no page of this driver sets.
TEST(FinishingLines, ShowTheAdditionalFinishingWhereTheDescriptionAsksForIt) {
    // The switch has three states, and Off hides the line just as Disabled does. The flag is tried
    // both ways, so a set flag alone must not bring the line up.
    for (const FeatureSwitch line : {FeatureSwitch::Disabled, FeatureSwitch::Off, FeatureSwitch::On}) {
        DeviceDescription description = test::SampleDescription(test::SamplePrinter::Production);
        description.features.extraFinishingLine = line;
        test::TestPrinter printer(description);
        test::TestContext sheet(printer);
        for (const bool set : {false, true}) {
            sheet.Settings().finisher.flags.Set(FinisherFlag::Extra, set);
            const std::wstring text = BuildReportPart(sheet.Context(), sheet.Settings(), ReportPart::Finishing);
            const std::wstring expected = std::wstring(L"\r\nAdditional finishing\t") + (set ? L"On" : L"Off");
            // Compares two truths: the text must be found when the description says On, and must
            // be missing in the other four of the six combinations.
            EXPECT_EQ(text.find(expected) != std::wstring::npos, line == FeatureSwitch::On)
                << static_cast<int>(line) << " " << set << "\n"
                << text;
        }
    }
}

// Each adjustment group is headed by a line of its own, with no tab that would open an empty value column.
TEST(FinishingLines, TheBookAdjustmentsHeadTheirGroupsWithLinesOfTheirOwn) {
    test::TestPrinter printer(test::SamplePrinter::Production);
    test::TestContext sheet(printer);
    OutputPart& output = sheet.Settings().model.output;
    // These adjustments are stored in tenths of a millimetre: 12 prints as 1.2 mm and -45 as -4.5
    // mm.
    output.contentPageVertical = 12;
    output.coverPageVertical = -45;
    // A stored 0 prints as 0.0 mm, so zero does not hide a line. The body and trim positions show
    // no horizontal line, although their vertical ones appear.
    output.coverPageHorizontal = 0;
    output.trimAngleTop = 5;
    output.trimAngleBottom = -5;
    output.trimAngleFore = 100;
    output.trimLocationVertical = -1;
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    AppendImageShiftLines(writer);
    EXPECT_EQ(text.Take(),
              L"Body Page Position\r\n  Vertical\t1.2 mm\r\n"
              L"Cover Position\r\n  Vertical\t-4.5 mm\r\n  Horizontal\t0.0 mm\r\n"
              L"Trim Angle\r\n  Top Edge\t0.5 mm\r\n  Bottom Edge\t-0.5 mm\r\n  Fore Edge\t10.0 mm\r\n"
              L"Trim Position\r\n  Vertical\t-0.1 mm\r\n");
}

TEST(FinishingDetails, ShowTheDetailSwitchesInTheWordsOfTheirLists) {
    test::TestPrinter printer(test::SamplePrinter::ColourProduction);
    test::TestContext sheet(printer);
    FullDevmode& s = sheet.Settings();
    OutputPart& output = s.model.output;
    output.flags.Set(OutputFlag::StartingPoint);
    // The flag says skip while the caption says check, so a set flag reads Off.
    output.flags.Set(OutputFlag::SkipTraySizeCheck);
    output.faceOfOutputCopies = InByte<DeviceChoice>(static_cast<DeviceChoice>(2));
    output.flags.Set(OutputFlag::EmbedDocumentNumber);
    output.documentNumber = 4711;
    output.specialImageProcessing = SpecialImageProcessing::Level2;
    output.flags.Set(OutputFlag::ShiftOrigin);
    const std::wstring text = Details(sheet);
    // Each entry is sought on its own, so other lines may stand between them. Only the first
    // number has to follow directly on the line that numbers the copies.
    for (const wchar_t* line : {
             L"Print from the corner of the sheet\tOn\r\n",
             L"Check the paper size\tOff\r\n",
             L"Output face\tFace Up\r\n",
             L"Number the copies\tOn\r\nFirst number\t4711\r\n",
             L"Shift the image\tOn\r\n",
         }) {
        EXPECT_NE(text.find(line), std::wstring::npos) << line << L"\n" << text;
    }
}

TEST(FinishingDetails, ShiftTheImageInTheUsersUnit) {
    test::TestPrinter printer(test::SamplePrinter::ColourProduction);
    test::TestContext sheet(printer);
    OutputPart& output = sheet.Settings().model.output;
    output.flags.Set(OutputFlag::ShiftOrigin);
    output.shiftFrontTop = 5;  // stored negated
    // Unlike the upward shift, this one keeps its sign: -12 mm is -0.47 in., shown as -0.5. In a
    // page range of the exceptions it is the other way round, and the shift to the right is the
    // one stored negated.
    output.shiftFrontRight = -12;
    sheet.User().SetShowsInches(true);
    const std::wstring text = Details(sheet);
    // Whole millimetres become tenths of an inch: 5 mm is 0.2 in.
    EXPECT_NE(text.find(L"  Front side, upwards\t-0.2 in.\r\n  Front side, to the right\t-0.5 in.\r\n"),
              std::wstring::npos)
        << text;
}

TEST(FinishingDetails, AStoredOrHeldJobKeepsNoNote) {
    test::TestPrinter printer(test::SamplePrinter::Production);
    test::TestContext sheet(printer);
    FullDevmode& s = sheet.Settings();
    std::ranges::copy(std::wstring_view(L"Draft"), s.model.jobOptions.noteTitle);
    // Holding the job empties the values but keeps both captions, even though a title was stored
    // just before.
    s.job.operation = {JobOperation::Hold};
    EXPECT_NE(Details(sheet).find(L"Job note title\t\r\nJob note\t\r\n"), std::wstring::npos);
}

TEST(StapleSets, ListTheFirstTwentySetsWithTheirStaples) {
    test::SummaryFixture report(test::SamplePrinter::Production);
    FullDevmode& s = report.Settings();
    s.finisher.flags.Set(FinisherFlag::Staple);
    JobOptionPart& job = s.model.jobOptions;
    for (int set = 0; set < 25; ++set) {
        // Set number n, counted from 0, starts at page n + 2, so the 25 sets start at pages 2 to
        // 26 and the first twenty end with page 21.
        job.subsetPages[set] = static_cast<std::uint16_t>(set + 2);
        job.subsetStaples[set] = InByte<StapleLocation>(StapleLocation::TopLeft);
    }
    // A location code other than the one given to the rest; the second set must then read None and
    // still be listed.
    job.subsetStaples[1] = InByte<StapleLocation>(static_cast<StapleLocation>('c'));
    const std::wstring text = report.Part(ReportPart::Finishing);
    EXPECT_EQ(test::CountOf(text, L"\r\n  From page\t"), 20u) << text;
    EXPECT_EQ(test::CountOf(text, L"\r\n    Staple location\t"), 20u) << text;
    EXPECT_NE(text.find(L"  From page\t2\r\n    Staple location\tUpper Left (Single)\r\n"
                        L"  From page\t3\r\n    Staple location\tNone\r\n"),
              std::wstring::npos)
        << text;
    // Page 21 belongs to the twentieth set and page 22 to the next, so the pair pins the limit
    // from both sides.
    EXPECT_NE(text.find(L"  From page\t21\r\n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"  From page\t22\r\n"), std::wstring::npos);
}

}  // namespace
}  // namespace vms
