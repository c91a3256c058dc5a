/*
 * Describes and paints envelopes and postcards: a sheet with screened pages, postage stamps,
 * division lines and, for some two-sided jobs, an edge turned over to show the reverse.
 * DescribeSpecialSheet reduces the settings to a SpecialSheet, and DrawSpecialSheet paints from
 * that alone, without looking at the settings again. The painting runs from back to front, with
 * nested clips that keep the front's pages and stamps off the turned strip.
 */
#include "preview/printer/special_paper.h"

#include "context/driver_context.h"
#include "context/orientation.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/paper_tools.h"
#include "preview/printer/sheet_rules.h"
#include "preview/sheet/describe_paper.h"
#include "resources/device_preview/ids.h"

namespace vms {
namespace {

constexpr PaperId kFourCards = PaperId::QuadrupleJapanesePostcard;

/// What is left of a sheet whose edge is turned back.
struct Front {
    PixelRect sheet;
    PixelRect visible;  ///< the part that the strip does not cover
};

// The sheet gives up 24 pixels to the turned edge, and the strip covers still more of what
// remains. With the right edge turned, a sheet 200 wide keeps 176 pixels, of which 159 stay
// visible. With no edge turned both parts are the whole sheet.
Front FrontOf(const PixelRect& whole, SheetEdge turned) {
    const auto [x, y, width, height] = whole;
    switch (turned) {
        case SheetEdge::Top: return {{x, y + 24, width, height - 24}, {x, y + 41, width, height - 39}};
        case SheetEdge::Left: return {{x + 24, y, width - 24, height}, {x + 43, y, width - 43, height}};
        case SheetEdge::Bottom: return {{x, y, width, height - 24}, {x, y, width, height - 41}};
        case SheetEdge::Right: return {{x, y, width - 24, height}, {x, y, width - 41, height}};
        default: return {whole, whole};
    }
}

PixelRect SinglePageOn(const PixelRect& sheet) {
    // The margin is 8 pixels at the left and top and 7 at the right and bottom: on a sheet 100
    // wide the page runs from 8 to 93.
    return {sheet.x + 8, sheet.y + 8, sheet.width - 15, sheet.height - 15};
}

std::vector<PixelRect> LayoutFront(const PixelRect& sheet, GridShape grid) {
    // A grid without cells stands for a single page and must not reach LayoutGrid.
    return grid.Cells() == 0 ? std::vector{SinglePageOn(sheet)} : LayoutGrid(sheet, grid);
}

/// Its rows stand further apart than those of the front.
std::vector<PixelRect> LayoutBack(const PixelRect& sheet, GridShape grid) {
    // Columns and widths are taken over from the front; only the vertical position and height are
    // worked out anew.
    std::vector<PixelRect> cells = LayoutFront(sheet, grid);
    if (grid.Cells() == 0) return cells;
    const int gap = grid.Cells() >= 8 ? 8 : 10;
    // The 14 pixels are the margins above and below. Two rows on a sheet 200 high with a gap of 10
    // are 88 high each and start at 7 and 105, so the last ends at 193.
    const int height = (sheet.height - (grid.rows - 1) * gap - 14) / grid.rows;
    for (int i = 0; i < grid.Cells(); ++i) {
        // The division comes first and gives the row number, so the cells must be listed row by
        // row.
        cells[i].y = sheet.y + 7 + i / grid.columns * (height + gap);
        cells[i].height = height;
    }
    return cells;
}

/// A checkerboard of two pixels by two.
constexpr PatternBits MakeDotScreen() {
    constexpr std::size_t kBytesPerTwoRows = 8;
    PatternBits bits{};
    // 0x33 is 00110011 and 0xCC is its inverse, so the dots shift by two pixels after every two
    // rows.
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = i / kBytesPerTwoRows % 2 == 0 ? 0x33 : 0xCC;
    return bits;
}

void DrawScreenedPages(HDC dc, const std::vector<PixelRect>& pages, const PixelRect& clip) {
    const UniqueBrush screen = CmDrawTools::CreateBitsBrush(MakeDotScreen());
    const UniquePen outline(CreatePen(PS_SOLID, 0, colours::kScreenGrey));
    // Without its tools the sheet is simply left without pages.
    if (!screen || !outline) return;

    // Declared after the brush and the pen, so its scope ends before they are destroyed. GDI does
    // not delete an object properly while it is still selected into a device context.
    const ScopedClip state(dc, clip.Corners());
    SelectObject(dc, screen.Get());
    SelectObject(dc, outline.Get());
    // A monochrome pattern brush takes its two colours from the text and background colours of the
    // device context, so both must be set before the rectangles are filled.
    SetTextColor(dc, colours::kScreenGrey);
    SetBkColor(dc, colours::kWhite);
    for (const PixelRect& page : pages) Rectangle(dc, page.x, page.y, page.Right(), page.Bottom());
}

void DrawStamps(DriverContext& context, HDC dc, PaperId paper, const PixelRect& sheet) {
    const UniqueBitmap stamp(
        context.Resources().LoadResourceBitmap(paper == kFourCards ? IDB_SMALL_POSTAGE_STAMP : IDB_POSTAGE_STAMP));
    const UniqueDc source(CreateCompatibleDC(dc));
    BITMAP size{};
    // GetObjectW returns 0 for a null handle, so this also covers a stamp that could not be
    // loaded.
    if (!source || GetObjectW(stamp.Get(), sizeof size, &size) == 0) return;

    const ScopedSelect selection(source.Get(), stamp.Get());
    const auto stampAt = [&](int x, int y) {
        // With SRCAND the white parts of the stamp leave the sheet as it is, so no mask is needed.
        BitBlt(dc, sheet.x + x, sheet.y + y, size.bmWidth, size.bmHeight, source.Get(), 0, 0, SRCAND);
    };
    if (paper != kFourCards) return stampAt(5, 5);
    // One stamp for each quarter: on a sheet 200 wide they start 4 and 104 pixels from the left.
    for (const int x : {0, sheet.width / 2}) {
        for (const int y : {0, sheet.height / 2}) stampAt(x + 4, y + 4);
    }
}

void DrawDivision(HDC dc, const PixelRect& sheet, LineDirection direction) {
    if (direction == LineDirection::Vertical) {
        CmDrawTools::DrawPatternLine(dc, {sheet.x + sheet.width / 2, sheet.y}, sheet.height, LineStyle::Dot, direction);
    } else {
        CmDrawTools::DrawPatternLine(dc, {sheet.x, sheet.y + sheet.height / 2}, sheet.width, LineStyle::Dot, direction);
    }
}

void DrawQuarters(HDC dc, const PixelRect& sheet) {
    DrawDivision(dc, sheet, LineDirection::Vertical);
    DrawDivision(dc, sheet, LineDirection::Horizontal);
}

void DrawReverseSide(DriverContext& context, HDC dc, const SpecialSheet& special) {
    // This has to come first, because it yields the origin of the reverse side and the area of the
    // strip that everything below relies on.
    const TurnGeometry turn =
        CmDrawPaperTools::DrawTurnedSheet(context, dc, special.sheet, special.turnEdge, kTurnedStripDepth);
    // The reverse has the full size of the sheet and is laid out as a whole; the clip then lets
    // only the strip's part of it through.
    const PixelRect back = {turn.backOrigin.x, turn.backOrigin.y, special.sheet.width, special.sheet.height};
    const int spacing = special.grid.Cells() >= 9 ? 2 : 3;

    const ScopedClip clip(dc, turn.interior);
    for (const PixelRect& page : LayoutBack(back, special.grid)) {
        CmDrawPaperTools::DrawTextPage(dc, page, PageRotation::HeadTop, special.colour, spacing);
    }
    // There is no test of `divided` here, because DescribeSpecialSheet turns an edge only for a
    // sheet of four cards that is not a booklet.
    DrawQuarters(dc, back);
}

void DrawFoldLine(HDC dc, const PixelRect& sheet, bool across) {
    if (across) {
        CmDrawTools::DrawRow(dc, sheet.y + sheet.height / 2, sheet.x + 2, sheet.Right() + 2, colours::kMidGrey);
    } else {
        CmDrawTools::DrawColumn(dc, sheet.x + sheet.width / 2, sheet.y + 2, sheet.Bottom() + 2, colours::kMidGrey);
    }
}

}  // namespace

bool IsSpecialPaper(PaperId paper) {
    using enum PaperId;
    return IsOneOf(paper, {EnvelopeC6, JapanesePostcard, JapaneseEnvelopeKaku2, JapaneseEnvelopeChou3,
                           DoubleJapanesePostcardRotated, JapaneseEnvelopeYou4, JapaneseEnvelopeYou2, kFourCards,
                           JapaneseEnvelopeYou0});
}

SpecialSheet DescribeSpecialSheet(const FullDevmode& settings, const PixelRect& sheet) {
    const bool booklet = settings.job.pageLayout == PageLayout::Booklet;
    const bool twoSided = settings.pub.dmDuplex != DMDUP_SIMPLEX && settings.job.printFlags.Has(PrintFlag::TwoSided);

    SpecialSheet special{.paper = settings.job.outputSize.code, .sheet = sheet, .divided = !booklet};
    special.landscape = OrientationOfNupSheet(settings) == DMORIENT_LANDSCAPE;
    special.colour = settings.job.colourMode != ColourMode::Mono;
    if (settings.job.pageLayout == PageLayout::Nup) {
        // The grid follows the sheet, which a long envelope does not turn.
        special.grid = ShapeOf(PageGridOf(settings.layout.nupPages, sheet.width > sheet.height));
        // A job with several pages per sheet keeps at least one cell, so its page is placed by
        // LayoutGrid and not as a single page.
        if (special.grid.Cells() == 0) special.grid = {1, 1};
    }
    // A one-sided booklet gets neither a booklet kind nor a turned edge and is drawn as a flat
    // sheet.
    if (twoSided && booklet) {
        special.booklet = special.landscape ? BookletKind::Stacked : BookletKind::SideBySide;
        special.saddleStaple = settings.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    } else if (twoSided && special.paper == kFourCards && !IsPerfectBound(settings)) {
        // The edge opposite the binding is the free one. An upright sheet bound at the left turns
        // its right edge.
        special.turnEdge = OppositeEdge(BindingEdgeOf(settings.layout.bindingLocation, !special.landscape));
    }
    return special;
}

void DrawSpecialSheet(DriverContext& context, HDC dc, const SpecialSheet& special,
                      const PreviewLayoutMetrics& metrics) {
    const PixelRect& sheet = special.sheet;
    const Front front = FrontOf(sheet, special.turnEdge);
    const ScopedClip paperArea(dc, {0, 0, metrics.paperAreaWidth, metrics.paperAreaHeight});

    CmDrawPaperTools::DrawSheet(dc, front.sheet);
    // The pages are laid out on the whole sheet and clipped to what is left of it, so a turned
    // edge cuts them off instead of squeezing them.
    DrawScreenedPages(dc, LayoutFront(sheet, special.grid), front.sheet);
    if (special.booklet != BookletKind::None) {
        CmDrawPaperTools::DrawBooklet(context, dc, sheet, special.booklet, special.saddleStaple, metrics);
        // A landscape booklet is stacked, so its fold runs across the sheet.
        DrawFoldLine(dc, sheet, special.landscape);
    }
    // Painted after the front, since the strip lies on top of it.
    if (special.turnEdge != SheetEdge::None) DrawReverseSide(context, dc, special);

    // Stamps and division lines are placed by the whole sheet, and this clip keeps them off the
    // strip.
    const ScopedClip uncovered(dc, front.visible.Corners());
    DrawStamps(context, dc, special.paper, sheet);
    if (special.paper == PaperId::DoubleJapanesePostcardRotated) {
        DrawDivision(dc, sheet, special.landscape ? LineDirection::Vertical : LineDirection::Horizontal);
    } else if (special.paper == kFourCards && special.divided) {
        DrawQuarters(dc, sheet);
    }
}

}  // namespace vms
