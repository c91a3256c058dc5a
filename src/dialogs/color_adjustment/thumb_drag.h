// The geometry of the colour map, in pixels of its window. A thumb is known by its top left corner.
#pragma once

#include "dialogs/color_adjustment/adjustment.h"

namespace vms {

inline constexpr int kMapSize = 181;
/// The grid lies between these, in both directions.
inline constexpr int kMapInnerStart = 2;
inline constexpr int kMapInnerEnd = 179;
inline constexpr int kMapGridStep = 11;
inline constexpr int kThumbSize = 67;

POINT RestingThumbOf(const AdjustmentValues& values);

/// Follows the mouse from the press of its button.
class ThumbDrag {
public:
    /// A press on the thumb keeps its hold there; one beside it brings the thumb's middle under the mouse.
    ThumbDrag(POINT mouse, const AdjustmentValues& values);

    void DragTo(POINT mouse, bool snap);
    POINT Thumb() const;
    /// With the point of the grid that is nearest to the thumb.
    AdjustmentValues Values() const;

private:
    AdjustmentValues start_;
    POINT mouse_;
    POINT free_;
    bool snap_ = false;
};

}  // namespace vms
