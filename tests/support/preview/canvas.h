#pragma once

#include <ostream>
#include <vector>

#include "platform/handles.h"
#include "preview/drawing/colours.h"
#include "preview/drawing/draw_tools.h"

namespace vms::test {

/// A bitmap to draw on, whose pixels a test can read. It starts in the colour of the preview's work area.
class Canvas : Immovable {
public:
    explicit Canvas(int width = 181, int height = 261) : width_(width), height_(height) {
        const BITMAPINFO info = {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
        bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0));
        SelectObject(Dc(), bitmap_.Get());
        CmDrawTools::Fill(Dc(), {0, 0, width, height}, colours::kWorkArea);
    }

    HDC Dc() const { return dc_.Get(); }
    HBITMAP Bitmap() const { return bitmap_.Get(); }

    COLORREF At(int x, int y) const {
        const RGBQUAD& pixel = pixels_[y * width_ + x];
        return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
    }

    /// The smallest rectangle around the pixels that match; empty when none does.
    template <class Matches>
    PixelRect BoundsWhere(Matches matches) const {
        GdiFlush();
        RECT bounds = {};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const RECT pixel = {x, y, x + 1, y + 1};
                if (matches(At(x, y))) UnionRect(&bounds, &bounds, &pixel);
            }
        }
        return PixelRect::FromCorners(bounds);
    }
    PixelRect BoundsOf(COLORREF colour) const {
        return BoundsWhere([=](COLORREF pixel) { return pixel == colour; });
    }
    bool Shows(COLORREF colour) const { return BoundsOf(colour).width > 0; }
    bool IsBlank() const {
        return BoundsWhere([](COLORREF pixel) { return pixel != colours::kWorkArea; }).width == 0;
    }

    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> all;
        for (int i = 0; i < width_ * height_; ++i) all.push_back(At(i % width_, i / width_));
        return all;
    }

private:
    int width_;
    int height_;
    RGBQUAD* pixels_ = nullptr;
    UniqueBitmap bitmap_;
    UniqueDc dc_{CreateCompatibleDC(nullptr)};
};

// Wine's GetGuiResources counts nothing, so this asks for every handle that there could be.
inline int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR index = 1; index < 0x10000; ++index) count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

}  // namespace vms::test

namespace vms {

inline void PrintTo(const PixelRect& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at " << area.x << ", " << area.y;
}

}  // namespace vms
