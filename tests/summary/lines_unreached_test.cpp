/*
 * Runs single append functions of the summary, one per table row, and compares all that they write
 * with the expected text. Each row becomes a test with its own production sample printer and
 * context. The row's change is applied to the settings first, then a writer over those settings is
 * handed to the function. Since the whole output is compared, an extra line, a lost tab or a wrong
 * line end fails the row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "summary/lines/section_lines.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/report_text.h"
#include "summary/report/summary_writer.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

struct UnreachedCase {
    const char* name;
    void (*append)(SummaryWriter&);
    // May be empty, in which case the sample's settings stay as they are; rows that need no change
    // can also pass Nothing.
    std::function<void(FullDevmode&)> change;
    const wchar_t* text;  ///< the whole output
};

class UnreachedLines : public ::testing::TestWithParam<UnreachedCase> {};

TEST_P(UnreachedLines, WriteTheirLinesInTheWordsOfTheSetting) {
    const UnreachedCase& c = GetParam();
    test::TestPrinter printer(test::SamplePrinter::Production);
    test::TestContext sheet(printer);
    // Has to come before append, which words the settings as it finds them.
    if (c.change) c.change(sheet.Settings());
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    c.append(writer);
    EXPECT_EQ(text.Text(), c.text);
}

void Nothing(FullDevmode&) {}

// An empty text expects no output at all, not even a caption: the two rows named NeedsItsFeature
// set their option on a model that does not offer it. Rows with Nothing depend on the sample
// printer itself, so "2 Holes" comes from its configuration and changes if the sample does.
const UnreachedCase kCases[] = {
    {"UserNamePosition", AppendUserNamePositionLine,
     [](FullDevmode& s) { s.layout.userNamePosition = {TextPosition::Printed, TextPosition::UpperLeft}; },
     L"Print the user name\tUpper Left\r\n"},
    {"UserNameNotPrinted", AppendUserNamePositionLine,
     [](FullDevmode& s) { s.layout.userNamePosition = {TextPosition::UpperLeft}; },
     L"Print the user name\tDo Not Print\r\n"},
    {"FaceUpOutput", AppendPlainStapleLines,
     [](FullDevmode& s) {
         s.job.pageLayout = PageLayout::Normal;
         // A face-up flag alone replaces the collating words.
         s.finisher.flags = {FinisherFlag::FaceUp};
     },
     L"Collating\tFace up\r\n"},
    {"SpecialPaperModeNeedsItsFeature", AppendSpecialPaperMode,
     [](FullDevmode& s) { s.model.output.specialPaperMode = 1; }, L""},
    {"QuietOutputNeedsItsFeature", AppendQuietOutput,
     [](FullDevmode& s) { s.model.output.finishing.Set(FinishingFlag::QuietOutput); }, L""},
    {"ColorMatchingOfEachKind", AppendPrinterClassColorMatching,
     [](FullDevmode& s) {
         s.colour.slots[kGraphicsSlot].icc.intent = MatchingIntent::Saturation;
         s.colour.slots[kTextSlot].icc.intent = MatchingIntent::Colorimetric;
         // 9 has no word, so the "Images" line keeps its caption and ends after the tab, while the
         // other two slots are unaffected.
         s.colour.slots[kImageSlot].icc.intent = static_cast<MatchingIntent>(9);
     },
     L"Color matching\t\r\n  Graphics\tSaturation\r\n  Text\tColorimetric\r\n  Images\t\r\n"},
    {"InsertedSheetsOfThePrinterClass", AppendPrinterClassInsertedSheets,
     [](FullDevmode& s) {
         s.paperSource.selection = PaperSelection::InsertSheet;
         s.model.source.insertionCount = 1;
         // The index counts from 0 but is shown from 1, so entry 0 reads "1st"; the page number 12
         // is shown as stored.
         s.model.source.insertions[0].page = 12;
     },
     L"Chapter pages\r\nSheets to insert\tInsert Sheets\r\nPaper source\tDrawer 1\r\nPrint on\tNone\r\n"
     L"Inserted sheets\t1st : Before page 12\r\n"},
    {"SmoothingSwitch", AppendSmoothingSwitch,
     [](FullDevmode& s) { s.model.output.smoothing = InByte<DeviceChoice>(static_cast<DeviceChoice>(1)); },
     L"Smoothing\tOn\r\n"},
    {"LineRefineDefault", AppendLineRefineSwitch,
     [](FullDevmode& s) { s.model.output.lineRefine = InByte<DeviceChoice>(static_cast<DeviceChoice>(0)); },
     L"Refine lines\tPrinter Default\r\n"},
    {"SharpnessNotInForce", AppendSharpnessLevel, [](FullDevmode& s) { s.model.ps.flags = {}; }, L"Sharpness\tOff\r\n"},
    {"SharpnessLevel", AppendSharpnessLevel,
     [](FullDevmode& s) {
         // This bit puts the level in force. With the flags cleared, as in the row above, the line
         // reads "Off".
         s.model.ps.flags = Flags<PsFlag>::FromRaw(0x80);
         // The shown level is three below the stored one: 5 reads "+2".
         s.model.quality.sharpness = 5;
     },
     L"Sharpness\t+2 (Sharper)\r\n"},
    {"RasterGraphics", AppendRasterGraphicsMode, [](FullDevmode& s) { s.job.graphicsMode = GraphicsMode::Raster; },
     L"Graphics mode\tRaster\r\n"},
    {"FontsAsGraphics", AppendFontsAsGraphics,
     [](FullDevmode& s) { s.job.renderFlags.Set(RenderFlag::FontsAsGraphics); }, L"Print fonts as graphics\tOn\r\n"},
    {"VividTonesOff", AppendVividToneSwitches, [](FullDevmode& s) { s.job.renderFlags.Clear(RenderFlag::VeluTone); },
     L"VeluTone for photos\tOff\r\n"},
    {"FeedersHeading", AppendPaperFeedersHeading, Nothing, L"Paper feeders\t\r\n"},
    {"OptionsCaptionEndsItsLine", AppendOptionsCaption, Nothing, L"Device options\t\r\n"},
    {"Puncher", AppendPuncherOption, Nothing, L"Punch holes\t2 Holes\r\n"},
    {"BannerByType", AppendBannerPaperLines,
     [](FullDevmode& s) { s.model.output.bannerPaperFlags = {BannerPaperFlag::SelectByType}; },
     L"Select paper by\tPaper Type\r\nPaper type\tUnknown\r\n"},
};

// The row's name becomes the last piece of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Lines, UnreachedLines, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vms
