/*
 * Checks how the settings of a print job become the description of the sheet that the preview
 * shows. The fixture holds one portrait A4 job, which its tests alter in place. Describe then runs
 * the whole path, from ComputeSheetSize through CentreSheet to DescribePaper, so the job must be
 * changed before the call. The last two tests need a printer context instead of a bare job: one
 * follows the choice of a watermark font, the other the wording of the caption. Expected
 * rectangles give x, y, width and height in pixels.
 */
#include "preview/sheet/describe_paper.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "preview/sheet/caption.h"
#include "preview/sheet/paper_size.h"
#include "support/context/test_context.h"
#include "support/preview/canvas.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// In tenths of a millimetre: the caption test prints this extent as 210.0 × 297.0 mm.
constexpr PaperExtent kA4 = {2100, 2970};
constexpr PaperLengthRange kRange = {1480, 4200};

class SheetOfJob : public testing::Test {
protected:
    // Page and output start with the same extent at 100 percent, so a test sees a scale between
    // the two only after it has changed one of them.
    SheetOfJob() {
        job.pub.dmOrientation = DMORIENT_PORTRAIT;
        job.job.pageSize.extent = job.job.outputSize.extent = kA4;
        job.layout.scalePercent = 100;
    }

    PaperDescription Describe(PaperLengthRange range = kRange) const {
        return DescribePaper(job, CentreSheet(ComputeSheetSize(job, range, {}), {}, {}));
    }

    FullDevmode job = {};
};

TEST_F(SheetOfJob, LiesAsItsPagesAreRead) {
    constexpr PixelRect kTall = {44, 27, 91, 125};
    constexpr PixelRect kWide = {27, 44, 125, 91};
    struct Case {
        PageLayout layout;
        NupPages pages;
        bool turned;
        PageGrid portrait;
        PageGrid landscape;
    };
    using enum PageGrid;
    // Each row is checked in both orientations. Two, six and eight pages turn the sheet against
    // the job's orientation, as a booklet does, and their grid swaps columns and rows with it: six
    // pages lie three across and two down on the wide sheet, two across and three down on the tall
    // one. Square grids keep both sheet and grid.
    for (const Case& c : {Case{PageLayout::Normal, NupPages::Two, false, Single, Single},
                          {PageLayout::Booklet, NupPages::Four, true, Single, Single},
                          {PageLayout::Nup, NupPages::Two, true, TwoByOne, OneByTwo},
                          {PageLayout::Nup, NupPages::Four, false, TwoByTwo, TwoByTwo},
                          {PageLayout::Nup, NupPages::Six, true, ThreeByTwo, TwoByThree},
                          {PageLayout::Nup, NupPages::Eight, true, FourByTwo, TwoByFour},
                          {PageLayout::Nup, NupPages::Sixteen, false, FourByFour, FourByFour},
                          {PageLayout::Nup, NupPages::Unset, false, Single, Single}}) {
        job.job.pageLayout = c.layout;
        job.layout.nupPages = c.pages;
        job.pub.dmOrientation = DMORIENT_PORTRAIT;
        EXPECT_EQ(Describe().sheet, c.turned ? kWide : kTall);
        EXPECT_EQ(Describe().pagesPerSheet, c.portrait);
        job.pub.dmOrientation = DMORIENT_LANDSCAPE;
        EXPECT_EQ(Describe().sheet, c.turned ? kTall : kWide);
        EXPECT_EQ(Describe().pagesPerSheet, c.landscape);
    }
}

