// The paper itself: the sheet, its folds and tiles, and the strip that is turned back.
#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/paper_tools.h"
#include "resources/preview/ids.h"

namespace vms::CmDrawPaperTools {
namespace {

using namespace colours;
using namespace CmDrawTools;

void DrawShadedEdges(HDC dc, const PixelRect& sheet) {
    DrawColumn(dc, sheet.Right(), sheet.y, sheet.Bottom() + 1, kDarkGrey);
    DrawRow(dc, sheet.Bottom(), sheet.x, sheet.Right(), kDarkGrey);
    DrawColumn(dc, sheet.Right() + 1, sheet.y + 1, sheet.Bottom() + 2, kSlate);
    DrawRow(dc, sheet.Bottom() + 1, sheet.x + 1, sheet.Right() + 1, kSlate);
}

void DrawPaper(HDC dc, const PixelRect& sheet, COLORREF face, COLORREF litEdge) {
    Fill(dc, sheet, face);
    DrawRow(dc, sheet.y, sheet.x, sheet.Right(), litEdge);
    DrawColumn(dc, sheet.x, sheet.y, sheet.Bottom(), litEdge);
    DrawShadedEdges(dc, sheet);
}

// Exchanges the axes for marks that come upright and lying, so that each is written once, upright.
struct Axes {
    bool exchanged;

