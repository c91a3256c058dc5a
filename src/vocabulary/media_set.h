#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vms {

/// A stored set of 100 bits. Bit i stands for row i of the media table or, in a DEVMODE's mailbox selection, for
/// mailbox i. Indexes beyond the set are never members.
struct MediaSet {
    static constexpr std::size_t kCapacity = 100;

    std::array<std::uint8_t, 13> bytes{};

    constexpr bool TestMediaBit(std::size_t index) const {
        return index < kCapacity && ((bytes[index / 8] >> (index % 8)) & 1) != 0;
    }

    /// False for an index beyond the set.
    constexpr bool SetMediaBit(std::size_t index, bool on = true) {
        if (index >= kCapacity) return false;
        const unsigned bit = 1U << (index % 8);
        bytes[index / 8] = static_cast<std::uint8_t>(on ? bytes[index / 8] | bit : bytes[index / 8] & ~bit);
        return true;
    }

    /// Makes the index the only member; false, changing nothing, for an index beyond the set.
    constexpr bool SetSingleMediaBit(std::size_t index) {
        if (index >= kCapacity) return false;
        bytes = {};
        return SetMediaBit(index);
    }

    /// The smallest member from `start` on.
    constexpr std::optional<std::size_t> FindFirstMediaBit(std::size_t start = 0) const {
        for (std::size_t index = start; index < kCapacity; ++index) {
            if (TestMediaBit(index)) return index;
        }
        return std::nullopt;
    }

    bool operator==(const MediaSet&) const = default;
};
static_assert(sizeof(MediaSet) == 13);

}  // namespace vms
