// Envelopes and postcards, which are shown with a stamp and a screened page in place of the sample text.
#pragma once

#include <vector>

#include "preview/drawing/layout_metrics.h"
#include "preview/drawing/page_layout.h"
#include "vocabulary/paper_id.h"

namespace vms {

class DriverContext;
struct FullDevmode;

bool IsSpecialPaper(PaperId paper);

struct SpecialSheet {
    PaperId paper = PaperId::None;
    PixelRect sheet;
    GridShape grid;          ///< no cells for a single page
    bool landscape = false;  ///< a double postcard is then divided by an upright line
    bool colour = false;     ///< of the reverse side
    SheetEdge turnEdge = SheetEdge::None;
    BookletKind booklet = BookletKind::None;
    bool saddleStaple = false;
    bool divided = true;  ///< a sheet of four cards shows where it is cut
};

/// The job's output paper.
SpecialSheet DescribeSpecialSheet(const FullDevmode& settings, const PixelRect& sheet);

void DrawSpecialSheet(DriverContext& context, HDC dc, const SpecialSheet& special, const PreviewLayoutMetrics& metrics);

}  // namespace vms
