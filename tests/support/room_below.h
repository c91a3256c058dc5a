#pragma once

#include "tools/desktop/window.h"

namespace vms::test {

/// In pixels, from the bottom of `above` to the control below it. A box ends below its last row, so of a box around
/// `above` its bottom counts; of the next row or box, its top.
LONG RoomBelow(const desktop::Window& dialog, int above, int below);

/// The pixels that the dialog's template units come to, downwards.
LONG UnitsDown(const desktop::Window& dialog, int units);

}  // namespace vms::test
