/*
 * Checks how printer previews turn job settings into sheet sizes, rotations, marks, sample
 * pictures and captions. Most tests build a bare job in memory, hand it to one of the describing
 * functions and compare the result with exact pixels or enum values. Only those that need a driver
 * context or a real control set up a printer. Within a test the same job is changed step by step
 * and keeps its earlier changes, so the order of the statements is part of each case.
 */
#include <gmock/gmock.h>

#include "preview/printer/exception_preview.h"
#include "preview/printer/mixed_paper.h"
#include "preview/printer/quality_preview.h"
#include "preview/printer/sheet_rules.h"
#include "printer_preview_bench.h"
#include "psmodel/features/model_features.h"
#include "resources/device_preview/ids.h"
#include "support/preview/canvas.h"

namespace vms {
namespace {

using testing::HasSubstr;

// In tenths of a millimetre: 210 by 297 mm.
constexpr PaperExtent kA4 = {2100, 2970};
constexpr PaperLengthRange kRange = {1480, 4200};
// Left, top, width and height, so this sheet is taller than wide.
constexpr PixelRect kUpright = {40, 20, 90, 130};

// Whatever the paper, the extent is that of A4; a test that depends on another size must set it.
// The page size is a copy, so a later change to the output size does not reach it.
FullDevmode JobOn(PaperId paper, short orientation = DMORIENT_PORTRAIT) {
    FullDevmode job{};
    job.pub.dmOrientation = orientation;
    job.pub.dmDuplex = DMDUP_SIMPLEX;
    job.job.outputSize = {.code = paper, .id = paper, .extent = kA4};
    job.job.pageSize = job.job.outputSize;
    return job;
}

// Two-sided printing is stated twice, in the public duplex field and in the driver's own print
// flags, and the two are kept in step here.
void PrintTwoSided(FullDevmode& job) {
    job.pub.dmDuplex = DMDUP_VERTICAL;
    job.job.printFlags.Set(PrintFlag::TwoSided);
}

// Counts up from 1001 to the first model whose feature has the wanted state, so one must exist
// from there on. The patches are installed before the first query, since they may change its
// answer.
ModelNumber ModelThatMixes(bool freely) {
    InstallModelPatches();
    ModelNumber model = 1001;
    while (TestModelFeature(model, Feature::FreeMixedPaper) != freely) ++model;
    return model;
}

TEST(PrinterSheet, LiesAsItsLayoutNeeds) {
    const auto sizeOf = [](const FullDevmode& job, SpoolMode mode = SpoolMode::Auto, PaperLengthRange range = kRange) {
        const SIZE size = ComputePrinterSheetSize(job, mode, range, {});
        return std::pair<int, int>(size.cx, size.cy);
    };
    const std::pair upright(91, 125);
    const std::pair across(125, 91);

    FullDevmode job = JobOn(PaperId::A4);
    EXPECT_EQ(sizeOf(job), upright);
    job.model.output.flags.Set(OutputFlag::PerfectBinding);
    EXPECT_EQ(sizeOf(job), across);
    job.pub.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(sizeOf(job), upright);
    // The job is still a bound landscape one, which was 91 by 125 before. A length of 2970 is now
    // at the short end of the range instead of near its middle, and the sheet is drawn smaller.
    EXPECT_EQ(sizeOf(job, SpoolMode::Auto, {2970, 2980}), std::pair(88, 115));

    job = JobOn(PaperId::A4);
    job.job.pageLayout = PageLayout::Nup;
    EXPECT_EQ(sizeOf(job), across);
    // Two A4 pages side by side make 4200 by 2970, wider than tall. Two of these narrow ones make
    // 2100 by 2350, still taller than wide, so the sheet stands upright. With spooling disabled
    // the narrow page makes no such difference.
    job.job.pageSize.extent = {1050, 2350};
    EXPECT_EQ(sizeOf(job), upright);
    EXPECT_EQ(sizeOf(job, SpoolMode::Disabled), across);
}

TEST(PrinterSheet, HasTheHolesOfTheInstalledPuncher) {
    using enum Puncher;
    // The last column is the raw value of HoleCount. A puncher that cannot make the chosen holes
    // still decides the result: the Swedish one gives 4 where two holes were chosen. With both two
    // and three holes installed, the edge decides.
    const struct {
        Flags<Puncher> punchers;
        PunchKind chosen;
        BindingLocation edge;
        int holes;
    } kCases[] = {
        {{}, PunchKind::On, BindingLocation::LongLeftTop, 3},
        {{TwoHoles, Professional}, PunchKind::On, BindingLocation::LongLeftTop, 2},
        {{TwoHoles, Professional}, PunchKind::MultiHole, BindingLocation::LongLeftTop, 5},
        {TwoAndThreeHoles, PunchKind::On, BindingLocation::LongLeftTop, 3},
        {TwoAndThreeHoles, PunchKind::On, BindingLocation::ShortTopRight, 2},
        {FourHolesFrance, PunchKind::On, BindingLocation::LongLeftTop, 4},
        {FourHolesFrance, PunchKind::TwoHoles, BindingLocation::LongLeftTop, 2},
        {FourHolesSweden, PunchKind::TwoHoles, BindingLocation::LongLeftTop, 4},
        {Professional, PunchKind::On, BindingLocation::LongLeftTop, 5},
    };
    FullDevmode job = JobOn(PaperId::Letter);
    for (const auto& row : kCases) {
        job.model.output.punch = row.chosen;
        job.finisher.punchLocation = row.edge;
        EXPECT_EQ(ToRaw(CountPunchHoles(job, row.punchers, Language::EnglishUs)), row.holes) << &row - kCases;
    }
    // The job still has the last row's choice and edge, which are also those of the first row.
    // Without a puncher the language alone makes the difference: three holes there, two here.
    EXPECT_EQ(CountPunchHoles(job, {}, Language::Japanese), HoleCount::TwoHoles);
}

TEST(PrinterSheet, ABoundBookShowsItsPrintedHalves) {
    FullDevmode job = JobOn(PaperId::A4);
    // Each call starts with both edges set, to show that describing a bound book clears them.
    const auto display = [&] {
        PaperDescription book{.bindingEdge = BindingEdge::Left, .turnEdge = SheetEdge::Right};
        DescribeBoundBook(job, book);
        EXPECT_EQ(book.bindingEdge, BindingEdge::None);
        EXPECT_EQ(book.turnEdge, SheetEdge::None);
        return book.twoSidedDisplay;
    };
    EXPECT_EQ(display(), TwoSidedDisplay::RightOnly);
    job.layout.bookletBinding = BookletBinding::RightBottom;
    job.pub.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(display(), TwoSidedDisplay::UpperOnly);
    PrintTwoSided(job);
    EXPECT_EQ(display(), TwoSidedDisplay::Stacked);
}

// A sheet that fits the picture by itself is made smaller for the cover, the spine and its arrows around a bound book,
// but not for an exception page, which is drawn alone.
TEST(PrinterSheet, ABoundBookLeavesRoomForItsCover) {
    test::PrinterPreviewBench bench(1017);
    // A reference to the bench's own settings, so that each change below reaches the next preview
    // shown.
    FullDevmode& job = bench.Settings();
    job.job.pageSize.extent = job.job.outputSize.extent = {2210, 1500};
    PrintTwoSided(job);
    const auto width = [&](DialogKind kind) {
        const RECT sheet = bench.Show(kind)->GetPaperRect();
        return sheet.right - sheet.left;
    };
    const int alone = width(DialogKind::LayoutOptions);
    job.model.output.flags.Set(OutputFlag::PerfectBinding);
    EXPECT_LT(width(DialogKind::LayoutOptions), alone);
    EXPECT_EQ(width(DialogKind::ExceptionPage), alone);
}

TEST(MixedPaper, TheLargerPaperLiesAcrossTheSmaller) {
    using enum SheetRotation;
    // A3's short side is as long as A4's long side, 297 mm, so A4 is turned to line up with it.
    // Letter and Legal share their width, and neither is turned. Executive belongs to no such
    // pair. The landscape column is reached through the N-up layout, not through the orientation
    // of the job.
    const struct {
        PaperId paper;
        MixedPaperSize pair;
        SheetRotation portrait, landscape;
    } kCases[] = {
        {PaperId::A3, MixedPaperSize::A3A4, Upright, Turned},
        {PaperId::A4, MixedPaperSize::A3A4, Turned, Upright},
        {PaperId::A4, MixedPaperSize::A4A5, Upright, Turned},
        {PaperId::JisB5, MixedPaperSize::B4B5, Turned, Upright},
        {PaperId::Letter, MixedPaperSize::Letter11x17, Turned, Upright},
        {PaperId::Letter, MixedPaperSize::LetterLegal, Upright, Turned},
        {PaperId::Executive, MixedPaperSize::A3A4, Unknown, Unknown},
    };
    for (const auto& row : kCases) {
        FullDevmode job = JobOn(row.paper);
        job.model.output.mixedPaperSize = row.pair;
        EXPECT_EQ(GetSheetRotation(job, ModelThatMixes(false)), row.portrait) << &row - kCases;
        // A model that mixes papers freely turns nothing, not even for a paper outside the pair.
        EXPECT_EQ(GetSheetRotation(job, ModelThatMixes(true)), Upright);
        job.job.pageLayout = PageLayout::Nup;
        EXPECT_EQ(GetSheetRotation(job, ModelThatMixes(false)), row.landscape) << &row - kCases;
    }
}

TEST(MixedPaper, StacksTwoSmallSheetsOnTwoLargeOnes) {
    FullDevmode job = JobOn(PaperId::A4);
    job.model.output.mixedPaperSize = MixedPaperSize::A3A4;
    job.model.output.mixedPaperPattern = 3;
    job.finisher.flags = {FinisherFlag::Staple, FinisherFlag::Punch};
    job.finisher.staplePosition = StapleLocation::TopRight;
    job.job.pageLayout = PageLayout::Nup;
    job.layout.nupPages = NupPages::Four;
    PrintTwoSided(job);

    const auto sheets = DescribeMixedSheets(job, ModelThatMixes(false), 9, HoleCount::FourHoles);
    ASSERT_EQ(sheets.size(), 4U);
    // The large sheets come first in the list, although the job itself is on A4. Each next sheet
    // lies 2 pixels higher, and its right edge 2 further left: 27 + 128 = 155, then 153, 87 + 64 =
    // 151 and 149. The stack thus lines up at the top right corner, where the staple is.
    EXPECT_EQ(sheets[0].sheet, (PixelRect{27, 54, 128, 93}));
    EXPECT_EQ(sheets[1].sheet, (PixelRect{25, 52, 128, 93}));
    EXPECT_EQ(sheets[2].sheet, (PixelRect{87, 50, 64, 93}));
    EXPECT_EQ(sheets[3].sheet, (PixelRect{85, 48, 64, 93}));
    EXPECT_EQ(sheets[2].pageRotation, PageRotation::HeadRight);
    EXPECT_EQ(sheets[2].turnEdge, SheetEdge::None);
    EXPECT_EQ(sheets[3].pageRotation, PageRotation::HeadTop);
    EXPECT_EQ(sheets[3].turnEdge, SheetEdge::Left);
    EXPECT_TRUE(sheets[3].turnBackPages);
    EXPECT_EQ(sheets[3].staple, StapleMark::TopRight);
    EXPECT_EQ(sheets[3].punchEdge, SheetEdge::Right);
    EXPECT_EQ(sheets[3].punchKind, HoleCount::FourHoles);

    job.layout.nupPages = NupPages::Two;
    const auto twoUp = DescribeMixedSheets(job, ModelThatMixes(false), 0, HoleCount::TwoHoles);
    // Now the large sheet stands upright and the small one has half its height, 64 of 128. Three
    // steps of 2 pixels lead from 44, 28 to 38, 22.
    EXPECT_EQ(twoUp[0].sheet, (PixelRect{44, 28, 93, 128}));
    EXPECT_EQ(twoUp[0].pagesPerSheet, PageGrid::OneByTwo);
    EXPECT_EQ(twoUp[3].sheet, (PixelRect{38, 22, 93, 64}));
    EXPECT_EQ(twoUp[3].pagesPerSheet, PageGrid::TwoByOne);

    // With free mixing there is no large and small pair, just two sheets of one size.
    const auto any = DescribeMixedSheets(job, ModelThatMixes(true), 0, HoleCount::TwoHoles);
    ASSERT_EQ(any.size(), 2U);
    EXPECT_EQ(any[1].sheet, any[0].sheet.MovedBy(-2, -2));
}

TEST(SpecialPaper, OnlyASheetOfFourCardsIsTurnedBack) {
    FullDevmode job = JobOn(PaperId::QuadrupleJapanesePostcard);
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).turnEdge, SheetEdge::None);
    PrintTwoSided(job);
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).turnEdge, SheetEdge::Right);
    job.job.pageLayout = PageLayout::Nup;
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).turnEdge, SheetEdge::Bottom);
    // Only the code changes, while the id and the page size still name the sheet of four. The code
    // therefore decides whether the sheet is turned back, even though the job is still two-sided.
    job.job.outputSize.code = PaperId::JapanesePostcard;
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).turnEdge, SheetEdge::None);
    job.job.pageLayout = PageLayout::Booklet;
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).booklet, BookletKind::SideBySide);
}

