#pragma once

#include <cstddef>
#include <cstdint>

/// Pins a member of a stored layout to its byte offset.
#define VMS_PIN(type, member, offset) static_assert(offsetof(type, member) == (offset))

namespace vms {

/// A code that a stored layout keeps in one byte although its type is wider. Reads and assigns as that type.
template <typename Code>
class InByte {
public:
    constexpr InByte() = default;
    constexpr InByte(Code code) : raw_(static_cast<std::uint8_t>(code)) {}

    constexpr operator Code() const { return static_cast<Code>(raw_); }
    constexpr std::uint8_t Raw() const { return raw_; }

private:
    std::uint8_t raw_ = 0;
};

// Many device functions are on, off, or left to the printer's panel. DeviceChoice and the two codings below
// differ only in their numbers, so code can say `PrinterDefault`, `Off` and `On` for all of them.

enum class DefaultOnOff : std::int16_t { PrinterDefault = 0, On = 1, Off = 2 };
enum class OffOnDefault : std::uint8_t { Off = 0, On = 1, PrinterDefault = 2 };

}  // namespace vms
