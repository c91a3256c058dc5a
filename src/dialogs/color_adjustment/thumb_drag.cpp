/*
 * Turns mouse movement into a thumb corner and that corner into adjustment values. DragTo adds
 * each mouse step to free_, kept unsnapped so that Shift can be pressed or let go without losing
 * the position.
 */
#include "dialogs/color_adjustment/thumb_drag.h"

#include <algorithm>

namespace vms {
namespace {

constexpr int kCentre = (kMapSize - kThumbSize) / 2;

/// Outside the grid the mouse moves nothing, and coming back it counts from the edge.
LONG StepOf(LONG from, LONG to) {
    // A move from -10 to 5 counts as 4, as if it had started at 1.
    if (from < kMapInnerStart) return to < kMapInnerStart ? 0 : to - (kMapInnerStart - 1);
    if (from > kMapInnerEnd) return to > kMapInnerEnd ? 0 : to - kMapInnerEnd;
    return to - from;
}

LONG Moved(LONG corner, LONG from, LONG to) {
    return std::clamp<LONG>(corner + StepOf(from, to), kMapInnerStart, kMapInnerEnd - kThumbSize);
}

/// From 0 at the left or top. The next line takes over a little beyond half way.
int GridLineOf(LONG corner) {
    constexpr int kReach = 4;
    return (corner - kMapInnerStart + kReach) / kMapGridStep;
}

LONG SnapPosition(LONG corner) {
    return kMapInnerStart + 1 + (kMapGridStep * GridLineOf(corner));
}

}  // namespace

POINT RestingThumbOf(const AdjustmentValues& values) {
    return {kCentre + (kMapGridStep * values.horizontal), kCentre - (kMapGridStep * values.vertical)};
}

ThumbDrag::ThumbDrag(POINT mouse, const AdjustmentValues& values)
    : start_(values), mouse_(mouse), free_(RestingThumbOf(values)) {
    const RECT inside{free_.x + 1, free_.y + 1, free_.x + kThumbSize, free_.y + kThumbSize};
    if (!PtInRect(&inside, mouse)) free_ = {mouse.x - (kThumbSize / 2), mouse.y - (kThumbSize / 2)};
    // A step of no length, made to clamp a thumb that was centred near the edge.
    DragTo(mouse, false);
}

void ThumbDrag::DragTo(POINT mouse, bool snap) {
    free_ = {Moved(free_.x, mouse_.x, mouse.x), Moved(free_.y, mouse_.y, mouse.y)};
    mouse_ = mouse;
    snap_ = snap;
}

POINT ThumbDrag::Thumb() const {
    return snap_ ? POINT{SnapPosition(free_.x), SnapPosition(free_.y)} : free_;
}

AdjustmentValues ThumbDrag::Values() const {
    AdjustmentValues values = start_;
    values.horizontal = GridLineOf(free_.x) - kMaxAdjustment;
    // Window coordinates grow downwards, the vertical value upwards.
    values.vertical = kMaxAdjustment - GridLineOf(free_.y);
    return values;
}

}  // namespace vms
