#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The container that descriptions and configuration record files share: a header, a stream of 16-bit tags, and a pool
// in which the n-th value tag owns the n-th NUL-terminated text. Standard C++ only, for the compiler runs on the
// build machine.

namespace vms {

struct DescriptionHeader {
    std::uint32_t poolEnd = 0;
    std::uint32_t tagOffset = 0;
    std::uint32_t poolOffset = 0;  // where the tags end
    std::uint8_t unused[32] = {};
    std::uint32_t headerWord = 0;
    char name[28] = {};  // configuration record files only
    std::uint32_t marker = 0;
};
static_assert(offsetof(DescriptionHeader, headerWord) == 44);
static_assert(offsetof(DescriptionHeader, name) == 48);
static_assert(sizeof(DescriptionHeader) == 80);

inline constexpr std::uint32_t kDescriptionMarker = 0xFFFFFFFF;

using DescriptionTag = std::uint16_t;

inline constexpr DescriptionTag kEndTag = 0;
/// Tags up to this one are values; all above it open a section, which runs to its end tag.
inline constexpr DescriptionTag kLastValueTag = 256;
/// Either opens the file's content.
inline constexpr DescriptionTag kRootTag = 257;
inline constexpr DescriptionTag kAlternativeRootTag = 258;
inline constexpr int kMaxSectionDepth = 50;

/// An optional sign and the digits behind it, modulo 2^32; 0 without any.
std::uint32_t ParseDescriptionDecimal(std::string_view text);

/// "1.5" is 1 in the high half and 500 in the low; 0 without a point. Nothing when a part exceeds 15 characters.
std::optional<std::uint32_t> ParseFixedVersion(std::string_view text);

/// The first four characters, the first in the low byte; missing ones are 0.
std::uint32_t PackFourChars(std::string_view text);

}  // namespace vms