TEST_F(SheetOfJob, HasThePlainSizeWhenItsOwnCannotBeWorkedOut) {
    constexpr PixelRect kPlain = {45, 32, 88, 115};
    // The same A4 sheet that kRange sizes as 91 × 125 gets the plain rectangle once the range
    // shrinks to 2970 up to 2980.
    EXPECT_EQ(Describe({2970, 2980}).sheet, kPlain);
    // With the page extent empty as well, no ratio of output to page can be formed, so the scale
    // of the sheet and of the watermark must come out as 100. The watermark has to be on, or there
    // would be no record to look at.
    job.job.pageSize.extent = {};
    job.watermark.flags = WatermarkFlag::On;
    for (const PaperExtent output : {PaperExtent{}, {2100, 0}, {2100, 20}, {-5, 2970}}) {
        job.job.outputSize.extent = output;
        EXPECT_EQ(Describe().sheet, kPlain);
        EXPECT_EQ(Describe().scaleY, 100);
        EXPECT_THAT(Describe().watermark, testing::Optional(testing::Field(&WatermarkDrawRecord::paperScale, 100)));
    }
    // At 150 percent the plain size grows in proportion, 88 × 115 to 132 × 172, the half pixel
    // dropped. A4 is worked out anew from the larger metrics: 91 × 1.5 would give 136, but the
    // width expected is 140.
    const auto denseSize = [&] {
        const SIZE size = ComputeSheetSize(job, kRange, PreviewLayoutMetrics{}.ScaledBy({150}));
        return std::pair(size.cx, size.cy);
    };
    // The output extent still holds the loop's last case, a negative width, so this is the plain
    // size.
    EXPECT_EQ(denseSize(), std::pair(132L, 172L));
    job.job.outputSize.extent = kA4;
    EXPECT_EQ(denseSize(), std::pair(140L, 188L));

    job.job.outputSize.extent = {3200, 1480};
    EXPECT_LE(Describe().sheet.Right(), PreviewLayoutMetrics{}.paperAreaWidth);
}

TEST_F(SheetOfJob, IsMadeSmallerOnlyWhenItWouldLeaveThePicture) {
    struct Case {
        PaperExtent output;
        short orientation;
        Flags<DrawingFlag> parts;
        TwoSidedDisplay display;
        PixelRect sheet;
    };
    using enum TwoSidedDisplay;
    // Compare rows to see what shrinks a sheet. The landscape one of 116 × 165 keeps that size
    // alone, but drops to 108 × 155 below a tab row and to 111 × 159 when stacked. A4 shown side
    // by side still fits and stays at 91 × 125.
    for (const Case& c : {
             Case{{2970, 2100}, DMORIENT_PORTRAIT, {}, None, {7, 31, 165, 116}},
             {{2970, 2100}, DMORIENT_LANDSCAPE, {}, None, {31, 7, 116, 165}},
             {{2210, 1500}, DMORIENT_PORTRAIT, {}, None, {4, 34, 170, 110}},
             {{2970, 4200}, DMORIENT_PORTRAIT, DrawingFlag::Tabs, None, {40, 29, 99, 138}},
             {{2100, 2970}, DMORIENT_PORTRAIT, {}, SideBySide, {44, 27, 91, 125}},
             // The tab row, the cover of a bound book and the arrows at its spine take room; a sheet made smaller
             // keeps itself and its shadow off the frame and the tabs' separator.
             {{2970, 2100}, DMORIENT_LANDSCAPE, DrawingFlag::Tabs, None, {35, 21, 108, 155}},
             {{2210, 1500}, DMORIENT_PORTRAIT, {}, SideBySide, {10, 38, 158, 102}},
             {{2970, 2100}, DMORIENT_LANDSCAPE, {}, Stacked, {34, 10, 111, 159}},
             {{4200, 1500}, DMORIENT_PORTRAIT, {}, None, {2, 60, 175, 59}},
         }) {
        job.job.outputSize.extent = c.output;
        job.pub.dmOrientation = c.orientation;
        // CentreSheet yields corners, while the table lists a position and a size, hence the
        // conversion.
        const PixelRect sheet =
            PixelRect::FromCorners(CentreSheet(ComputeSheetSize(job, kRange, {}), c.parts, {}, c.display));
        EXPECT_EQ(sheet, c.sheet) << c.output.width << " x " << c.output.length << " " << c.orientation << " "
                                  << static_cast<int>(c.display);
    }
}