TEST(SpecialPaper, TheSheetEndsWhereItIsTurnedBack) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    // Each edge is drawn on a fresh canvas, and the sheet's extent is taken from the pixels that
    // no longer have the work area's colour.
    const auto extentOf = [&](SheetEdge edge) {
        const test::Canvas canvas;
        DrawSpecialSheet(sheet.Context(), canvas.Dc(),
                         {.paper = PaperId::QuadrupleJapanesePostcard, .sheet = kUpright, .turnEdge = edge}, {});
        return canvas.BoundsWhere([](COLORREF pixel) { return pixel != colours::kWorkArea; });
    };
    const PixelRect flat = extentOf(SheetEdge::None);
    EXPECT_LT(extentOf(SheetEdge::Right).Right(), flat.Right() - 15);
    EXPECT_EQ(extentOf(SheetEdge::Right).Bottom(), flat.Bottom());
    EXPECT_LT(extentOf(SheetEdge::Bottom).Bottom(), flat.Bottom() - 15);
    EXPECT_GT(extentOf(SheetEdge::Bottom).Right(), flat.Right() - 5);
}

TEST(SpecialPaper, TwoPagesShareTheLongSide) {
    FullDevmode job = JobOn(PaperId::JapanesePostcard);
    job.job.pageLayout = PageLayout::Nup;
    // The job is the same in both lines, so the shape of the rectangle alone decides: rows when it
    // is tall, columns when it is wide.
    EXPECT_EQ(DescribeSpecialSheet(job, kUpright).grid.rows, 2);
    EXPECT_EQ(DescribeSpecialSheet(job, {20, 40, 130, 90}).grid.columns, 2);
}

