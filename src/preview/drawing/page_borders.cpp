/*
 * Draws the border round one page in the picture of a sheet. DrawPageFrame chooses a routine by
 * the border kind; these lay grey lines on or near the page's edge, at a distance counted in
 * pixels outwards. Corner marks are the one kind that depends on the page grid: they go round the
 * cell when there are several pages, and OuterCorners drops those inside the grid. Nothing is kept
 * between calls, but the order of drawing within a call matters, because corner marks first paint
 * a white outline over what lies there.
 */
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"
#include "preview/drawing/page_layout.h"
#include "preview/drawing/paper_tools.h"

namespace vms::CmDrawPaperTools {
namespace {

using namespace colours;
using namespace CmDrawTools;

// Each value is a bit of its own, so that OuterCorners can collect several in one set.
enum class Corner { TopLeft = 0x1, TopRight = 0x2, BottomLeft = 0x4, BottomRight = 0x10 };
constexpr Flags<Corner> kAllCorners = {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight};

// A distance of 0 is just outside the page, and -1 on its own edge.
PixelRect OutlineAround(const PixelRect& page, int distance) {
    return page.InsetBy(-distance - 1);
}

void DrawOutline(HDC dc, const PixelRect& page, int distance, COLORREF colour = kGrey) {
    const PixelRect outline = OutlineAround(page, distance);
    for (const int y : {outline.y, outline.Bottom() - 1}) DrawRow(dc, y, outline.x, outline.Right(), colour);
    for (const int x : {outline.x, outline.Right() - 1}) DrawColumn(dc, x, outline.y, outline.Bottom(), colour);
}

// Runs on the row and column just outside the page, where DrawOutline draws at distance 0.
void DrawStyledOutline(HDC dc, const PixelRect& page, LineStyle style) {
    for (const int y : {page.y - 1, page.Bottom()}) {
        DrawPatternLine(dc, {page.x - 1, y}, page.width + 1, style, LineDirection::Horizontal);
    }
    for (const int x : {page.x - 1, page.Right()}) {
        DrawPatternLine(dc, {x, page.y - 1}, page.height + 1, style, LineDirection::Vertical);
    }
}

void DrawDoubleOutline(HDC dc, const PixelRect& page) {
    // Distances -1 and 1 leave the ring at distance 0 untouched, which forms the gap between the
    // two lines.
    DrawOutline(dc, page, -1);
    DrawOutline(dc, page, 1);
}

void DrawShadowOutline(HDC dc, const PixelRect& page) {
    DrawOutline(dc, page, -1);
    // The shadow starts one pixel down and one pixel in, so the top right and bottom left ends
    // stay open and it looks offset from the page.
    DrawColumn(dc, page.Right(), page.y + 1, page.Bottom() + 1, kGrey);
    DrawRow(dc, page.Bottom(), page.x + 1, page.Right() + 1, kGrey);
}

void DrawCornerMarks(HDC dc, const PixelRect& page, int distance, Flags<Corner> corners) {
    constexpr int kArm = 3;
    // White clears the whole ring before the marks go on, so the lines between the corners do not
    // show. In DrawFrameWithCorners the ring is at distance 1 and the grey frame at 0 survives.
    DrawOutline(dc, page, distance, kWhite);
    const PixelRect outline = OutlineAround(page, distance);
    const auto mark = [&](Corner corner, bool right, bool bottom) {
        if (!corners.Has(corner)) return;
        // Each mark is an L of two three-pixel arms that share the corner pixel.
        Fill(dc, {right ? outline.Right() - kArm : outline.x, bottom ? outline.Bottom() - 1 : outline.y, kArm, 1},
             kGrey);
        Fill(dc, {right ? outline.Right() - 1 : outline.x, bottom ? outline.Bottom() - kArm : outline.y, 1, kArm},
             kGrey);
    };
    mark(Corner::TopLeft, false, false);
    mark(Corner::TopRight, true, false);
    mark(Corner::BottomLeft, false, true);
    mark(Corner::BottomRight, true, true);
}

void DrawFrameWithCorners(HDC dc, const PixelRect& page) {
    DrawOutline(dc, page, 0);
    DrawCornerMarks(dc, page, 1, kAllCorners);
}

// The corners of a cell that lie on the boundary of its grid.
Flags<Corner> OuterCorners(GridShape shape, int index) {
    // One or two cells are each marked all round. The early return also keeps a shape without
    // cells from reaching the division by its columns.
    if (shape.Cells() <= 2) return kAllCorners;
    const int column = index % shape.columns;
    const int row = index / shape.columns;
    Flags<Corner> corners;
    // The sets add up. In a grid of three by three, cell 0 gets every corner but the bottom right,
    // cell 1 the two upper ones, and cell 4 in the middle none.
    if (column == 0) corners.Set({Corner::TopLeft, Corner::BottomLeft});
    if (column == shape.columns - 1) corners.Set({Corner::TopRight, Corner::BottomRight});
    if (row == 0) corners.Set({Corner::TopLeft, Corner::TopRight});
    if (row >= shape.rows - 1) corners.Set({Corner::BottomLeft, Corner::BottomRight});
    return corners;
}

}  // namespace

void DrawPageFrame(HDC dc, const PixelRect& page, const PixelRect& cell, int index, BorderKind kind, PageGrid grid,
                   bool colourSample) {
    switch (kind) {
        case BorderKind::Solid: return DrawOutline(dc, page, 0);
        case BorderKind::Dashed: return DrawStyledOutline(dc, page, LineStyle::Dash);
        case BorderKind::Dotted: return DrawStyledOutline(dc, page, LineStyle::Dot);
        case BorderKind::DashDot: return DrawStyledOutline(dc, page, LineStyle::DashDot);
        case BorderKind::DashDotDot: return DrawStyledOutline(dc, page, LineStyle::DashDotDot);
        case BorderKind::Shadow: return DrawShadowOutline(dc, page);
        case BorderKind::Double: return DrawDoubleOutline(dc, page);
        case BorderKind::FrameWithCorners: return DrawFrameWithCorners(dc, page);
        case BorderKind::CornerMarks:
            // A colour sample is laid out as three by three whatever grid is set, so the corners
            // must be worked out for that shape.
            if (colourSample) grid = PageGrid::ThreeByThree;
            // With cells five pixels apart, neighbouring outlines at distance 2 fall on the same
            // column: a cell that ends at 50 and one that starts at 55 both use column 52.
            return DrawCornerMarks(dc, grid == PageGrid::Single ? page : cell, 2, OuterCorners(ShapeOf(grid), index));
        default: return;
    }
}

}  // namespace vms::CmDrawPaperTools
