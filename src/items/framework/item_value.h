#pragma once

#include <concepts>
#include <type_traits>

namespace vms {

/// A stored value or mask, written in a table as a number or as any enumerator.
class ItemValue {
public:
    constexpr ItemValue() = default;

    template <class Code>
        requires std::integral<Code> || std::is_enum_v<Code>
    constexpr ItemValue(Code code) : value_(static_cast<int>(code)) {}

    template <class FlagSet>
        requires requires(FlagSet flags) { flags.Raw(); }
    constexpr ItemValue(FlagSet flags) : ItemValue(flags.Raw()) {}

    constexpr operator int() const { return value_; }

private:
    int value_ = 0;
};

}  // namespace vms