TEST(ExceptionPreview, TheRowGoesBeforeTheJob) {
    FullDevmode job = JobOn(PaperId::QuadrupleJapanesePostcard);
    job.job.colourMode = ColourMode::Auto;
    PrintTwoSided(job);
    // The default row leaves colour and sides to the job. The same two-sided job is turned back on
    // model 1036 but not on 1001.
    ExceptionRecord row = kDefaultExceptionRecord;
    EXPECT_TRUE(DescribeExceptionPage(row, job, kUpright).colour);
    EXPECT_EQ(DescribeExceptionPage(row, job, kUpright).turnEdge, SheetEdge::Right);
    EXPECT_EQ(DescribeSpecialExceptionPage(row, job, 1036, kUpright).turnEdge, SheetEdge::Right);
    EXPECT_EQ(DescribeSpecialExceptionPage(row, job, 1001, kUpright).turnEdge, SheetEdge::None);

    row.colourMode = ExceptionColourMode::Mono;
    row.printing = ExceptionPrinting::OneSided;
    row.outputSize = PaperId::EnvelopeC6;
    EXPECT_FALSE(DescribeExceptionPage(row, job, kUpright).colour);
    EXPECT_EQ(DescribeExceptionPage(row, job, kUpright).turnEdge, SheetEdge::None);
    EXPECT_FALSE(DescribeSpecialExceptionPage(row, job, 1036, kUpright).colour);
    EXPECT_EQ(DescribeSpecialExceptionPage(row, job, 1036, kUpright).paper, PaperId::EnvelopeC6);
}

