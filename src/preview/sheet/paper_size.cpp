#include "preview/sheet/paper_size.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "context/orientation.h"
#include "core/description/device_description.h"
#include "preview/drawing/paper_tools.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Where a sheet is drawn along one side of the paper area, and how much of the area its drawing may use.
struct PaperAreaSide {
    int length = 0;  ///< in which the sheet is centred
    int shift = 0;   ///< by which the centred sheet moves
    int first = 0;   ///< the first pixel that the drawing may use
    int before = 0;  ///< how far the drawing reaches before the sheet
    int after = 0;   ///< and after it, its shadow included

    int Start(int side) const { return (length - side) / 2 + shift; }
    bool Fits(int side) const {
        const int start = Start(side);
        return start - before >= first && start + side + after <= length;
    }
    /// The longest side up to `side` whose drawing fits; 0 when none does.
    int Room(int side) const {
        side = std::min(side, length);
        while (side > 0 && !Fits(side)) --side;
        return side;
    }
};

// The picture keeps the size of every sheet whose drawing fits it; one that would leave it, such as a paper far wider
// than long, is made smaller as it lies.
SIZE FitIntoPaperArea(SIZE size, const PaperAreaSide& across, const PaperAreaSide& down) {
    if (size.cx <= 0 || size.cy <= 0 || (across.Fits(size.cx) && down.Fits(size.cy))) return size;
    const std::int64_t roomAcross = across.Room(size.cx);
    const std::int64_t roomDown = down.Room(size.cy);
    if (roomAcross <= 0 || roomDown <= 0) return size;
    // By the side that overruns most; cross-multiplied to stay in whole pixels.
    const bool byWidth = size.cx * roomDown >= size.cy * roomAcross;
    const std::int64_t room = byWidth ? roomAcross : roomDown;
    const std::int64_t side = byWidth ? size.cx : size.cy;
    return {static_cast<LONG>(size.cx * room / side), static_cast<LONG>(size.cy * room / side)};
}

}  // namespace

PaperLengthRange GetPaperLengthRange(const DeviceDescription* device) {
    if (!device) return {};
    PaperLengthRange range;
    const auto include = [&](const DeviceSize& size) {
        if (size.length == 0 || size.length > INT_MAX) return;
        const int length = static_cast<int>(size.length);
        range = {range.shortest == 0 ? length : std::min(range.shortest, length), std::max(range.longest, length)};
    };
    for (const PaperEntry& paper : device->features.papers) include(paper.size);
    for (const CustomSizeEntry& custom : device->features.customSizes) {
        include(custom.minSize);
        include(custom.maxSize);
    }
    return range;
}

SIZE DefaultSheetSize(const PreviewLayoutMetrics& metrics) {
    const int standard = PreviewLayoutMetrics{}.shortestPaper;
    return {kDefaultSheetSize.cx * metrics.shortestPaper / standard,
            kDefaultSheetSize.cy * metrics.shortestPaper / standard};
}

std::optional<SIZE> ScalePaper(PaperExtent paper, PaperLengthRange range, const PreviewLayoutMetrics& metrics) {
    const int pixels = metrics.longestPaper - metrics.shortestPaper;
    if (paper.width <= 0 || paper.length <= 0 || pixels <= 0) return std::nullopt;
    const int step = (range.longest - range.shortest) / pixels;
    if (step <= 0) return std::nullopt;
    const std::int64_t height = (std::int64_t{paper.length} - range.shortest) / step + metrics.shortestPaper;
    if (height <= 0 || paper.length < height) return std::nullopt;
    return SIZE{static_cast<LONG>(paper.width / (paper.length / height)), static_cast<LONG>(height)};
}

SIZE ComputeSheetSize(const FullDevmode& settings, PaperLengthRange range, const PreviewLayoutMetrics& metrics) {
    std::optional<SIZE> size = ScalePaper(settings.job.outputSize.extent, range, metrics);
    if (!size) return DefaultSheetSize(metrics);
    const bool turned = ToggleOrientationByMode(settings.job.pageLayout, settings.layout.nupPages, DMORIENT_PORTRAIT) !=
                        DMORIENT_PORTRAIT;
    if (turned && size->cx < size->cy) std::swap(size->cx, size->cy);
    if (settings.pub.dmOrientation == DMORIENT_LANDSCAPE) std::swap(size->cx, size->cy);
    return *size;
}

RECT CentreSheet(SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics, TwoSidedDisplay display) {
    const SheetReach reach = CmDrawPaperTools::GetSpreadReach(display);
    const bool tabs = parts.Has(DrawingFlag::Tabs);
    // The drawing stays on the work area, off the frame and the tabs' separator.
    const PaperAreaSide across = {.length = metrics.paperAreaWidth,
                                  .first = kWorkAreaInset,
                                  .before = reach.left,
                                  .after = reach.right + kSheetShadowDepth};
    const PaperAreaSide down = {.length = metrics.paperAreaHeight,
                                .shift = tabs ? metrics.tabRowHeight / 2 : 0,
                                .first = kWorkAreaInset + (tabs ? metrics.tabRowHeight : 0),
                                .before = reach.top,
                                .after = reach.bottom + kSheetShadowDepth};
    size = FitIntoPaperArea(size, across, down);
    const int left = across.Start(size.cx);
    const int top = down.Start(size.cy);
    return {left, top, left + size.cx, top + size.cy};
}

}  // namespace vms
