// The factory state of a built-in profile's settings. The three steps run in this order.
#pragma once

#include <cstdint>

namespace vms {

class DriverContext;
struct FullDevmode;

/// The built-in profiles of the driver family. PostScript printers offer neither Monochrome, Photo nor HighQuality.
enum class PresetId : std::uint32_t {
    Default = 1,
    TwoUp = 4,
    TwoUpTwoSided = 5,
    FitToA4 = 6,
    Confidential = 7,
    FitToLetter = 8,
    Monochrome = 11,
    Photo = 12,
    HighQuality = 17,
    OneSided = 19,
};

/// What every driver resets.
void PrepareBuiltInDevmode(DriverContext& context, FullDevmode& devmode);
/// What the printer class resets, and the values of that preset.
void ResetPresetDevmode(DriverContext& context, FullDevmode& devmode, PresetId preset);
/// What the PostScript model wants otherwise.
void AdjustPresetToModel(DriverContext& context, FullDevmode& devmode);

// For every profile, wherever it comes from.

void ResetColourLevels(FullDevmode& devmode);
/// Tells the colour matching whether the job prints without colour.
void NoteMonochrome(FullDevmode& devmode);

}  // namespace vms
