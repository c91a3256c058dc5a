// The binding margin, staples and punched holes.
#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/paper_tools.h"
#include "resources/preview/ids.h"

namespace vms::CmDrawPaperTools {
namespace {

using namespace colours;
using namespace CmDrawTools;

// Distance in pixels from a sheet edge to the centre line of the bars that DrawStaplePair sets
// along it.
constexpr int kStapleInset = 4;
constexpr int kHoleInset = 6;
// Upper limit for AsManyAsFit, so a long edge gets nine holes spread wide instead of a closer row.
constexpr int kMostHoles = 9;

// `inward` has the signs that lead from the corner into the sheet.
void DrawStapleLines(HDC dc, POINT corner, POINT inward) {
    struct Line {
        POINT from;
        POINT to;
        COLORREF colour;
    };
    // Offsets from the corner, counted into the sheet. With `inward` {-1, 1} at the top right, the
    // first line runs from (right - 8, top + 1) to (right, top + 9), so one table serves all four
    // corners by mirroring.
    constexpr Line kLines[] = {{{8, 1}, {0, 9}, kRed}, {{8, 2}, {1, 9}, kRed}, {{9, 2}, {1, 10}, kDarkRed}};

    const ScopedDcState state(dc);
    SelectObject(dc, GetStockObject(DC_PEN));
    for (const Line& line : kLines) {
        SetDCPenColor(dc, line.colour);
        MoveToEx(dc, corner.x + inward.x * line.from.x, corner.y + inward.y * line.from.y, nullptr);
        LineTo(dc, corner.x + inward.x * line.to.x, corner.y + inward.y * line.to.y);
    }
}

void DrawStaplePair(HDC dc, POINT start, int length, bool vertical) {
    // The pair is centred along the edge. For a length of 138 the gap is 51 and the bars sit at 43
    // and 94, which leaves 43 and 44 pixels outside them.
    const int gap = length / 3 + 5;
    for (const int offset : {(length - gap) / 2, (length - gap) / 2 + gap}) {
        DrawStapleBar(dc, vertical ? POINT{start.x, start.y + offset} : POINT{start.x + offset, start.y}, vertical);
    }
}

struct HoleRow {
    int count;
    int span;  // from the first centre to the last
};

// Gives only the number of holes and the distance between the outer two; PlacePunchHoles centres
// that span on the edge. At a length of 138, three holes span 92 and four span 90.
HoleRow PlanHoles(HoleCount kind, int length, int holeSize) {
    switch (kind) {
        case HoleCount::ThreeHoles: return {3, 2 * (length / 3)};
        case HoleCount::FourHoles: return {4, 3 * (length / 4 - 4)};
        case HoleCount::AsManyAsFit: {
            // Each hole needs its size plus one pixel. With a length of 60 and holes of 7, the
            // room is 48: nine holes would need 72, and the count drops to 6, which needs exactly
            // 48.
            const int room = length - 2 * kHoleInset;
            int count = kMostHoles;
            while (count > 0 && count * (holeSize + 1) > room) --count;
            // A lone hole has no span, which puts it in the middle of the edge.
            return {count, count > 1 ? room : 0};
        }
        default: return {2, length / 3 - 16};
    }
}

}  // namespace

void DrawBindingMargin(HDC dc, const PixelRect& sheet, BindingEdge edge, int width) {
    RECT band = {sheet.x + 1, sheet.y + 1, sheet.Right(), sheet.Bottom()};
    switch (edge) {
        case BindingEdge::Left: band.right = band.left + width; break;
        case BindingEdge::Top: band.bottom = band.top + width; break;
        case BindingEdge::Right: band.left = band.right - width; break;
        case BindingEdge::Bottom: band.top = band.bottom - width; break;
        // Must leave before the Fill below, since `band` still covers the whole sheet here.
        default: return;
    }
    Fill(dc, PixelRect::FromCorners(band), kAmber);
}

void DrawStaples(HDC dc, const PixelRect& sheet, StapleMark position) {
    const auto [left, top, right, bottom] = sheet.Corners();
    switch (position) {
        case StapleMark::TopLeft: return DrawStapleLines(dc, {left, top}, {1, 1});
        case StapleMark::BottomLeft: return DrawStapleLines(dc, {left, bottom}, {1, -1});
        case StapleMark::TopRight: return DrawStapleLines(dc, {right, top}, {-1, 1});
        case StapleMark::BottomRight: return DrawStapleLines(dc, {right, bottom}, {-1, -1});
        case StapleMark::Left: return DrawStaplePair(dc, {left + kStapleInset, top}, sheet.height, true);
        case StapleMark::Top: return DrawStaplePair(dc, {left, top + kStapleInset}, sheet.width, false);
        case StapleMark::Right: return DrawStaplePair(dc, {right - kStapleInset, top}, sheet.height, true);
        case StapleMark::Bottom: return DrawStaplePair(dc, {left, bottom - kStapleInset}, sheet.width, false);
        default: return;
    }
}

void DrawStapleBar(HDC dc, POINT centre, bool vertical) {
    const PixelRect bar =
        vertical ? PixelRect{centre.x - 1, centre.y - 4, 3, 8} : PixelRect{centre.x - 4, centre.y - 1, 8, 3};
    // Dark red goes first and a red bar one pixel smaller each way covers it, so a dark rim stays
    // at the right and bottom.
    Fill(dc, bar, kDarkRed);
    Fill(dc, {bar.x, bar.y, bar.width - 1, bar.height - 1}, kRed);
}

std::vector<POINT> PlacePunchHoles(const PixelRect& sheet, SheetEdge edge, HoleCount kind, SIZE hole) {
    // Goes by the numeric order of SheetEdge: a value declared after Right gets no holes.
    if (edge == SheetEdge::None || edge > SheetEdge::Right) return {};
    const bool vertical = edge == SheetEdge::Left || edge == SheetEdge::Right;
    const int length = vertical ? sheet.height : sheet.width;
    const HoleRow row = PlanHoles(kind, length, vertical ? hole.cy : hole.cx);

    // Only one of `x` and `y` is used: `x` for a row along a vertical edge, `y` for one along a
    // horizontal edge.
    const int x = edge == SheetEdge::Left ? sheet.x + kHoleInset : sheet.Right() - kHoleInset;
    const int y = edge == SheetEdge::Top ? sheet.y + kHoleInset : sheet.Bottom() - kHoleInset;
    std::vector<POINT> centres;
    for (int k = 0; k < row.count; ++k) {
        // Multiplying before dividing spreads the rounding and puts the last hole exactly at the
        // end of the span. Three holes on 138 land at 23, 69 and 115. The test for the first hole
        // also avoids a division by zero when there is just one.
        const int offset = (length - row.span) / 2 + (k == 0 ? 0 : k * row.span / (row.count - 1));
        centres.push_back(vertical ? POINT{x, sheet.y + offset} : POINT{sheet.x + offset, y});
    }
    return centres;
}

void DrawPunchHoles(DriverContext& context, HDC dc, const PixelRect& sheet, SheetEdge edge, HoleCount kind) {
    const SIZE hole = GetBitmapSize(context, IDB_PUNCH_HOLE);
    for (const POINT centre : PlacePunchHoles(sheet, edge, kind, hole)) {
        DrawMonoBitmap(context, dc, centre.x - hole.cx / 2, centre.y - hole.cy / 2, IDB_PUNCH_HOLE);
    }
}

}  // namespace vms::CmDrawPaperTools
