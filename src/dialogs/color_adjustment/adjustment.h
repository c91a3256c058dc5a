// The values that the colour adjustment page edits, and where a DEVMODE keeps them.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/colour_matching.h"

namespace vms {

inline constexpr int kMaxAdjustment = 5;

/// Each from -kMaxAdjustment to kMaxAdjustment.
struct AdjustmentValues {
    int horizontal = 0;  ///< Towards red.
    int vertical = 0;    ///< Towards yellow, which is up on the map.
    int brightness = 0;
    int contrast = 0;

    bool operator==(const AdjustmentValues&) const = default;
};

/// The DEVMODE and the conversion module count in half steps.
constexpr std::int8_t ScaleAdjustment(int value) {
    return static_cast<std::int8_t>(2 * value);
}

/// False when a colour profile matches some kind of object.
bool IsAdjustable(const ColourMatching& colour);
/// Of the first kind of object that is adjusted: images, graphics, text. Zeros when none is.
AdjustmentValues ReadAdjustment(const ColourMatching& colour);
/// To every kind that is adjusted, and zeros to the others. Where nothing is adjustable, all become neutral.
void WriteAdjustment(ColourMatching& colour, AdjustmentValues values);

/// Each coordinate stops at the edge of the map on its own.
AdjustmentValues StepPoint(AdjustmentValues values, int horizontal, int vertical);

/// The document shows the kinds of object that are adjusted.
enum class SampleChoice : std::uint32_t { None = 0, Document = 1, Landscape = 2, Portrait = 3, StillLife = 4 };

struct SampleBitmaps {
    UINT picture = 0;
    UINT thumb = 0;
};
SampleBitmaps GetSampleBitmaps(SampleChoice choice, const ColourMatching& colour, bool inColour);

}  // namespace vms
