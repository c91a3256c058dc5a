/*
 * Draws sheet previews onto small canvases and checks the pixels, along with the arithmetic below
 * them. The lower tests call the trigonometry, line, gradient, page number and layout functions
 * directly. Tests on the Drawing fixture fill in a PaperDescription and pass it to Draw, which
 * runs a drawing set against a test printer and returns the canvas. What was drawn is then found
 * again by colour: red for staples and the sample watermark, navy for page numbers, and the work
 * area colour for what was left untouched. Hooks and lists of missing resources imitate failures
 * for the length of a scope.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "preview/drawing/drawing_set.h"
#include "preview/drawing/page_layout.h"
#include "preview/drawing/trigonometry.h"
#include "resources/preview/ids.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"
#include "support/missing_resources.h"
#include "support/preview/canvas.h"

namespace vms {
namespace {

using namespace colours;
using namespace CmDrawPaperTools;
using namespace CmDrawTools;
using test::Canvas;
using testing::ElementsAre;

// An upright sheet and the same one turned. The middle of either lies near 89 in both directions,
// which later tests use as the dividing line.
constexpr PixelRect kTall = {44, 27, 91, 125};
constexpr PixelRect kWide = {27, 44, 125, 91};
constexpr UINT kMissingBitmap = 1;

// A pixel is grey if turning it to grey changes nothing. The work area and slate are excluded by
// name because they count as background here, whatever their tint.
bool IsTinted(COLORREF pixel) {
    return pixel != kWorkArea && pixel != kSlate && pixel != ToGrey(pixel);
}

TEST(Trigonometry, WorksInWholeDegrees) {
    // Angles go in as tenths of a degree but are cut to whole degrees: 459 is taken as 45, so the
    // result is 7071, the sine of 45 degrees times 10000.
    EXPECT_THAT((std::vector{IntSin(100, 900), IntSin(100, -900), IntSin(100, 1800), IntSin(100, 2100), IntCos(100, 0),
                             IntSin(10000, 10), IntSin(10000, 459), IntCos(100, -1800)}),
                ElementsAre(100, -100, 0, -50, 100, 175, 7071, -100));
    // The horizontal side comes first and the result is in whole degrees: 110 / 76 belongs to 55.4
    // degrees and gives 55. A horizontal side of zero gives 90 instead of dividing by it.
    EXPECT_THAT((std::vector{IntAtan(1, 1), IntAtan(0, -5), IntAtan(5, 0), IntAtan(76, 110), IntAtan(76, -110)}),
                ElementsAre(44, 90, 0, 55, -55));
    // The root is rounded down, so 24 gives 4.
    EXPECT_THAT((std::vector{IntSqrt(0), IntSqrt(24), IntSqrt(25)}), ElementsAre(0, 4, 5));
}

TEST(DrawTools, LinesRepeatTheirStyle) {
    // Renders one row as text: # is the pen, - a gap painted white, and a dot a pixel left alone.
    // Both ends of a line are drawn, so length 12 covers 13 pixels and length 0 still covers one.
    // An unknown style draws nothing.
    const auto draw = [](LineStyle style, int length, bool whiteGaps) {
        const Canvas canvas(14, 1);
        DrawPatternLine(canvas.Dc(), {0, 0}, length, style, LineDirection::Horizontal, whiteGaps);
        std::string line;
        for (const COLORREF pixel : canvas.Pixels()) line += pixel == kGrey ? '#' : pixel == kWhite ? '-' : '.';
        return line;
    };
    EXPECT_EQ(draw(LineStyle::Dash, 12, true), "####----####-.");
    // Without white gaps the background stays visible between the dots.
    EXPECT_EQ(draw(LineStyle::Dot, 12, false), "#..#..#..#..#.");
    EXPECT_EQ(draw(LineStyle::DashDot, 12, true), "#####-##-####.");
    EXPECT_EQ(draw(LineStyle::DashDotDot, 12, true), "#####-##-##-#.");
    EXPECT_EQ(draw(LineStyle::Dash, 0, true), "#.............");
    EXPECT_EQ(draw(static_cast<LineStyle>(4), 12, true), "..............");
}

TEST(DrawTools, GradientsRampGreysAndSweepHues) {
    // No bands give an empty list and a single band is the start colour, so neither case may
    // divide by the number of steps. Between greys the steps are even: 255, 155, 55.
    EXPECT_THAT(GetGradientBands(kRed, kBlue, 0), ElementsAre());
    EXPECT_THAT(GetGradientBands(kRed, kBlue, 1), ElementsAre(kRed));
    EXPECT_THAT(GetGradientBands(kWhite, RGB(55, 55, 55), 3), ElementsAre(kWhite, RGB(155, 155, 155), RGB(55, 55, 55)));

    const Canvas canvas(5, 1);
    FillGradientRect(canvas.Dc(), {0, 0, 5, 1}, RGB(255, 111, 111), RGB(111, 111, 255), 5,
                     GradientDirection::RightToLeft);
    // Between two hues the colours go round by orange, yellow and green rather than mixing into a
    // dull middle. The direction puts the start colour at the right end.
    EXPECT_THAT(canvas.Pixels(), ElementsAre(RGB(111, 111, 255), RGB(111, 255, 111), RGB(255, 255, 111),
                                             RGB(255, 183, 111), RGB(255, 111, 111)));
}

class Drawing : public testing::Test {
protected:
    DriverContext& Context() { return sheet_.Context(); }

    // The set is a template argument so that tests can try the derived drawing sets, but the call
    // always goes through the base type. The canvas is returned on the heap and outlives the set
    // that drew on it.
    template <class Set = CmPvPaperDrawingSet>
    std::unique_ptr<Canvas> Draw(const PaperDescription& description, HWND owner = nullptr) {
        auto canvas = std::make_unique<Canvas>();
        Set set(owner);
        set.description = description;
        static_cast<CmPvPaperDrawingSet&>(set).Draw(Context(), canvas->Dc());
        return canvas;
    }

    // Antialiasing is off so that the letters consist of pure red pixels; blended edges would
    // escape a search for exactly kRed and make the measured bounds too small.
    static WatermarkDrawRecord RedWatermark() {
        return {.text = L"HHH",
                .overprint = true,
                .colour = kRed,
                .font = {
                    .lfHeight = 100, .lfWeight = FW_BOLD, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Arial"}};
    }

private:
    // Must be declared before the context, which is built from it and destroyed first.
    test::TestPrinter printer_;
    test::TestContext sheet_{printer_};
};

TEST_F(Drawing, GreysOnlyBitmapsWithAColourTable) {
    EXPECT_EQ(ToGrey(kRed), RGB(73, 73, 73));
    const Canvas photo;
    DrawGreyBitmap(Context(), photo.Dc(), 3, 4, IDB_POSTER_PHOTO, nullptr);
    EXPECT_EQ(photo.BoundsWhere([](COLORREF pixel) { return pixel != kWorkArea; }), (PixelRect{3, 4, 68, 56}));
    // An empty rectangle stands for no match at all, so no pixel of the photo has kept a tint.
    EXPECT_EQ(photo.BoundsWhere(IsTinted), PixelRect{});

    const Canvas masked;
    DrawMaskedGreyBitmap(Context(), masked.Dc(), 3, 4, IDB_POSTER_PHOTO, IDB_POSTER_PHOTO_MASK, nullptr);
    EXPECT_TRUE(masked.Pixels() == photo.Pixels());

    // One canvas takes all three attempts and must be blank at the end: a bitmap that cannot be
    // greyed, a missing one, and one that cannot be greyed but has a mask. Only the missing one is
    // reported by name.
    const Canvas other;
    DrawGreyBitmap(Context(), other.Dc(), 0, 0, IDB_BUTTON_FACE, nullptr);
    {
        const test::ExpectedMissingResources missing;
        DrawGreyBitmap(Context(), other.Dc(), 0, 0, kMissingBitmap, nullptr);
        EXPECT_THAT(missing.found, testing::Contains("bitmap 1"));
    }
    DrawMaskedGreyBitmap(Context(), other.Dc(), 0, 0, IDB_BUTTON_FACE, IDB_POSTER_PHOTO_MASK, nullptr);
    EXPECT_TRUE(other.IsBlank());
}

TEST_F(Drawing, APaletteStopsAtTheEndOfTheColourTable) {
    const auto count = [&](UINT bitmap, int entries) {
        // With no buffer to fill, GetPaletteEntries returns the number of entries in the palette.
        // The temporary palette lives until that call is done.
        return GetPaletteEntries(CreatePaletteFromResource(Context(), bitmap, entries).Get(), 0, 0, nullptr);
    };
    EXPECT_EQ(count(IDB_POSTER_PHOTO, 16), 16U);
    // A request is limited to what the bitmap has: 5000 is cut to 256 for the photo, and 256 to 2
    // for the mask.
    EXPECT_EQ(count(IDB_POSTER_PHOTO, 5000), 256U);
    EXPECT_EQ(count(IDB_POSTER_PHOTO_MASK, 256), 2U);
    {
        // However few entries are asked for, a table that runs past the end of its resource is not read.
        const test::ImportHook cut(
            nullptr, "SizeofResource", +[](HMODULE, HRSRC) -> DWORD { return sizeof(BITMAPINFOHEADER) + 100; });
        // Without the hook the resource would have its real size and the next check would mean
        // nothing.
        ASSERT_TRUE(cut);
        EXPECT_FALSE(CreatePaletteFromResource(Context(), IDB_POSTER_PHOTO, 16));
    }
    const test::ExpectedMissingResources missing;
    EXPECT_FALSE(CreatePaletteFromResource(Context(), kMissingBitmap, 256));
    EXPECT_THAT(missing.found, ElementsAre("bitmap 1"));
}

// Lists the page number of each cell in the order of the layout. The sheet passed in serves only
// to find out how many cells there are.
std::vector<int> Numbers(const PaperDescription& description) {
    std::vector<int> numbers;
    for (size_t i = 0; i < LayoutPages(description, kWide, PageFit::Cells).size(); ++i) {
        numbers.push_back(GetPageNumber(description, static_cast<int>(i)));
    }
    return numbers;
}

TEST(PageNumbers, FollowTheOrder) {
    using enum CellOrder;
    const auto six = [](CellOrder order) {
        return Numbers({.pagesPerSheet = PageGrid::ThreeByTwo, .pageOrder = order});
    };
    // Cells are listed row by row. With ColumnsFromLeft the second cell, in the middle of the top
    // row, therefore holds page 3, because pages 1 and 2 fill the first column.
    EXPECT_THAT(six(RowsFromLeft), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(six(RowsFromRight), ElementsAre(3, 2, 1, 6, 5, 4));
    EXPECT_THAT(six(ColumnsFromLeft), ElementsAre(1, 3, 5, 2, 4, 6));
    EXPECT_THAT(six(ColumnsFromRight), ElementsAre(5, 3, 1, 6, 4, 2));
    // An order meant for two pages has no effect on a grid of six, which falls back to rows from
    // the left.
    EXPECT_THAT(six(FirstRight), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(Numbers({.pagesPerSheet = PageGrid::OneByTwo, .pageOrder = FirstBottom}), ElementsAre(2, 1));
    // A colour sample repeats page 1 in all nine cells.
    EXPECT_THAT(Numbers({.colourSample = true}), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1));
}

TEST(PageNumbers, RunThroughBothHalvesOfABooklet) {
    PaperDescription booklet = {.booklet = BookletKind::Grids,
                                .secondHalf = true,
                                .pagesPerSheet = PageGrid::TwoByTwo,
                                .pageOrder = CellOrder::ColumnsFromLeft};
    // Each half holds four cells. As the description starts in the second half, pages 1 to 4 stand
    // there, at the end of the list, and pages 5 to 8 come first.
    EXPECT_THAT(Numbers(booklet), ElementsAre(5, 7, 6, 8, 1, 3, 2, 4));

    booklet.pagesPerSheet = PageGrid::FourByFour;
    booklet.pageOrder = CellOrder::FirstLeft;
    // Sixteen cells in each half bring the last one to page 32.
    EXPECT_EQ(Numbers(booklet).back(), 32);
    booklet.pagesPerSheet = PageGrid::Single;
    // A booklet of grids with a single page per sheet has no cells to number.
    EXPECT_THAT(Numbers(booklet), ElementsAre());
}

TEST(PageLayouts, PlaceThePages) {
    const auto pages = [](const PaperDescription& description, const PixelRect& sheet) {
        return LayoutPages(description, sheet, PageFit::Pages);
    };
    // The page keeps 8 pixels from the left and top of the sheet and 7 from the right and bottom.
    EXPECT_THAT(pages({}, kTall), ElementsAre(PixelRect{52, 35, 76, 110}));
    // The page shrinks by the paper scale and then by the percentage: 76 × 100 / 141 is 53, half
    // of it 26. The height follows the same 141, not 150: 110 becomes 78 and then 39. Centring
    // gives 52 + 38 - 13 = 77 and 35 + 55 - 19 = 71.
    EXPECT_THAT(pages({.scaleX = 141, .scaleY = 150, .scalingPercent = 50, .centred = true}, kTall),
                ElementsAre(PixelRect{77, 71, 26, 39}));
    // A page scaled past any sheet is drawn no larger than the largest, and one scaled below nothing not at all.
    EXPECT_THAT(pages({.scaleX = 0, .scaleY = 0, .scalingPercent = INT16_MAX}, kTall),
                ElementsAre(PixelRect{52, 35, 4000, 4000}));
    EXPECT_THAT(pages({.scalingPercent = INT16_MIN}, kTall), ElementsAre(PixelRect{52, 35, 0, 0}));
    EXPECT_THAT(pages({.pagesPerSheet = PageGrid::TwoByOne}, kWide),
                ElementsAre(PixelRect{34, 54, 53, 72}, PixelRect{92, 54, 53, 72}));
    EXPECT_THAT(pages({.booklet = BookletKind::SideBySide}, kWide),
                ElementsAre(PixelRect{35, 58, 48, 65}, PixelRect{97, 58, 48, 65}));
    // Only one half carries a page: the right one starts near 89 across, the lower one near 89
    // down.
    EXPECT_THAT(pages({.twoSidedDisplay = TwoSidedDisplay::RightOnly}, kWide), ElementsAre(PixelRect{100, 59, 46, 63}));
    EXPECT_THAT(pages({.twoSidedDisplay = TwoSidedDisplay::LowerOnly}, kTall), ElementsAre(PixelRect{58, 101, 64, 47}));
}

TEST(PageLayouts, KeepEveryCellOnTheSheetAndApart) {
    for (int grid = 1; grid <= ToRaw(PageGrid::FourByFour); ++grid) {
        for (const BookletKind booklet : {BookletKind::None, BookletKind::Grids}) {
            for (const PixelRect& sheet : {kTall, kWide}) {
                SCOPED_TRACE(grid);
                const auto cells = LayoutPages({.booklet = booklet, .pagesPerSheet = static_cast<PageGrid>(grid)},
                                               sheet, PageFit::Pages);
                // Starts as the whole sheet and loses each cell in turn. A cell that leaves the
                // sheet or overlaps an earlier one then has a part outside what is left, and the
                // difference is not empty. Region edges on the right and bottom are exclusive, so
                // cells that merely touch are fine.
                const UniqueRegion free(CreateRectRgn(sheet.x, sheet.y, sheet.Right(), sheet.Bottom()));
                for (const PixelRect& cell : cells) {
                    const UniqueRegion taken(CreateRectRgn(cell.x, cell.y, cell.Right(), cell.Bottom()));
                    // CombineRgn needs an existing region to write its result into, hence the
                    // empty one.
                    const UniqueRegion outside(CreateRectRgn(0, 0, 0, 0));
                    EXPECT_EQ(CombineRgn(outside.Get(), taken.Get(), free.Get(), RGN_DIFF), NULLREGION);
                    CombineRgn(free.Get(), free.Get(), taken.Get(), RGN_DIFF);
                }
            }
        }
    }
}

TEST_F(Drawing, StaplesStandWhereTheyAreNamed) {
    using enum StapleMark;
    // The third of the sheet, across and down, in which the middle of the marks lies.
    for (const auto [mark, column, row] : {std::tuple{TopLeft, 0, 0},
                                           {Top, 1, 0},
                                           {TopRight, 2, 0},
                                           {Left, 0, 1},
                                           {Right, 2, 1},
                                           {BottomLeft, 0, 2},
                                           {Bottom, 1, 2},
                                           {BottomRight, 2, 2}}) {
        const PixelRect red = Draw({.sheet = kTall, .staple = mark})->BoundsOf(kRed);
        // Maps the middle of the marks to 0, 1 or 2. A middle at 130 gives (130 - 44) × 3 / 91 =
        // 2, the right third. The unary plus makes the failure message print a number even where
        // the raw type is a character.
        EXPECT_EQ((red.x + red.width / 2 - kTall.x) * 3 / kTall.width, column) << +ToRaw(mark);
        EXPECT_EQ((red.y + red.height / 2 - kTall.y) * 3 / kTall.height, row) << +ToRaw(mark);
    }
    // A value outside the named marks draws no staple.
    EXPECT_FALSE(Draw({.sheet = kTall, .staple = static_cast<StapleMark>(9)})->Shows(kRed));
    // The saddle staple lies on the fold, two pixels wide around 89: upright between pages side by
    // side, level between stacked ones.
    EXPECT_EQ(Draw({.sheet = kWide, .booklet = BookletKind::SideBySide, .saddleStaple = true})->BoundsOf(kRed),
              (PixelRect{88, 70, 2, 37}));
    EXPECT_EQ(Draw({.sheet = kTall, .booklet = BookletKind::Stacked, .saddleStaple = true})->BoundsOf(kRed),
              (PixelRect{70, 88, 37, 2}));
}

TEST(PunchHoles, AreSpreadAlongTheEdge) {
    // Returns where the holes sit along a bottom edge, for holes of 10 by 10. The places are
    // centres, as two holes on 120 pixels show: 48 and 72 lie evenly about 60. Their distance from
    // the edge is the same for every kind and length.
    const auto along = [](int length, HoleCount kind) {
        std::vector<int> places;
        for (const POINT hole : PlacePunchHoles({0, 0, length, 50}, SheetEdge::Bottom, kind, {10, 10})) {
            EXPECT_EQ(hole.y, 44);
            places.push_back(hole.x);
        }
        return places;
    };
    EXPECT_THAT(along(120, HoleCount::TwoHoles), ElementsAre(48, 72));
    EXPECT_THAT(along(120, HoleCount::ThreeHoles), ElementsAre(20, 60, 100));
    EXPECT_THAT(along(120, HoleCount::FourHoles), ElementsAre(21, 47, 73, 99));
    // The number of holes follows from the length: eight on 100 pixels, one on 30, and none on 10,
    // which is no longer than the hole itself.
    EXPECT_THAT(along(100, HoleCount::AsManyAsFit), ElementsAre(6, 18, 31, 43, 56, 68, 81, 94));
    EXPECT_THAT(along(30, HoleCount::AsManyAsFit), ElementsAre(15));
    EXPECT_THAT(along(10, HoleCount::AsManyAsFit), ElementsAre());
}

TEST_F(Drawing, ATurnedEdgeUncoversTheWorkAreaAndShowsTheBack) {
    // Each point lies 7 or 8 pixels inside the untouched sheet, at the edge that turns. Finding
    // the work area there proves that the strip was uncovered instead of merely painted over.
    for (const auto [edge, x, y] : {std::tuple{SheetEdge::Top, 90, 35},
                                    {SheetEdge::Left, 52, 90},
                                    {SheetEdge::Bottom, 90, 145},
                                    {SheetEdge::Right, 128, 90}}) {
        PaperDescription description = {.sheet = kTall, .turnEdge = edge, .turnSize = kTurnedStripDepth};
        const auto blankBack = Draw(description);
        EXPECT_EQ(blankBack->At(x, y), kWorkArea) << +ToRaw(edge);
        // Compares whole pictures, since it only matters that the pages on the back change
        // something.
        description.turnBackPages = true;
        EXPECT_FALSE(Draw(description)->Pixels() == blankBack->Pixels()) << +ToRaw(edge);
    }

    CmPvPaperDrawingSet set(nullptr);
    set.description.sheet = kTall;
    // Without a turned edge there is no flap, so the result is empty.
    EXPECT_FALSE(set.ComputeTurnFlap(Context()));
    set.description.turnEdge = SheetEdge::Right;
    // Turning the right edge narrows the sheet by the width of the curl and one more pixel.
    EXPECT_THAT(set.ComputeTurnFlap(Context()),
                testing::Optional(
                    testing::Field(&CmPvPaperDrawingSet::TurnFlap::sheet,
                                   testing::Field(&PixelRect::width, kTall.width - GetCurlSize(Context()).cx - 1))));
}

TEST_F(Drawing, PageNumbersStayClearOfTheTurnedStrip) {
    PaperDescription description = {.sheet = kWide, .pagesPerSheet = PageGrid::TwoByOne, .turnSize = kTurnedStripDepth};
    // The height without a turned edge serves as the measure. It must not be zero, or the
    // comparisons below would hold for numbers that were never drawn.
    const int height = Draw(description)->BoundsOf(kNavy).height;
    ASSERT_GT(height, 0);
    for (const SheetEdge edge : {SheetEdge::Top, SheetEdge::Left, SheetEdge::Bottom, SheetEdge::Right}) {
        description.turnEdge = edge;
        const PixelRect numbers = Draw(description)->BoundsOf(kNavy);
        // A number cut off or shrunk by the strip would lose height. The width checks that the
        // numbers of both pages are still there, since one alone would span far less.
        EXPECT_EQ(numbers.height, height) << +ToRaw(edge);
        EXPECT_GT(numbers.width, 30) << +ToRaw(edge);
    }
}

TEST_F(Drawing, PageNumbersGrowWithTheDialogsFont) {
    const PaperDescription description = {.sheet = kWide, .pagesPerSheet = PageGrid::TwoByOne};
    // The font is set on this window only, while drawing is given its child. The numbers can
    // therefore grow only if the drawing looks up the parent's font.
    const UniqueWindow dialog(
        CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    const UniqueWindow preview(
        CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 10, 10, dialog.Get(), nullptr, nullptr, nullptr));
    const auto numberHeight = [&](int fontHeight) {
        LOGFONTW logFont = GetWindowLogFont(nullptr);
        logFont.lfHeight = fontHeight;
        const UniqueFont font(CreateFontIndirectW(&logFont));
        SendMessageW(dialog.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        return Draw(description, preview.Get())->BoundsOf(kNavy).height;
    };
    const int standard = numberHeight(-11);
    // A height of -11 gives the same numbers as drawing without any window.
    EXPECT_EQ(standard, Draw(description)->BoundsOf(kNavy).height);
    // The font grows by about half, from 11 to 17. Asking for more than a quarter leaves room for
    // rounding to whole pixels.
    EXPECT_GT(numberHeight(-17), standard * 5 / 4);
}

// What is centred in the picture is fitted by this reach, so it must be all that the drawing adds around the sheet.
TEST_F(Drawing, ASpreadDrawsNoFurtherThanItsReach) {
    constexpr int kShadow = 2;  // below and right of any sheet, which the picture leaves room for
    for (int i = 0; i <= 6; ++i) {
        const auto display = static_cast<TwoSidedDisplay>(i);
        const SheetReach reach = GetSpreadReach(display);
        // The bounds expected: the sheet extended by its reach on all four sides.
        const RECT grown = {kTall.x - reach.left, kTall.y - reach.top, kTall.Right() + reach.right,
                            kTall.Bottom() + reach.bottom};
        const RECT drawn = Draw({.sheet = kTall, .twoSidedDisplay = display})
                               ->BoundsWhere([](COLORREF pixel) { return pixel != kWorkArea; })
                               .Corners();
        EXPECT_EQ(std::pair(drawn.left, drawn.top), std::pair(grown.left, grown.top)) << i;
        // The shadow may add up to two pixels here and below, but nothing may be drawn past the
        // reach at the left or top.
        EXPECT_TRUE(drawn.right >= grown.right && drawn.right <= grown.right + kShadow) << i;
        EXPECT_TRUE(drawn.bottom >= grown.bottom && drawn.bottom <= grown.bottom + kShadow) << i;
    }
}

TEST_F(Drawing, EveryKindOfBorderSpreadAndPosterLooksDifferent) {
    std::set<std::vector<COLORREF>> pictures;
    const auto isNew = [&](const PaperDescription& description) {
        // Inserting fails when the same pixels are already in the set, so each picture is compared
        // with all earlier ones, across the kinds too.
        return pictures.insert(Draw(description)->Pixels()).second;
    };
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(isNew({.sheet = kTall, .border = static_cast<BorderKind>(i)})) << i;
    // These loops start at 1 because their zero value leaves the sheet plain, and that picture
    // came in with the first border.
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(isNew({.sheet = kTall, .twoSidedDisplay = static_cast<TwoSidedDisplay>(i)})) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(isNew({.sheet = kTall, .poster = static_cast<PosterTiles>(i)})) << i;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(isNew({.sheet = kTall, .bindingEdge = static_cast<BindingEdge>(i), .bindingWidth = 3})) << i;
        EXPECT_TRUE(isNew({.sheet = kTall, .punchEdge = static_cast<SheetEdge>(i)})) << i;
    }
}

TEST(PageBorders, MarkOnlyTheOuterCornersOfAGrid) {
    // Reports the corners in the order top left, top right, bottom left, bottom right. The cell
    // covers 10 to 29, so the marks are looked for just outside it, at 7 and 32.
    const auto corners = [](int index) {
        const Canvas canvas;
        const PixelRect cell = {10, 10, 20, 20};
        DrawPageFrame(canvas.Dc(), cell, cell, index, BorderKind::CornerMarks, PageGrid::ThreeByThree, false);
        return std::vector{canvas.At(7, 7) == kGrey, canvas.At(32, 7) == kGrey, canvas.At(7, 32) == kGrey,
                           canvas.At(32, 32) == kGrey};
    };
    // Cells count by rows. Cell 0 lacks only the corner that points into the grid, cell 4 in the
    // middle has none, and cells 5 and 7 have the two on their outer side.
    EXPECT_THAT(corners(0), ElementsAre(true, true, true, false));
    EXPECT_THAT(corners(4), ElementsAre(false, false, false, false));
    EXPECT_THAT(corners(5), ElementsAre(false, true, false, true));
    EXPECT_THAT(corners(7), ElementsAre(false, false, true, true));
}

TEST_F(Drawing, ThePictureOnThePageShowsRotationMirroringAndColour) {
    // In which half of the sheet the picture is: at the right, at the bottom.
    const auto place = [&](PaperDescription description) {
        description.sheet = kTall;
        // Without colour the blue looked for on the next line would be drawn as grey.
        description.colour = true;
        const PixelRect picture = Draw(description)->BoundsOf(RGB(111, 111, 255));
        return std::pair{picture.x > kTall.x + kTall.width / 2, picture.y > kTall.y + kTall.height / 2};
    };
    EXPECT_EQ(place({}), std::pair(false, false));
    EXPECT_EQ(place({.pageRotation = PageRotation::HeadLeft}), std::pair(false, true));
    EXPECT_EQ(place({.pageRotation = PageRotation::HeadBottom}), std::pair(true, true));
    EXPECT_EQ(place({.pageRotation = PageRotation::HeadRight}), std::pair(true, false));
    EXPECT_EQ(place({.mirror = Mirror::LeftRight}), std::pair(true, false));
    // The swap moves the picture to the opposite corner: mirrored alone it is at the top right,
    // with the swap at the bottom left. Unmirrored it goes from top left to bottom right.
    EXPECT_EQ(place({.mirror = Mirror::LeftRight, .mirrorSwap = true}), std::pair(false, true));
    EXPECT_EQ(place({.mirrorSwap = true}), std::pair(true, true));

    for (PaperDescription description :
         {PaperDescription{}, {.poster = PosterTiles::TwoByTwo}, {.colourSample = true}}) {
        description.sheet = kTall;
        description.watermark = RedWatermark();
        // Colour is off in these descriptions, so even a red watermark has to come out grey.
        EXPECT_EQ(Draw(description)->BoundsWhere(IsTinted), PixelRect{});
    }
}

TEST(SamplePicture, HasShapesOnAPaletteDisplay) {
    // Reports 8 bits per pixel and 1 for every other index, which makes the display look like one
    // with a palette.
    const test::ImportHook depth(nullptr, "GetDeviceCaps", +[](HDC, int index) { return index == BITSPIXEL ? 8 : 1; });
    const Canvas canvas;
    DrawPicture(canvas.Dc(), {0, 0, 40, 40}, PageRotation::HeadTop, true, true);
    for (const COLORREF ink : {colours::kYellow, kOlive, kRed, kDarkGreen, colours::kCyan})
        EXPECT_TRUE(canvas.Shows(ink)) << ink;
}

TEST_F(Drawing, AWatermarkIsCentredOnItsPlaceAndFramed) {
    PaperDescription description = {.sheet = kTall, .colour = true, .watermark = RedWatermark()};
    const auto ink = [&] { return Draw<CmWtmkPvPaperDrawingSet>(description)->BoundsOf(kRed); };
    // Both offsets are percentages from the middle of the page, x to the right and y upwards: 50 +
    // 10 = 60 and 50 - 25 = 25. On the page of 76 × 110 at 52, 35 the text is thus centred on 97,
    // 62.
    description.watermark->x = 10;
    description.watermark->y = 25;
    const PixelRect text = ink();
    // In whole pixels, two from the middle of the place at most.
    EXPECT_LE(std::abs((text.x + text.width / 2) - (52 + 76 * 60 / 100)), 2);
    EXPECT_LE(std::abs((text.y + text.height / 2) - (35 + 110 * 25 / 100)), 2);

    description.watermark->frame = WatermarkFrame::Box;
    EXPECT_GT(ink().height, text.height + 4);
    description.watermark->frame = WatermarkFrame::Circle;
    // Only a circle is as high as it is wide; the text alone and its box follow the shape of the
    // letters.
    EXPECT_NEAR(ink().height, ink().width, 1);

    description.watermark->frame = WatermarkFrame::None;
    description.watermark->paperScale = 0;
    // A scale of zero must not make the text vanish: it draws the same ink as the default.
    EXPECT_EQ(ink(), text);
    description.watermark->font.lfEscapement = 900;
    // At 900 tenths of a degree the text stands upright, so its former width becomes its height.
    EXPECT_NEAR(ink().height, text.width, 2);
}

TEST_F(Drawing, AWatermarkForTheFirstPageGoesWithThatPage) {
    PaperDescription description = {.sheet = kWide,
                                    .colour = true,
                                    .watermark = RedWatermark(),
                                    .pagesPerSheet = PageGrid::TwoByOne,
                                    .pageOrder = CellOrder::FirstRight};
    description.watermark->y = -30;
    // The fold between the two pages is near 89. With FirstRight page 1 lies to the right of it,
    // so the ink must move there entirely once the watermark is for the first page only.
    EXPECT_LT(Draw(description)->BoundsOf(kRed).x, 89);
    description.watermark->firstPageOnly = true;
    EXPECT_GT(Draw(description)->BoundsOf(kRed).x, 89);

    const auto mixed = Draw<PCPvMixedPaperDrawingSet>(description);
    // The mixed set draws neither the watermark nor the page numbers from the same description.
    EXPECT_FALSE(mixed->Shows(kRed) || mixed->Shows(kNavy));
}

TEST(WatermarkAngles, TurnWithThePage) {
    const auto angles = [](const WatermarkDrawRecord& watermark) {
        std::vector<int> all;
        all.reserve(4);
        for (int i = 0; i < 4; ++i)
            all.push_back(GetWatermarkEscapement(watermark, {0, 0, 76, 110}, static_cast<PageRotation>(i)));
        return all;
    };
    // The diagonal of that page rises at 55 degrees, hence 550. Turned pages use the same diagonal
    // from another side, so the second angle is 1800 - 550 = 1250, not 550 + 900.
    EXPECT_THAT(angles({.angleMode = WatermarkAngleMode::RisingDiagonal}), ElementsAre(550, 1250, -1250, -550));
    EXPECT_THAT(angles({.angleMode = WatermarkAngleMode::FallingDiagonal}), ElementsAre(-550, 550, 1250, -1250));
    // A fixed angle gains 900 with each rotation and is kept within half a turn either way: 3300
    // becomes -300, then 600 and 1500, and 2400 becomes -1200.
    EXPECT_THAT(angles({.font = {.lfEscapement = 3300}}), ElementsAre(-300, 600, 1500, -1200));
}

}  // namespace
}  // namespace vms