TEST(QualityPreview, PicksTheSampleOfTheSettings) {
    FullDevmode job = JobOn(PaperId::A4);
    // Bit 0 is colour and the two bits above it are the PostScript flags, so 5 means colour with
    // raw flags 2. The sample bitmaps must keep consecutive ids in this order, starting from the
    // mono one.
    for (UINT bits = 0; bits < 8; ++bits) {
        job.job.colourMode = (bits & 1) != 0 ? ColourMode::Auto : ColourMode::Mono;
        job.model.ps.flags = Flags<PsFlag>::FromRaw(bits >> 1);
        EXPECT_EQ(GetQualitySampleId(job), IDB_SAMPLE_MONO + bits);
    }

    // The edited mark does not change which purpose is found. Colour is still on from the last
    // pass of the loop, where bits was 7.
    job.quality.purpose = kPurposeEdited | 2;
    EXPECT_EQ(GetPurposeSample(job, false).page, UINT{IDB_PURPOSE_PUBLICATION});
    EXPECT_EQ(GetPurposeSample(job, false).columnBadge, 0U);
    // A purpose of 99 gets the general sample, here in its mono form.
    job.quality.purpose = 99;
    job.job.colourMode = ColourMode::Mono;
    job.job.renderFlags.Set(RenderFlag::ManualColour);
    const PurposeSample sample = GetPurposeSample(job, true);
    EXPECT_EQ(sample.page, UINT{IDB_PURPOSE_GENERAL_MONO});
    EXPECT_EQ(sample.columnBadge, UINT{IDB_BADGE_DRAFT_MONO});
    EXPECT_EQ(sample.manualColourBadge, UINT{IDB_BADGE_MANUAL_COLOR_MONO});
}

