// Where the pages lie on a sheet and which numbers they carry.
#pragma once

#include <vector>

#include "preview/drawing/paper_description.h"

namespace vms {

struct GridShape {
    int columns = 0;
    int rows = 0;

    constexpr int Cells() const { return columns * rows; }
};

/// No cells for a single page.
GridShape ShapeOf(PageGrid grid);

/// The cells of a grid on a sheet, row by row.
std::vector<PixelRect> LayoutGrid(const PixelRect& sheet, GridShape shape);

/// The whole cell that each page has, or the part of it that has the page's proportions.
enum class PageFit { Cells, Pages };

/// Row by row; of a booklet, one half after the other.
std::vector<PixelRect> LayoutPages(const PaperDescription& description, const PixelRect& sheet, PageFit fit);

/// The largest rectangle of those proportions, centred in the cell.
PixelRect FitAspect(SIZE proportions, const PixelRect& cell);

/// The number of the page in a cell of LayoutPages, counted from 1.
int GetPageNumber(const PaperDescription& description, int cell);

}  // namespace vms
