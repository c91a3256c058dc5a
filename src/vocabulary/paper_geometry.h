#pragma once

#include <cstdint>

namespace vms {

/// The size of a sheet in tenths of a millimetre.
struct PaperExtent {
    std::int32_t width;
    std::int32_t length;

    bool operator==(const PaperExtent&) const = default;
};

/// The printable rectangle of a sheet, measured from its top left corner in tenths of a millimetre.
struct PaperArea {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;

    bool operator==(const PaperArea&) const = default;
};

/// The distances from the edges of a sheet to its printable rectangle.
struct PaperMargins {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;

    bool operator==(const PaperMargins&) const = default;
};

/// What the margins leave of a sheet.
constexpr PaperArea AreaWithin(PaperExtent extent, PaperMargins margins) {
    return {margins.left, margins.top, extent.width - margins.right, extent.length - margins.bottom};
}

}  // namespace vms
