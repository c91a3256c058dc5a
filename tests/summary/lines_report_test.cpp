/*
 * Checks the parts of the settings report from two sides. SettingLines builds the sections for
 * each sample printer, with plain and with damaged settings, and looks only at the form of the
 * lines and at whether the settings stay untouched. ChangedSetting takes a table of cases and
 * checks that one change makes one expected text appear. The single tests at the end cover lines
 * that need more setup, such as a stored form, a function version or a brightness step, and two
 * helpers that shorten text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "summary/lines/page_setup_lines.h"
#include "summary/lines/section_lines.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/printer_class_report.h"
#include "summary/report/report_parts.h"
#include "summary/report/report_text.h"
#include "summary/report/summary_writer.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

constexpr ReportPart kSectionParts[] = {ReportPart::PageSetup,      ReportPart::Finishing, ReportPart::PaperSource,
                                        ReportPart::Quality,        ReportPart::Color,     ReportPart::Exceptions,
                                        ReportPart::AddinsAndDevice};

// Cuts the text at each line break and returns the lines without it. For "a\r\nb\r\n" the start
// moves from 0 to 3 to 6, which is the size, so nothing is left over. A tail without a line break
// fails the test and is not returned; an empty text gives no lines and passes.
std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(L"\r\n"); end != std::wstring::npos; end = text.find(L"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the part ends inside a line: " << text.substr(start);
    return lines;
}

// Each line is a caption and its value, a continuation, or a heading of its own; no caption holds a colon.
void ExpectWellFormed(const std::wstring& part) {
    for (const std::wstring& line : LinesOf(part)) {
        const std::size_t tab = line.find(L'\t');
        // Without a tab the count is npos and the caption is the whole line, so headings go
        // through the same checks.
        const std::wstring caption = line.substr(0, tab);
        EXPECT_EQ(caption.find(L':'), std::wstring::npos) << line;
        // In Windows control texts an ampersand marks the access key, and it must not reach the
        // report.
        EXPECT_EQ(caption.find(L'&'), std::wstring::npos) << line;
        EXPECT_FALSE(line.empty());
        // One tab at most, since a second would open a third column. A continuation starts with
        // its tab and so has an empty caption, which is why "\t1st : Before page 3" may hold a
        // colon.
        if (tab != std::wstring::npos) EXPECT_EQ(line.find(L'\t', tab + 1), std::wstring::npos) << line;
    }
}

class SettingLines : public ::testing::TestWithParam<test::SamplePrinter> {
protected:
    std::wstring Part(ReportPart part) { return BuildReportPart(sheet_.Context(), sheet_.Settings(), part); }

    test::TestPrinter printer_{GetParam()};
    test::TestContext sheet_{printer_};
};

TEST_P(SettingLines, EverySectionIsMadeOfWholeLinesAndChangesNoSetting) {
    // The copy is compared byte for byte after all sections are built, so a write to a field that
    // no line shows is noticed too.
    const FullDevmode before = sheet_.Settings();
    for (ReportPart part : kSectionParts) ExpectWellFormed(Part(part));
    EXPECT_TRUE(HaveSameBytes(before, sheet_.Settings()));
}

TEST_P(SettingLines, DamagedSettingsStillGiveWholeLinesAndStayAsTheyWere) {
    FullDevmode& s = sheet_.Settings();
    // Every byte of the private blocks and the model part at its largest, so that no code is in its map and no
    // text is terminated.
    auto* blocks = reinterpret_cast<unsigned char*>(&s.job);
    // Fills from the job block up to the exception table, which relies on that order in memory.
    // The public fields before the job block keep their values.
    std::memset(blocks, 0xFF, reinterpret_cast<unsigned char*>(&s.model.exceptions) - blocks);
    // Row 0 keeps the sample's values and the rows from 1 on are zeroed, so the table has an end
    // at row 1 at the latest.
    std::memset(&s.model.exceptions[1], 0, sizeof s.model.exceptions - sizeof s.model.exceptions[0]);
    // A count far too large but positive. Together with the selection below, which is a valid code
    // again, it leads the paper source section into its list of inserted sheets.
    s.model.source.insertionCount = 30000;
    s.paperSource.selection = PaperSelection::InsertSheet;
    // Copied after the damage is done, so that the comparison sees only what the report does.
    const FullDevmode before = s;
    for (ReportPart part : kSectionParts) {
        const std::wstring text = Part(part);
        ExpectWellFormed(text);
        // A name is read within its field, however it ends.
        for (const std::wstring& line : LinesOf(text)) EXPECT_LT(line.size(), 300u) << line.substr(0, 80);
    }
    EXPECT_TRUE(HaveSameBytes(before, s));
}

// No printer of this driver has the printer-class form of the report; its lines are checked here alone.
TEST_P(SettingLines, PrinterClassLinesAreWholeLinesToo) {
    // Captures by reference, so the second call reads the settings as they have been damaged in
    // between.
    const auto build = [&] {
        ReportText text;
        SummaryWriter writer(sheet_.Context(), sheet_.Settings(), text, ReportReader::Dialog,
                             SummaryLayer::PrinterClass);
        AppendPrinterClassQuality(writer);
        AppendDeviceLines(writer);
        return text.Take();
    };
    const std::wstring plain = build();
    ExpectWellFormed(plain);
    EXPECT_NE(plain.find(L"Print purpose\t"), std::wstring::npos) << plain;
    std::memset(&sheet_.Settings().model.quality, 0xFF, sizeof sheet_.Settings().model.quality);
    // The purpose lies in the separate quality block, which the fill of model.quality does not
    // reach, so it is set by hand. A code without a name reads Unknown here, not empty.
    sheet_.Settings().quality.purpose = 0x7FFF;
    const std::wstring damaged = build();
    ExpectWellFormed(damaged);
    EXPECT_NE(damaged.find(L"Print purpose\tUnknown\r\n"), std::wstring::npos) << damaged;
}

INSTANTIATE_TEST_SUITE_P(Samples, SettingLines, ::testing::ValuesIn(test::kSamplePrinters));

// One row of the table: the printer, the part to build, the change to make and the text this must
// bring up. Rows are initialised by position, so the order of the fields matters.
struct LineCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    test::SamplePrinter printer;
    ReportPart part;
    std::function<void(FullDevmode&)> change;
    // Must be absent before the change. A leading line break ties the match to the start of a
    // line, but also needs another line before it in the part.
    const wchar_t* line;
};

class ChangedSetting : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChangedSetting, ShowsUnderItsCaptionInTheWordsOfItsControl) {
    const LineCase& c = GetParam();
    test::TestPrinter printer(c.printer);
    test::TestContext sheet(printer);
    const std::wstring before = BuildReportPart(sheet.Context(), sheet.Settings(), c.part);
    // Without this check a line that the sample shows anyway would pass, whatever the change does.
    EXPECT_EQ(before.find(c.line), std::wstring::npos) << before;
    c.change(sheet.Settings());
    const std::wstring after = BuildReportPart(sheet.Context(), sheet.Settings(), c.part);
    EXPECT_NE(after.find(c.line), std::wstring::npos) << after;
}

const LineCase kLineCases[] = {
    {"FinishedSizeOfABoundBook", test::SamplePrinter::ColourProduction, ReportPart::Finishing,
     [](FullDevmode& s) { s.model.output.flags.Set(OutputFlag::PerfectBinding); }, L"\r\nFinished Size\tLetter\r\n"},
    // Paper code 0 of a book's cover and finished size, and of a tab sheet, follows the page.
    {"BookCoverOfThePagesSize", test::SamplePrinter::ColourProduction, ReportPart::Finishing,
     [](FullDevmode& s) {
         s.model.output.flags.Set(OutputFlag::PerfectBinding);
         s.model.output.coverPaper = PaperId{0};
     },
     L"\r\nCover paper size\tMatch Page Size\r\n"},
    {"BookFinishedToThePagesSize", test::SamplePrinter::ColourProduction, ReportPart::Finishing,
     [](FullDevmode& s) {
         s.model.output.flags.Set(OutputFlag::PerfectBinding);
         s.model.output.finishedPaper = PaperId{0};
     },
     L"\r\nFinished Size\tMatch Page Size\r\n"},
    {"TabPaperOfThePagesSize", test::SamplePrinter::Production, ReportPart::PaperSource,
     [](FullDevmode& s) {
         s.paperSource.selection = PaperSelection::InsertSheet;
         s.model.source.insertionCount = 1;
         s.model.source.insertions[0].page = 3;
         s.model.source.sheets.Set(SheetFlag::IndexPaper);
         s.model.source.flags.Set(SourceFlag::InsertedTabNotShifted);
         s.model.source.insertedTabPaper = PaperId{0};
     },
     L"\r\n  Tab paper size\tMatch Page Size\r\n"},
    {"Rotate", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) { s.model.output.flags.Set(OutputFlag::Rotate180); }, L"\r\nRotate by 180 degrees\tOn\r\n"},
    {"DatePrinted", test::SamplePrinter::Colour, ReportPart::PageSetup,
     [](FullDevmode& s) { s.layout.datePosition = {TextPosition::Printed, TextPosition::LowerRight}; },
     L"\tLower Right\r\n"},
    {"Mirror", test::SamplePrinter::Mono, ReportPart::Quality,
     [](FullDevmode& s) { s.model.ps.flags.Set(PsFlag::Mirror); }, L"\r\nMirrored page\tOn\r\n"},
    {"SourceProfileByItsWord", test::SamplePrinter::ColourProduction, ReportPart::Color,
     [](FullDevmode& s) {
         // The stored name carries an addition in brackets that the report leaves out, while a
         // name such as "My monitor" in the next case is printed as stored.
         std::wstring_view name = L"sRGB v3.0 (Vemra)";
         // The copy writes no terminator, so the field is zeroed first; otherwise the rest of a
         // longer name would stay behind the new one.
         std::ranges::fill(s.model.colour.sourceProfile, L'\0');
         std::ranges::copy(name, s.model.colour.sourceProfile);
     },
     L"\r\nSource profile\tsRGB v3.0\r\n"},
    {"StoredProfileAsItIs", test::SamplePrinter::ColourProduction, ReportPart::Color,
     [](FullDevmode& s) {
         std::ranges::fill(s.model.colour.sourceProfile, L'\0');
         std::ranges::copy(std::wstring_view(L"My monitor"), s.model.colour.sourceProfile);
     },
     L"\r\nSource profile\tMy monitor\r\n"},
    {"OutputFormat", test::SamplePrinter::Colour, ReportPart::Quality,
     [](FullDevmode& s) { s.model.ps.outputFormat = PsOutputFormat::Eps; },
     L"\r\nPostScript output format\tEncapsulated PostScript (EPS)\r\n"},
    {"BindingEdgeOfTwoPagesOnASheet", test::SamplePrinter::Colour, ReportPart::Finishing,
     [](FullDevmode& s) {
         // The orientation is set as well, so that the wording of the binding edge does not hang
         // on the sample's default.
         s.pub.dmOrientation = DMORIENT_PORTRAIT;
         s.job.pageLayout = PageLayout::Nup;
         s.layout.nupPages = NupPages::Two;
         s.layout.bindingLocation = BindingLocation::LongLeftTop;
     },
     L"\r\nBinding location\tLong Edge (Top)\r\n"},
    {"BookletSetsAndCreep", test::SamplePrinter::ColourProduction, ReportPart::Finishing,
     [](FullDevmode& s) {
         s.job.pageLayout = PageLayout::Booklet;
         s.layout.bookletFlags.Set(BookletFlag::DivideIntoSets);
         s.layout.sheetsPerSet = 5;
         s.model.output.flags.Set(OutputFlag::CreepCorrection);
         s.model.output.creepSetting = CreepSetting::EntireCopy;
         s.model.output.creepWidth = 125;  // hundredths of a millimetre
     },
     L"\r\nBooklet\tDivided into sets\r\nSheets per set\t5\r\nBinding margin\tOff\r\nCreep correction\tOn\r\n"
     L"Correction\tThe same width for the whole copy\r\nCorrection width\t1.25 mm\r\n"},
    {"OverlayFromAFile", test::SamplePrinter::Colour, ReportPart::PageSetup,
     [](FullDevmode& s) {
         s.overlay.mode = OverlayMode::UseForm;
         s.model.form.useLocation = FormLocation::Host;
         // Only the part after the last backslash is shown. A form stored in the device is told by
         // its name and date instead.
         std::ranges::copy(std::string_view("C:\\Forms\\Letterhead.frm"), s.overlay.path);
     },
     L"\r\nOverlay\t\r\n  Mode\tPrint with a form\r\n  Form file\tLetterhead.frm\r\n"},
    {"CopiesPerShift", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) { s.model.output.copiesPerShift = 7; }, L"\r\nShift the sets\tOn\r\nCopies per shift\t7\r\n"},
    {"PaperOfEachPart", test::SamplePrinter::ColourProduction, ReportPart::PaperSource,
     [](FullDevmode& s) { s.paperSource.selection = PaperSelection::AddCover; },
     L"\r\nPages\tDifferent for Cover and Others\r\nCover page\t"},
    {"NewStackAfterCopies", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) {
         s.model.output.finishing.Set(FinishingFlag::StackByCopies);
         s.model.output.copiesPerStack = 1;
     },
     L"\r\nOutput tray\tAuto\r\nNew stack after\tOn\r\nCopies per stack\t1\r\n"},
    {"FineDensity", test::SamplePrinter::ColourProduction, ReportPart::Quality,
     [](FullDevmode& s) { s.model.quality.densityAdjustment = 4; }, L"\r\nFine density adjustment\t+2 (Darkest)\r\n"},
    {"JobNote", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) { std::ranges::copy(std::wstring_view(L"Proofs"), s.model.jobOptions.noteTitle); },
     L"\r\nJob note title\tProofs\r\n"},
    {"JobNoteWithoutItsEnd", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) {
         // Fills the title to its last character, leaving no terminator. The title then prints
         // empty and does not run on into the note, whose own text still appears.
         std::ranges::fill(s.model.jobOptions.noteTitle, L'x');
         s.model.jobOptions.noteText[0] = L'y';
     },
     L"\r\nJob note title\t\r\nJob note\ty\r\n"},
    {"ImageShift", test::SamplePrinter::Production, ReportPart::Finishing,
     [](FullDevmode& s) {
         s.model.output.flags.Set(OutputFlag::ShiftOrigin);
         s.model.output.shiftFrontTop = 5;  // stored negated
     },
     L"\r\nShift the image\tOn\r\n  Front side, upwards\t-5 mm\r\n"},
    {"ExceptionRange", test::SamplePrinter::Colour, ReportPart::Exceptions,
     [](FullDevmode& s) {
         // The row is cleared and its settings made neutral, so that the print style comes
         // directly after the heading. Left at 0, a field such as the sharpness would write a line
         // too.
         s.model.exceptions[0] = {};
         s.model.exceptions[0].firstPage = 4;
         s.model.exceptions[0].lastPage = 4;
         s.model.exceptions[0].paperType = kMediaSameAsJob;
         s.model.exceptions[0].drawingShift = 1;
         s.model.exceptions[0].halftoning = kHalftoningSameAsJob;
         s.model.exceptions[0].colourMode = ExceptionColourMode::SameAsJob;
         s.model.exceptions[0].matchingMethod = kMatchingMethodSameAsJob;
         s.model.exceptions[0].pureBlack = 0x11;
         s.model.exceptions[0].outputProfileUcr = ExceptionSwitch::SameAsJob;
         s.model.exceptions[0].sharpness = ExceptionSwitch::SameAsJob;
         s.model.exceptions[0].densityFine = ExceptionSwitch::SameAsJob;
         s.model.exceptions[0].rgbMatching = ExceptionMatching::SameAsJob;
         s.model.exceptions[0].cmykMatching = ExceptionMatching::SameAsJob;
         s.model.exceptions[0].printing = ExceptionPrinting::OneSided;
     },
     L"Page 4\r\n Print style\t1-Sided Printing\r\n"},
    {"InsertedSheets", test::SamplePrinter::Production, ReportPart::PaperSource,
     [](FullDevmode& s) {
         s.paperSource.selection = PaperSelection::InsertSheet;
         // The count decides how many insertions are read, so it has to agree with the entries
         // filled below.
         s.model.source.insertionCount = 2;
         s.model.source.insertions[0].page = 3;
         s.model.source.insertions[1].page = 9;
     },
     L"\r\nChapter sheets\t\r\n\t1st : Before page 3\r\n\t2nd : Before page 9\r\n"},
};

// Names each test after its row, so a failure tells the case without counting through the table.
INSTANTIATE_TEST_SUITE_P(Lines, ChangedSetting, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the other LinesOf, this one returns the text uncut, holding only what the given append
// function writes.
std::wstring LinesOf(test::TestContext& sheet, void (*append)(SummaryWriter&)) {
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    append(writer);
    return text.Take();
}

TEST(FormLines, AStoredFormTellsItsNameAndDateUnderItsHeading) {
    test::TestPrinter printer(test::SamplePrinter::Production);
    test::TestContext sheet(printer);
    FullDevmode& s = sheet.Settings();
    s.overlay.mode = OverlayMode::UseForm;
    // Overlay and clear toner read the same form part, so one set of values serves both checks.
    // They differ in the indent: the name stands two spaces in under the overlay and four under
    // clear toner.
    FormPart& form = s.model.form;
    form.useLocation = FormLocation::Device;
    form.clearToner = ClearTonerMode::UseForm;
    form.id = 7;
    CopyText(form.name, L"Letterhead");
    // Single digits are padded: month 3, day 5 and minute 7 print as 03, 05 and 07.
    form.time = {.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7};
    EXPECT_NE(LinesOf(sheet, AppendOverlayLines)
                  .find(L"\r\n  Stored form\t\r\n  Name\tLetterhead\r\n  Stored on\t2024/03/05 14:07\r\n"),
              std::wstring::npos)
        << LinesOf(sheet, AppendOverlayLines);
    EXPECT_NE(LinesOf(sheet, AppendClearTonerLines)
                  .find(L"\r\nStored form\t\r\n    Name\tLetterhead\r\n    Stored on\t2024/03/05 14:07\r\n"),
              std::wstring::npos)
        << LinesOf(sheet, AppendClearTonerLines);
}

TEST(PaperSourceLines, TransparenciesHaveTheirSourceOnlyWhereTheFunctionVersionAllowsIt) {
    test::TestPrinter printer(test::DescriptionForModel(1021));
    test::TestContext sheet(printer);
    sheet.Settings().paperSource.selection = PaperSelection::Transparency;
    sheet.Settings().model.source.flags.Clear(SourceFlag::SelectByType);
    // The version is changed through this pointer, and the next build of the part sees it. A null
    // pointer ends the test before the loop can use it.
    PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
    ASSERT_NE(options, nullptr);
    for (const auto [version, shown] : {std::pair{FunctionVersion::V2, true}, {FunctionVersion::V1, false}}) {
        options->version = version;
        const std::wstring part = BuildReportPart(sheet.Context(), sheet.Settings(), ReportPart::PaperSource);
        EXPECT_EQ(part.find(L"Transparencies\t") != std::wstring::npos, shown) << part;
    }
}

TEST(ColorLines, ThePrintersBrightnessGoesByItsSignedStep) {
    test::TestPrinter printer(test::SamplePrinter::ColourProduction);
    test::TestContext sheet(printer);
    sheet.Settings().model.colour.useBrightness = 1;
    // A step is 5 percent away from 100: 85 gives -3, 100 gives 0 and 110 gives 2. The wording is
    // not built alike on both sides, so each direction has its own text. The first pair fixes the
    // type for the braces after it.
    for (const auto& [percent, value] : {std::pair{85, L"-3 (darker)"}, {100, L"0"}, {110, L"Lighter by 2"}}) {
        sheet.Settings().model.colour.brightness = static_cast<std::int16_t>(percent);
        ReportText text;
        SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
        AppendColorMatchingDetails(writer);
        EXPECT_NE(text.Text().find(L"\r\nBrightness in the printer\t" + std::wstring(value) + L"\r\n"),
                  std::wstring::npos)
            << text.Text();
    }
}

TEST(FormInfoText, KeepsEachCaptionWithItsValueInTheValueColumn) {
    // The tab after a caption becomes a space, and each further line gets a leading tab that moves
    // it into the value column. The last line break is dropped.
    EXPECT_EQ(FlattenFormInfoText(L"Title:\tLetterhead\r\nPage size:\tA4\r\n"),
              L"Title: Letterhead\r\n\tPage size: A4");
    // A caption without a colon of its own gets one, with a space on both sides.
    EXPECT_EQ(FlattenFormInfoText(L"Name\tValue"), L"Name : Value");
    EXPECT_EQ(FlattenFormInfoText(L""), L"");
    EXPECT_EQ(FileNamePart(L"C:\\Forms\\Letterhead.frm"), L"Letterhead.frm");
    EXPECT_EQ(FileNamePart(L"Letterhead.frm"), L"Letterhead.frm");
    // The summary shows at most 63 characters of the name.
    const std::wstring longName = std::wstring(60, L'L') + L".frm";
    // 60 letters and ".frm" make 64 characters, so the cut takes the last one and the name ends in
    // ".fr".
    EXPECT_EQ(FileNamePart(L"C:\\Forms\\" + longName), longName.substr(0, 63));
}

}  // namespace
}  // namespace vms
