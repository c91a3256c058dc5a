#include "preview/sheet/paper_size.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "context/orientation.h"
#include "core/description/device_description.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The sheet drawn behind a two-sided one shows up to this far beyond it, on a screen of 96 dots per inch.
constexpr int kBackSheetReach = 6;

// A paper far wider than long, or far beyond the device's range, would leave the picture; every other keeps its size.
SIZE FitIntoPaperArea(SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics) {
    const std::int64_t roomAcross = metrics.paperAreaWidth - 2 * kBackSheetReach;
    const std::int64_t roomDown =
        metrics.paperAreaHeight - (parts.Has(DrawingFlag::Tabs) ? metrics.tabRowHeight : 0) - 2 * kBackSheetReach;
    if (roomAcross <= 0 || roomDown <= 0 || size.cx <= 0 || size.cy <= 0) return size;
    if (size.cx <= roomAcross && size.cy <= roomDown) return size;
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

RECT CentreSheet(SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics) {
    size = FitIntoPaperArea(size, parts, metrics);
    const int belowTabs = parts.Has(DrawingFlag::Tabs) ? metrics.tabRowHeight / 2 : 0;
    const int left = (metrics.paperAreaWidth - size.cx) / 2;
    const int top = (metrics.paperAreaHeight - size.cy) / 2 + belowTabs;
    return {left, top, left + size.cx, top + size.cy};
}

}  // namespace vms
