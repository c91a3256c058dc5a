#pragma once

namespace vms {

/// The whole millimetres of a binding margin that was typed in inches. Unlike other lengths it is rounded down.
constexpr int TypedMarginToMillimetres(int tenthsInch) {
    return tenthsInch * 254 / 100;
}

}  // namespace vms