    PixelRect operator()(const PixelRect& area) const {
        return exchanged ? PixelRect{area.y, area.x, area.height, area.width} : area;
    }
    POINT operator()(int x, int y) const { return exchanged ? POINT{y, x} : POINT{x, y}; }
};

// A bound book's spread, told upright (its spine runs down) and turned by Axes when it is stacked.
// The front sheet grows across the spine to make room for it; a stacked one starts a pixel sooner.
constexpr int kSpineRoom = 5;
constexpr int kSpineRoomBefore = 2;
constexpr int kStackedSpineRoomBefore = 3;
// The back sheet shows beyond both ends of the widened front sheet and below it.
constexpr int kBackSheetBefore = 5;
constexpr int kBackSheetLonger = 11;
constexpr int kBackSheetDrop = 4;
// The arrows at the foot of the spine hang below the sheet, in IDB_SPINE_BOTTOM of this size (IDB_SPINE_RIGHT when
// stacked).
constexpr int kSpineFootBefore = 10;
constexpr SIZE kSpineFootSize = {23, 15};

bool HasBackSheet(TwoSidedDisplay display) {
    return IsSideBySide(display) || IsStacked(display);
}

PixelRect BackSheetOf(const PixelRect& widened, TwoSidedDisplay display) {
    const Axes axes{IsStacked(display)};
    const PixelRect spread = axes(widened);
    return axes(
        {spread.x - kBackSheetBefore, spread.y + kBackSheetDrop, spread.width + kBackSheetLonger, spread.height});
}

PixelRect SpineFootOf(const PixelRect& widened, TwoSidedDisplay display) {
    const Axes axes{IsStacked(display)};
    const PixelRect spread = axes(widened);
    const int centre = spread.x + spread.width / 2;
    return axes({centre - kSpineFootBefore, spread.Bottom(), kSpineFootSize.cx, kSpineFootSize.cy});
}

// The bitmap gives a piece of the sheet's outline another shape, so what was there has to go.
void ReplaceOutline(DriverContext& context, HDC dc, const PixelRect& area, UINT bitmapId,
                    const PreviewLayoutMetrics& metrics) {
    FillBackgroundInRect(dc, area, metrics);
    DrawMonoBitmap(context, dc, area.x, area.y, bitmapId);
}

// The two ends of a booklet's fold, of its near edge and of its far edge.
struct FoldBitmaps {
    UINT fold[2];
    UINT nearEdge[2];
    UINT farEdge[2];
};
constexpr FoldBitmaps kUprightFold = {{IDB_FOLD_UPRIGHT_TOP, IDB_FOLD_UPRIGHT_BOTTOM},
                                      {IDB_FOLD_UPRIGHT_TOP_LEFT, IDB_FOLD_UPRIGHT_BOTTOM_LEFT},
                                      {IDB_FOLD_UPRIGHT_TOP_RIGHT, IDB_FOLD_UPRIGHT_BOTTOM_RIGHT}};
constexpr FoldBitmaps kFoldAcross = {{IDB_FOLD_ACROSS_LEFT, IDB_FOLD_ACROSS_RIGHT},
                                     {IDB_FOLD_ACROSS_TOP_LEFT, IDB_FOLD_ACROSS_TOP_RIGHT},
                                     {IDB_FOLD_ACROSS_BOTTOM_LEFT, IDB_FOLD_ACROSS_BOTTOM_RIGHT}};

struct CurlBitmaps {
    SheetEdge edge;
    UINT corner;
    UINT end;
};
constexpr CurlBitmaps kCurls[] = {
    {SheetEdge::Top, IDB_CURL_TOP_CORNER, IDB_CURL_TOP_END},
    {SheetEdge::Left, IDB_CURL_LEFT_CORNER, IDB_CURL_LEFT_END},
    {SheetEdge::Bottom, IDB_CURL_BOTTOM_CORNER, IDB_CURL_BOTTOM_END},
    {SheetEdge::Right, IDB_CURL_RIGHT_CORNER, IDB_CURL_RIGHT_END},
};

}  // namespace

void DrawSheet(HDC dc, const PixelRect& sheet) {
    DrawPaper(dc, sheet, kWhite, kGrey);
}

PixelRect WidenedSheet(const PixelRect& sheet, TwoSidedDisplay display) {
    if (!HasBackSheet(display)) return sheet;
    const Axes axes{IsStacked(display)};
    const PixelRect spread = axes(sheet);
    const int before = axes.exchanged ? kStackedSpineRoomBefore : kSpineRoomBefore;
    return axes({spread.x - before, spread.y, spread.width + kSpineRoom, spread.height});
}

SheetReach GetSpreadReach(TwoSidedDisplay display) {
    if (!HasBackSheet(display)) return {};
    // Any sheet wider than the arrows at its foot.
    constexpr PixelRect kAnySheet = {0, 0, 100, 100};
    const PixelRect widened = WidenedSheet(kAnySheet, display);
    RECT drawn = widened.Corners();
    for (const PixelRect& part : {BackSheetOf(widened, display), SpineFootOf(widened, display)}) {
        const RECT corners = part.Corners();
        UnionRect(&drawn, &drawn, &corners);
    }
    return {.left = kAnySheet.x - drawn.left,
            .top = kAnySheet.y - drawn.top,
            .right = drawn.right - kAnySheet.Right(),
            .bottom = drawn.bottom - kAnySheet.Bottom()};
}

void DrawBackSheet(HDC dc, const PixelRect& sheet, TwoSidedDisplay display) {
    if (!HasBackSheet(display)) return;
    DrawPaper(dc, BackSheetOf(sheet, display), kNearWhite, kSilver);
}

void DrawFlipArrows(DriverContext& context, HDC dc, const PixelRect& sheet, TwoSidedDisplay display,
                    const PreviewLayoutMetrics& metrics) {
    if (!HasBackSheet(display)) return;
    const Axes axes{IsStacked(display)};
    const PixelRect spread = axes(sheet);
    const int centre = spread.x + spread.width / 2;

    const PixelRect head = {centre - 6, spread.y, 15, 10};
    ReplaceOutline(context, dc, axes(head), axes.exchanged ? IDB_SPINE_LEFT : IDB_SPINE_TOP, metrics);
    const auto drawSpine = [&](int offset, int width, COLORREF colour) {
        Fill(dc, axes({centre + offset, head.Bottom(), width, spread.height - 1}), colour);
    };
    drawSpine(-2, 1, kGrey);
    drawSpine(-1, 1, kSlate);
    drawSpine(0, 4, kLightGrey);
    drawSpine(4, 1, kGrey);
    const PixelRect foot = SpineFootOf(sheet, display);
    DrawMonoBitmap(context, dc, foot.x, foot.y, axes.exchanged ? IDB_SPINE_RIGHT : IDB_SPINE_BOTTOM);
}

void DrawBooklet(DriverContext& context, HDC dc, const PixelRect& sheet, BookletKind kind, bool saddleStaple,
                 const PreviewLayoutMetrics& metrics) {
    if (kind == BookletKind::None) return;
    const Axes axes{kind == BookletKind::Stacked || (kind == BookletKind::Grids && sheet.height >= sheet.width)};
    const PixelRect spread = axes(sheet);
    const int fold = spread.x + spread.width / 2;
    Fill(dc, axes({fold, spread.y, 1, spread.height}), kGrey);
    if (saddleStaple) {
        for (int third : {1, 2}) DrawStapleBar(dc, axes(fold, spread.y + third * spread.height / 3), !axes.exchanged);
    }

    const auto drawEnds = [&](int x, SIZE size, const UINT(&ends)[2]) {
        ReplaceOutline(context, dc, axes({x, spread.y, size.cx, size.cy}), ends[0], metrics);
        ReplaceOutline(context, dc, axes({x, spread.Bottom(), size.cx, size.cy}), ends[1], metrics);
    };
    const FoldBitmaps& bitmaps = axes.exchanged ? kFoldAcross : kUprightFold;
    const SIZE notch = GetBitmapSize(context, IDB_FOLD_UPRIGHT_TOP);
    const SIZE corner = GetBitmapSize(context, IDB_FOLD_UPRIGHT_TOP_LEFT);
    drawEnds(fold - (notch.cx - 1) / 2, notch, bitmaps.fold);
    drawEnds(spread.x, corner, bitmaps.nearEdge);
    drawEnds(spread.Right() - corner.cx + 2, corner, bitmaps.farEdge);
}

void DrawTileGrid(HDC dc, const PixelRect& sheet, PosterTiles tiles) {
    if (tiles == PosterTiles::None || tiles > PosterTiles::FourByFour) return;
    const int count = ToRaw(tiles) + 1;
    // The gaps come last, so that they stay open where they cross.
    struct Line {
        int offset;
        int overhang;
        COLORREF colour;
    };
    for (const Line line : {Line{-1, 1, kDarkGrey}, Line{1, 1, kGrey}, Line{0, 2, kWorkArea}}) {
        for (int k = 1; k < count; ++k) {
            DrawColumn(dc, sheet.x + k * sheet.width / count + line.offset, sheet.y, sheet.Bottom() + line.overhang,
                       line.colour);
            DrawRow(dc, sheet.y + k * sheet.height / count + line.offset, sheet.x, sheet.Right() + line.overhang,
                    line.colour);
        }
    }
}

SIZE GetCurlSize(DriverContext& context) {
    return GetBitmapSize(context, IDB_CURL_RIGHT_CORNER);
}

TurnGeometry ComputeTurnGeometry(SIZE curl, const PixelRect& sheet, SheetEdge edge, int depth) {
    // The strip is seen a little from the side, so it stands out beyond the sheet at its corner.
    const int lift = curl.cy - 2;
    const int left = sheet.x - lift;
    const int top = sheet.y - lift;
    TurnGeometry turn;
    switch (edge) {
        case SheetEdge::Top:
            turn.strip = {left, sheet.y + depth, sheet.width + 1, depth};
            turn.cornerCurl = {left, turn.strip.y};
            turn.backOrigin = {left, turn.strip.Bottom() - sheet.height};
            break;
        case SheetEdge::Left:
            turn.strip = {sheet.x + depth + 2, top, depth, sheet.height};
            turn.cornerCurl = {turn.strip.x, top};
            turn.backOrigin = {turn.strip.Right() - sheet.width, top};
            break;
        case SheetEdge::Bottom:
            turn.strip = {left, sheet.Bottom() - 2 * depth, sheet.width + 1, depth};
            turn.cornerCurl = {left, turn.strip.Bottom() - curl.cx + 2};
            turn.backOrigin = {left, turn.strip.y};
            break;
        case SheetEdge::Right:
            turn.strip = {sheet.Right() - 2 * depth, top, depth, sheet.height};
            turn.cornerCurl = {turn.strip.Right() - curl.cx + 2, top};
            turn.backOrigin = {turn.strip.x, top};
            break;
        default: return turn;
    }
    const bool lying = edge == SheetEdge::Top || edge == SheetEdge::Bottom;
    turn.endCurl = {turn.cornerCurl.x + (lying ? sheet.width : 0), turn.cornerCurl.y + (lying ? 0 : sheet.height)};
    turn.interior = {turn.strip.x + 3, turn.strip.y + (lying ? 3 : 2), turn.strip.Right() - 2, turn.strip.Bottom() - 2};
    return turn;
}

TurnGeometry DrawTurnedSheet(DriverContext& context, HDC dc, const PixelRect& sheet, SheetEdge edge, int depth) {
    const SIZE curl = GetCurlSize(context);
    const TurnGeometry turn = ComputeTurnGeometry(curl, sheet, edge, depth);
    for (const CurlBitmaps& bitmaps : kCurls) {
        if (bitmaps.edge != edge) continue;
        {
            const ScopedDcState state(dc);
            const POINT size = Axes{edge == SheetEdge::Top || edge == SheetEdge::Bottom}(curl.cx, curl.cy);
            for (const POINT at : {turn.cornerCurl, turn.endCurl}) {
                ExcludeClipRect(dc, at.x, at.y, at.x + size.x, at.y + size.y);
            }
            DrawSheet(dc, turn.strip);
        }
        DrawMonoBitmap(context, dc, turn.cornerCurl.x, turn.cornerCurl.y, bitmaps.corner);
        DrawMonoBitmap(context, dc, turn.endCurl.x, turn.endCurl.y, bitmaps.end);
    }
    return turn;
}

}  // namespace vms::CmDrawPaperTools
