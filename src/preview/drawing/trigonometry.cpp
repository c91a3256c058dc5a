#include "preview/drawing/trigonometry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace vms {
namespace {

constexpr int kRightAngle = 900;
constexpr int kSineScale = 10000;

int ScaledSine(int degrees) {
    return static_cast<int>(std::lround(kSineScale * std::sin(degrees * std::numbers::pi / 180)));
}

}  // namespace

int IntSin(int value, int angle) {
    const int quadrant = std::abs(angle / kRightAngle);
    const int rest = std::abs(angle % kRightAngle);
    const int degrees = (quadrant % 2 == 0 ? rest : kRightAngle - rest) / 10;
    const auto result = static_cast<int>(std::int64_t{value} * ScaledSine(degrees) / kSineScale);
    return (angle < 0) != (quadrant / 2 % 2 == 1) ? -result : result;
}

int IntCos(int value, int angle) {
    return IntSin(value, angle + kRightAngle);
}

int IntSqrt(int value) {
    return value > 0 ? static_cast<int>(std::sqrt(value)) : 0;
}

int IntAtan(int x, int y) {
    // Ratios are in thousandths, and angles in milliradians.
    constexpr std::int64_t kOne = 1000;
    constexpr int kQuarterTurn = 1571;
    constexpr int kHalfTurn = 3142;
    if (x == 0) return 90;
    if (y == 0) return 0;

    // The continued fraction converges only up to the diagonal, so a steeper angle is measured from the other axis.
    const std::int64_t slope = kOne * y / x;
    const bool steep = std::abs(slope) > kOne;
    const std::int64_t ratio = steep ? kOne * x / y : slope;
    std::int64_t fraction = 0;
    for (std::int64_t k = 6; k >= 1; --k) fraction = k * k * ratio * ratio / ((2 * k + 1) * kOne + fraction);
    std::int64_t angle = kOne * ratio / (kOne + fraction);
    if (steep) angle = (slope > 0 ? kQuarterTurn : -kQuarterTurn) - angle;
    return static_cast<int>(180 * angle / kHalfTurn);
}

}  // namespace vms