// The marks follow the sheet when it turns clockwise: what is at the top goes to the right, and
// the top left staple goes to the top right. The edge that turns up is opposite the bound one, so
// Top pairs with Bottom and Right with Left.
TEST_F(SheetOfJob, IsBoundPunchedAndStapledOnOneEdgeAndTurnedOnTheOther) {
    job.job.printFlags = PrintFlag::TwoSided;
    job.finisher.flags = {FinisherFlag::Staple, FinisherFlag::Punch};
    job.layout.bindingLocation = job.finisher.punchLocation = BindingLocation::ShortTopRight;
    job.finisher.staplePosition = StapleLocation::TopLeft;
    const auto marks = [&] {
        const PaperDescription sheet = Describe();
        return std::tuple{sheet.bindingEdge, sheet.punchEdge, sheet.staple, sheet.turnEdge};
    };
    const auto upright = std::tuple{BindingEdge::Top, SheetEdge::Top, StapleMark::TopLeft, SheetEdge::Bottom};
    const auto turned = std::tuple{BindingEdge::Right, SheetEdge::Right, StapleMark::TopRight, SheetEdge::Left};
    EXPECT_EQ(marks(), upright);
    job.pub.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(marks(), turned);
    // The job stays landscape from here on. N-up brings the upright marks back, while a booklet
    // has neither a bound edge nor one to turn, yet keeps its punch holes and staple.
    job.job.pageLayout = PageLayout::Nup;
    EXPECT_EQ(marks(), upright);
    job.job.pageLayout = PageLayout::Booklet;
    EXPECT_EQ(marks(), std::tuple(BindingEdge::None, SheetEdge::Top, StapleMark::TopRight, SheetEdge::None));
}

TEST_F(SheetOfJob, ShowsBookletsPostersBordersAndScales) {
    job.job.pageLayout = PageLayout::Booklet;
    job.layout.bookletFlags = BookletFlag::CentreFoldStaple;
    EXPECT_EQ(Describe().booklet, BookletKind::SideBySide);
    EXPECT_TRUE(Describe().saddleStaple);
    // Plain assignment replaces the whole set of flags, so the centre fold staple is gone from
    // here on.
    job.layout.bookletFlags = BookletFlag::TurnBinding;
    job.layout.bookletBinding = BookletBinding::RightBottom;
    job.layout.pageOrder = PageOrder::AcrossFromRight;
    EXPECT_EQ(Describe().booklet, BookletKind::Grids);
    EXPECT_TRUE(Describe().secondHalf);
    EXPECT_EQ(Describe().pageOrder, CellOrder::RowsFromRight);

    job.job.pageLayout = PageLayout::Poster;
    job.layout.posterSize = PosterSize::ThreeByThree;
    job.job.outputSize.extent = {2970, 4200};
    EXPECT_EQ(Describe().poster, PosterTiles::ThreeByThree);
    // The output is 2970 wide and the page 2100, so 2970 × 100 / 2100 gives 141, with the fraction
    // dropped.
    EXPECT_EQ(Describe().scaleX, 141);
    for (const auto [edging, border] : {std::pair{Edging::None, BorderKind::None},
                                        {Edging::SolidLine, BorderKind::Solid},
                                        {Edging::Corner, BorderKind::FrameWithCorners},
                                        {Edging::Last, BorderKind::None}}) {
        job.layout.edging = edging;
        EXPECT_EQ(Describe().border, border);
    }
}

TEST_F(SheetOfJob, CarriesTheWatermarkOnlyWhileItIsOn) {
    using enum WatermarkFlag;
    // Filling the whole array leaves no terminator, so the reader has to stop by itself; it is
    // expected to keep 31 characters.
    std::ranges::fill(job.watermark.text, L'x');
    job.watermark.angle = -300;
    // Both frames and both diagonals are set at once to pin down which wins: the circle over the
    // box, and the rising diagonal over the falling one. On is still absent, so no record may
    // appear yet.
    job.watermark.flags = {Framed, CircularFrame, RisingDiagonal, FallingDiagonal, FirstPageOnly};
    EXPECT_FALSE(Describe().watermark);

    job.watermark.flags.Set(On);
    ASSERT_TRUE(Describe().watermark);
    const WatermarkDrawRecord record = Describe().watermark.value_or(WatermarkDrawRecord{});
    EXPECT_EQ(record.text.size(), 31U);
    EXPECT_EQ(record.angleMode, WatermarkAngleMode::RisingDiagonal);
    EXPECT_EQ(record.frame, WatermarkFrame::Circle);
    EXPECT_TRUE(record.firstPageOnly && !record.overprint);
    // An angle of -300 tenths of a degree is brought into the range of a full turn: 3600 - 300 =
    // 3300.
    EXPECT_EQ(record.font.lfEscapement, 3300);
}

