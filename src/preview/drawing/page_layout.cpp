/*
 * Works out where the pages of a sheet lie and which number each one bears. LayoutPages has
 * ChooseLayout pick an arrangement from the description and then, if asked for pages and not
 * cells, shrinks each cell to the sheet's proportions with FitAspect. GetPageNumber takes an index
 * into that same list of cells, so the two depend on a common order: row by row, and in a booklet
 * of grids the whole first half before the second. Everything is computed from the arguments, in
 * whole pixels, with remainders left as margin.
 */
#include "preview/drawing/page_layout.h"

#include <algorithm>
#include <cstdint>

#include "base/flags.h"

namespace vms {
namespace {

constexpr int kPageMargin = 8;
// A page that is enlarged beyond this shows nothing more of itself, and only takes longer to draw.
constexpr int kLargestPage = 4000;

struct Layout {
    std::vector<PixelRect> cells;
    // Swaps the sheet's width and height as the proportions that the cells are fitted to.
    bool crosswise = false;  // the pages lie at right angles to the sheet
    // Whether LayoutPages may shrink the cells; without it they are used as they are.
    bool fitted = true;
};

void AppendGrid(std::vector<PixelRect>& cells, const PixelRect& first, GridShape shape, int gap) {
    // Rows on the outside give the order that PlaceInOrder undoes with a division by the columns.
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            cells.push_back(first.MovedBy(column * (first.width + gap), row * (first.height + gap)));
        }
    }
}

// `spine` is what lies between the halves besides their margins.
std::vector<PixelRect> SideBySide(const PixelRect& sheet, int spine) {
    // For a sheet of 138 by 110 and a spine of 5, each half is 52 wide: the left one covers 8 to
    // 60 and the right one 79 to 131, with 7 pixels left over.
    const PixelRect left = {sheet.x + kPageMargin, sheet.y + kPageMargin, (sheet.width - 28 - spine) / 2,
                            sheet.height - 15};
    return {left, left.MovedBy(left.width + 14 + spine, 0)};
}

std::vector<PixelRect> Stacked(const PixelRect& sheet, int spine) {
    // Here `spine` only moves the lower half down and takes nothing from the heights. A height of
    // 138 and no spine give 8 to 62 and 77 to 131.
    const PixelRect upper = {sheet.x + kPageMargin, sheet.y + kPageMargin, sheet.width - 14, sheet.height / 2 - 15};
    return {upper, upper.MovedBy(0, sheet.height / 2 + spine)};
}

std::vector<PixelRect> BookletGrids(const PixelRect& sheet, GridShape shape) {
    if (shape.Cells() == 0) return {};
    const bool stacked = sheet.height >= sheet.width;
    // One pixel per column goes to the gaps and three to the edges, before the rest is shared out.
    const int width = (stacked ? sheet.width : sheet.width / 2) - shape.columns - 3;
    const int height = (stacked ? sheet.height / 2 : sheet.height) - shape.rows - 3;
    // Moves the grid in by about half of what the division leaves over. A width of 110 with four
    // columns leaves 103, so cells of 25 and a rest of 3, and the first cell starts at 2 + 2 = 4.
    const auto centring = [](int rest) { return rest > 0 ? rest / 2 + 1 : 0; };
    const PixelRect first = {sheet.x + 2 + centring(width % shape.columns), sheet.y + 2 + centring(height % shape.rows),
                             width / shape.columns, height / shape.rows};

    std::vector<PixelRect> cells;
    AppendGrid(cells, first, shape, 1);
    AppendGrid(cells, stacked ? first.MovedBy(0, sheet.height / 2) : first.MovedBy(sheet.width / 2, 0), shape, 1);
    return cells;
}