TEST(PrinterCaption, NamesThePaperOnWhichTheBookletIsMade) {
    InstallModelPatches();
    ModelNumber model = 1001;
    while (TestModelFeature(model, Feature::BookletProcess)) ++model;
    test::PrinterPreviewBench bench(model);
    FullDevmode job = JobOn(PaperId::A4);
    job.job.pageLayout = PageLayout::Booklet;
    // Only the id becomes Legal, and the code stays A4: the caption goes by the id. The job is
    // passed in by itself, while the spool mode comes from the bench's core data through the
    // context.
    job.job.outputSize.id = PaperId::Legal;
    const auto caption = [&](PaperId doubled) { return BuildPrinterCaption(bench.Context(), job, false, doubled); };

    bench.CoreData().header.spoolMode = SpoolMode::Host;
    EXPECT_THAT(caption(PaperId::A3), HasSubstr(L"Legal"));
    // Without spooling the caption names the doubled paper instead of the output size, and is
    // empty when there is none.
    bench.CoreData().header.spoolMode = SpoolMode::Disabled;
    EXPECT_THAT(caption(PaperId::A3), HasSubstr(L"A3"));
    EXPECT_EQ(caption(PaperId::None), L"");

    job.model.output.finishing.Set(FinishingFlag::BookletInApplication);
    // When the application makes the booklet, the caption must be the same as for a normal layout,
    // so neither layout may bring back the Legal output size.
    const std::wstring imposed = caption(PaperId::A3);
    job.job.pageLayout = PageLayout::Normal;
    EXPECT_EQ(imposed, caption(PaperId::A3));
    EXPECT_THAT(imposed, testing::Not(HasSubstr(L"Legal")));
}

}  // namespace
}  // namespace vms