TEST(WatermarkFont, FallsBackToTheDefaultsFaceAndThenToAny) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    const auto fonts = sheet.User().GetUtility().fonts.GetFonts();
    // The first, second and last font must be three different entries, or the steps below could
    // not tell one fallback from another.
    ASSERT_GE(fonts.size(), 3U);
    // A reference into the driver's default settings, so writing to it changes what
    // ChooseWatermarkFont falls back to.
    FontRecord& standard = sheet.Context().GetDevmode(DevmodeKind::DriverDefault)->watermark.font;
    FontRecord font = {.size = 72};
    // The wstring makes the comparison one of characters rather than of array addresses.
    const auto face = [&] { return std::wstring(ChooseWatermarkFont(sheet.Context(), font, 0).lfFaceName); };

    CopyText(font.face, fonts[0].lfFaceName);
    CopyText(standard.face, fonts[1].lfFaceName);
    EXPECT_EQ(face(), fonts[0].lfFaceName);
    CopyText(font.face, L"No such face");
    EXPECT_EQ(face(), fonts[1].lfFaceName);
    CopyText(standard.face, L"Nor this one");
    EXPECT_EQ(face(), fonts.back().lfFaceName);
    EXPECT_EQ(ChooseWatermarkFont(sheet.Context(), font, 0).lfHeight, 72);
}

TEST(Caption, NamesPageOutputAndScaling) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    JobBlock& job = sheet.Settings().job;
    // The caption is created anew on each call, so it reflects the settings as they are at that
    // moment.
    const auto caption = [&](bool inches = false) {
        return PaperCaption::Create(sheet.Context(), sheet.Settings(), inches)
            ->ForLayout(GetDoubleSizePaper(job.pageSize.id));
    };
    // Neither value shows at first: the output size needs the OutputSizeDiffers flag, and the 75
    // percent needs the Scaling layout. Each is switched on separately below.
    job.outputSize.id = PaperId::A5;
    sheet.Settings().layout.scalePercent = 75;
    EXPECT_EQ(caption(), L"A4 (scaling: auto)");
    job.pageLayout = PageLayout::Scaling;
    EXPECT_EQ(caption(), L"A4 (scaling: 75%)");
    job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    EXPECT_EQ(caption(), L"A4 on A5 (scaling: 75%)");

    job.pageLayout = PageLayout::Booklet;
    SpoolMode& spooling = sheet.Context().GetCoreData()->header.spoolMode;
    // With host spooling the booklet names the chosen output, A5. With spooling disabled it names
    // the paper of double size, A3 for A4, and for Legal it names no output at all.
    spooling = SpoolMode::Host;
    EXPECT_EQ(caption(), L"A4 booklet on A5");
    spooling = SpoolMode::Disabled;
    EXPECT_EQ(caption(), L"A4 booklet on A3");
    job.pageSize.id = PaperId::Legal;
    EXPECT_EQ(caption(), L"Legal booklet");

    // A paper that the list lacks takes the name of the default one.
    job.pageLayout = PageLayout::Normal;
    job.pageSize = {.code = PaperId::Custom, .id = static_cast<PaperId>(9999), .extent = kA4};
    EXPECT_EQ(caption(), L"A4 210.0 × 297.0 mm on A5 (scaling: auto)");
    // Inches come from dividing by 254: 2100 gives 8.27 and 2970 gives 11.69, here written with
    // the custom separator.
    sheet.User().GetUtility().localeText.SetSource(SeparatorSource::Custom, L",");
    EXPECT_EQ(caption(true), L"A4 8,27 × 11,69 in. on A5 (scaling: auto)");
}

}  // namespace
}  // namespace vms
