#pragma once

#include "platform/windows.h"

namespace vms {

/// A rectangle by its top left corner and its size. A RECT gives the corners instead.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr PixelRect FromCorners(const RECT& corners) {
        return {corners.left, corners.top, corners.right - corners.left, corners.bottom - corners.top};
    }

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr RECT Corners() const { return {x, y, Right(), Bottom()}; }
    constexpr PixelRect MovedBy(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    /// A negative inset grows the rectangle.
    constexpr PixelRect InsetBy(int inset) const {
        return {x + inset, y + inset, width - 2 * inset, height - 2 * inset};
    }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace vms
