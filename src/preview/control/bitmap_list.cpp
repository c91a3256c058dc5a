#include "preview/control/bitmap_list.h"

#include <algorithm>

#include "context/ui/bitmap_drawing.h"
#include "preview/drawing/draw_tools.h"

namespace vms {

void DrawBitmapEntries(DriverContext& context, HDC dc, std::span<const PreviewBitmapEntry> entries) {
    for (const PreviewBitmapEntry& entry : entries) {
        const int x = entry.x + kPaperAreaInset;
        const int y = entry.y + kPaperAreaInset;
        switch (entry.mask) {
            case PreviewBitmapEntry::kOpaque: DrawResourceBitmap(context, dc, x, y, entry.bitmap); break;
            case PreviewBitmapEntry::kKeyed: DrawMonoBitmap(context, dc, x, y, entry.bitmap); break;
            default: DrawMaskedBitmapDefault(context, dc, x, y, entry.bitmap, entry.mask); break;
        }
    }
}

POINT GetBitmapListOrigin(DriverContext& context, std::span<const PreviewBitmapEntry> entries,
                          const PreviewLayoutMetrics& metrics) {
    int left = entries.empty() ? 0 : entries.front().x;
    int right = left;
    for (const PreviewBitmapEntry& entry : entries) {
        left = std::min(left, entry.x);
        right = std::max<int>(right, entry.x + CmDrawTools::GetBitmapSize(context, entry.bitmap).cx);
    }
    return {(metrics.paperAreaWidth - (right - left)) / 2 - left, metrics.tabRowHeight + 4};
}

}  // namespace vms