std::vector<PixelRect> Spread(const PixelRect& sheet, TwoSidedDisplay display) {
    // Both halves are laid out even if one is shown, so a single half keeps the place it has in
    // the pair.
    std::vector<PixelRect> halves = IsStacked(display) ? Stacked(sheet, 4) : SideBySide(sheet, 5);
    switch (display) {
        case TwoSidedDisplay::SideBySide:
        case TwoSidedDisplay::Stacked: return halves;
        case TwoSidedDisplay::LeftOnly:
        case TwoSidedDisplay::UpperOnly: return {halves.front()};
        case TwoSidedDisplay::RightOnly:
        case TwoSidedDisplay::LowerOnly: return {halves.back()};
        default: return {};
    }
}

PixelRect SinglePage(const PaperDescription& description, const PixelRect& sheet) {
    // The smaller factor serves both directions, which keeps the proportions; the minimum of 1
    // prevents a division by zero.
    const int scale = std::max(std::min(description.scaleX, description.scaleY), 1);
    const auto scaled = [&](std::int64_t length) {
        // In 64 bits, because the products can outgrow an int before the clamp. A length of 138
        // with a scale of 200 and 50 percent gives 123 * 100 / 200 = 61, then 30. Sheets shorter
        // than 15 end at 0.
        const std::int64_t size = (length - 15) * 100 / scale * description.scalingPercent / 100;
        return static_cast<int>(std::clamp<std::int64_t>(size, 0, kLargestPage));
    };
    PixelRect page = {sheet.x + kPageMargin, sheet.y + kPageMargin, scaled(sheet.width), scaled(sheet.height)};
    if (description.centred) {
        // A page too large to centre stays at the margin: on a sheet of 138, a page of 61 starts
        // at 39, but one of 200 would start at -30 and is held at 8.
        page.x = std::max(page.x, sheet.x + 1 + (sheet.width - page.width) / 2);
        page.y = std::max(page.y, sheet.y + 1 + (sheet.height - page.height) / 2);
    }
    return page;
}

Layout ChooseLayout(const PaperDescription& description, const PixelRect& sheet) {
    const bool single = description.pagesPerSheet == PageGrid::Single;
    // The order of the tests sets the precedence: booklet, two-sided display, single page, then
    // grid.
    switch (description.booklet) {
        case BookletKind::Stacked: return {Stacked(sheet, 0), true, single};
        case BookletKind::SideBySide: return {SideBySide(sheet, 0), true, single};
        case BookletKind::Grids:
            return {.cells = BookletGrids(sheet, ShapeOf(description.pagesPerSheet)), .fitted = false};
        default: break;
    }
    if (description.twoSidedDisplay != TwoSidedDisplay::None) return {Spread(sheet, description.twoSidedDisplay), true};
    if (single && !description.colourSample) return {.cells = {SinglePage(description, sheet)}, .fitted = false};

    const GridShape shape = ShapeOf(description.colourSample ? PageGrid::ThreeByThree : description.pagesPerSheet);
    // Unequal columns and rows mean turned pages: two side by side on an upright sheet lie across
    // it.
    return {LayoutGrid(sheet, shape), shape.columns != shape.rows};
}

// From 0. Nothing for an order that is not meant for the grid: the cells are then simply counted.
std::optional<int> PlaceInOrder(GridShape shape, CellOrder order, int cell) {
    if (shape.Cells() == 2) {
        if (IsOneOf(order, {CellOrder::FirstLeft, CellOrder::FirstTop})) return cell;
        if (IsOneOf(order, {CellOrder::FirstRight, CellOrder::FirstBottom})) return 1 - cell;
        return std::nullopt;
    }
    // In a shape of three columns and two rows, cell 3 is in row 1, 0 from the left and 2 from the
    // right. It comes to 3 by rows from the left, 5 by rows from the right, 1 by columns from the
    // left and 5 by columns from the right.
    const int row = cell / shape.columns;
    const int fromLeft = cell % shape.columns;
    const int fromRight = shape.columns - 1 - fromLeft;
    switch (order) {
        case CellOrder::RowsFromLeft: return row * shape.columns + fromLeft;
        case CellOrder::RowsFromRight: return row * shape.columns + fromRight;
        case CellOrder::ColumnsFromLeft: return fromLeft * shape.rows + row;
        case CellOrder::ColumnsFromRight: return fromRight * shape.rows + row;
        default: return std::nullopt;
    }
}

}  // namespace

