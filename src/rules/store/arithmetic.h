#pragma once

// The rules' integers are 32 bits wide and wrap around; no operation traps.

#include <cstdint>
#include <optional>

namespace vms::rules {

constexpr int32_t Wrapped(int64_t value) {
    return static_cast<int32_t>(value);
}
constexpr int32_t Sum(int32_t a, int32_t b) {
    return Wrapped(int64_t{a} + b);
}
constexpr int32_t Difference(int32_t a, int32_t b) {
    return Wrapped(int64_t{a} - b);
}
constexpr int32_t Product(int32_t a, int32_t b) {
    return Wrapped(int64_t{a} * b);
}
/// Truncates toward zero; empty for a zero divisor.
constexpr std::optional<int32_t> Quotient(int32_t a, int32_t b) {
    return b == 0 ? std::nullopt : std::optional(Wrapped(int64_t{a} / b));
}
/// Has the sign of the dividend; empty for a zero divisor.
constexpr std::optional<int32_t> Remainder(int32_t a, int32_t b) {
    return b == 0 ? std::nullopt : std::optional(Wrapped(int64_t{a} % b));
}

}  // namespace vms::rules
