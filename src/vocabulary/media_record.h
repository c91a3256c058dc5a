#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "vocabulary/media_type.h"

namespace vms {

/// The surface class of a medium.
enum class MediaSurface : std::uint16_t {
    None = 0,
    Uncoated = 1,
    CoatedOneSide = 2,
    CoatedTwoSides = 3,
    Recycled = 4,
    Embossed = 5,
    Transparency = 6,
    Label = 7,
    Postcard = 8,
    Vellum = 9,
    Cotton = 10,
    Carbonless = 11,
};

/// The form class of a medium.
enum class MediaForm : std::uint16_t { None = 0, Sheet = 1, Tab = 2, Prepunched = 3, Envelope = 4, Letterhead = 5 };

enum class MediaColor : std::uint16_t { None = 0, White = 1, Colored = 2, Clear = 12 };

/// The brand id of the media that every model knows; any other id is a number that the device gave its own medium.
inline constexpr std::uint16_t kStandardMedia = 0;

/// A medium: a row of a model's media table or, in the stored "MediaParameter", one of the device's own (brand) media.
struct MediaRecord {
    std::uint16_t brandId = kStandardMedia;
    MediaType media{};         ///< for a brand medium, the device's id of it
    std::uint16_t weight = 0;  ///< g/m2
    MediaSurface surface{};
    MediaForm form{};
    MediaColor color{};
    std::uint16_t deviceAttribute = 0;  ///< reported by the device and only stored
    std::array<char, 128> name{};       ///< of a brand medium, in the ANSI code page

    bool operator==(const MediaRecord&) const = default;
};
static_assert(sizeof(MediaRecord) == 142);
static_assert(offsetof(MediaRecord, weight) == 4);
static_assert(offsetof(MediaRecord, form) == 8);
static_assert(offsetof(MediaRecord, name) == 14);

}  // namespace vms