GridShape ShapeOf(PageGrid grid) {
    switch (grid) {
        case PageGrid::TwoByOne: return {2, 1};
        case PageGrid::OneByTwo: return {1, 2};
        case PageGrid::TwoByTwo: return {2, 2};
        case PageGrid::ThreeByTwo: return {3, 2};
        case PageGrid::TwoByThree: return {2, 3};
        case PageGrid::FourByTwo: return {4, 2};
        case PageGrid::TwoByFour: return {2, 4};
        case PageGrid::ThreeByThree: return {3, 3};
        case PageGrid::FourByFour: return {4, 4};
        default: return {};
    }
}

std::vector<PixelRect> LayoutGrid(const PixelRect& sheet, GridShape shape) {
    constexpr int kGap = 5;
    if (shape.Cells() == 0) return {};
    // A width of 138 with two columns gives cells of (138 - 10 - 9) / 2 = 59, at 7 and 71.
    const PixelRect first = {sheet.x + 7, sheet.y + 7, (sheet.width - kGap * shape.columns - 9) / shape.columns,
                             (sheet.height - kGap * shape.rows - 9) / shape.rows};
    std::vector<PixelRect> cells;
    AppendGrid(cells, first, shape, kGap);
    return cells;
}

std::vector<PixelRect> LayoutPages(const PaperDescription& description, const PixelRect& sheet, PageFit fit) {
    Layout layout = ChooseLayout(description, sheet);
    if (fit == PageFit::Pages && layout.fitted) {
        const SIZE proportions = layout.crosswise ? SIZE{sheet.height, sheet.width} : SIZE{sheet.width, sheet.height};
        for (PixelRect& cell : layout.cells) cell = FitAspect(proportions, cell);
    }
    return layout.cells;
}

// Tries the full width first and falls back to the full height, centring the result in the other
// direction. Proportions of 110 by 138 in a cell of 59 by 59 would need a height of 74, so the
// page becomes 47 wide, 59 high and moves in by 6.
PixelRect FitAspect(SIZE proportions, const PixelRect& cell) {
    if (proportions.cx <= 0 || proportions.cy <= 0) return cell;
    const int height = proportions.cy * cell.width / proportions.cx;
    if (height <= cell.height) return {cell.x, cell.y + (cell.height - height + 1) / 2, cell.width, height};
    const int width = proportions.cx * cell.height / proportions.cy;
    return {cell.x + (cell.width - width) / 2, cell.y, width, cell.height};
}

int GetPageNumber(const PaperDescription& description, int cell) {
    const int counted = cell + 1;
    if (description.poster != PosterTiles::None) return counted;
    // Every cell of a colour sample shows the same page.
    if (description.colourSample) return 1;
    const GridShape shape = ShapeOf(description.pagesPerSheet);
    if (shape.Cells() == 0) return counted;
    // The remainder gives both grids of a booklet the same order within their half.
    const std::optional<int> place = PlaceInOrder(shape, description.pageOrder, cell % shape.Cells());
    if (!place) return counted;

    const bool exchanged = description.booklet != BookletKind::None && description.secondHalf;
    // The comparison works as an exclusive or: the second half of a booklet swaps which grid has
    // the later pages. With two by two in rows from the left, cell 5 is number 6, or 2 when
    // exchanged, and cell 1 goes from 2 to 6.
    const bool laterPages = (cell >= shape.Cells()) != exchanged;
    return *place + 1 + (laterPages ? shape.Cells() : 0);
}

}  // namespace vms
