// A picture that is put together from bitmaps, as the device's is.
#pragma once

#include <span>
#include <vector>

#include "preview/drawing/layout_metrics.h"

namespace vms {

class DriverContext;

struct PreviewBitmapEntry {
    static constexpr UINT kOpaque = 0;
    static constexpr UINT kKeyed = 0xFFFF;  ///< magenta is left out

    UINT bitmap = 0;
    UINT mask = kKeyed;  ///< one of the two above, or a mask bitmap
    int x = 0;           ///< within the paper area
    int y = 0;
};

/// From back to front.
using BitmapList = std::vector<PreviewBitmapEntry>;

/// How far the paper area lies inside the control. Frames of hot spots are moved by as much.
inline constexpr int kPaperAreaInset = 2;

void DrawBitmapEntries(DriverContext& context, HDC dc, std::span<const PreviewBitmapEntry> entries);

/// What to add to every entry to centre the picture in the paper area, below the tabs.
POINT GetBitmapListOrigin(DriverContext& context, std::span<const PreviewBitmapEntry> entries,
                          const PreviewLayoutMetrics& metrics);

}  // namespace vms
