// Integer trigonometry, for text that is drawn at an angle.
#pragma once

namespace vms {

/// The value times the sine or cosine of an angle in tenths of a degree. Only whole degrees are told apart.
int IntSin(int value, int angle);
int IntCos(int value, int angle);
/// Rounded down.
int IntSqrt(int value);
/// The angle of y / x in whole degrees, truncated: the diagonal of a square gives 44.
int IntAtan(int x, int y);

}  // namespace vms
