// Millimetres and inches. Stored values depend on exactly these roundings.
//
// The conversions only multiply by 25.4 or divide by it, so they serve at any scale: TenthMmToHundredthInch of whole
// millimetres gives tenths of an inch, and HundredthInchToTenthMm of tenths of an inch gives whole millimetres.
#pragma once

#include <cstdint>

namespace vms {

constexpr int TenthMmToTenthInch(int64_t length) {
    return static_cast<int>(((length * 100 + 5) / 10 + 127) / 254);
}

constexpr int TenthMmToHundredthInch(int64_t length) {
    return static_cast<int>((length * 1000 / 254 + 5) / 10);
}

constexpr int HundredthInchToTenthMm(int64_t length) {
    return static_cast<int>((length * 254 / 10 + 5) / 10);
}

// For shifts, which may be negative: rounds half away from zero.
constexpr int SignedTenthsMmToHundredthsInch(int64_t length) {
    return length < 0 ? -TenthMmToHundredthInch(-length) : TenthMmToHundredthInch(length);
}

}  // namespace vms
