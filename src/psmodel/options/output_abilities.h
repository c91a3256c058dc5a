#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/flags.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

// What the installed output options can do, and what they rule out.

namespace vms {

struct DeviceDescription;

enum class OutputAbility : std::uint32_t {
    Collate = 0x1,
    SaddleFold = 0x2,
    Staple = 0x10,
    PuncherFitted = 0x20,
    ZFoldUnit = 0x40,
    Rotate = 0x80,
    Group = 0x100,
    Offset = 0x200,
    CFoldUnit = 0x400,
    CFold = 0x20000000,
    Punch = 0x40000000,  ///< the finisher can take a puncher
    ZFold = 0x80000000,
};

/// The abilities of the first output unit of the description that is installed; without any finisher a device can only
/// rotate. Nothing when the description knows none of the installed units.
std::optional<Flags<OutputAbility>> GetOutputAbilities(const DeviceDescription& description,
                                                       const PsOptionBlock& options);

/// Whether a function works now: the device has it as delivered, or has the option that it needs.
constexpr bool IsFitted(FeatureSwitch state, bool optionInstalled) {
    return state == FeatureSwitch::Off ? optionInstalled : IsPresent(state);
}

/// The bit that an option unit's name gives in decimal; nothing for any other name.
std::optional<std::uint32_t> ParseUnitBit(std::wstring_view name);

/// Whether the value has a bit of the mask. No bits at all match the mask that stands for "nothing installed".
constexpr bool TestFlagMask(std::uint32_t value, std::uint32_t mask) {
    return value == 0 ? (mask & 0xFFFFFF) == 0 : (value & mask) != 0;
}

/// Whether tab sheets can come from that source.
bool CanFeedTabsFrom(ModelNumber model, const PsOptionBlock& options, BinId source, bool internationalVariant);
/// Whether the installed finisher lets tab sheets out.
bool CanOutputTabs(ModelNumber model, const PsOptionBlock& options);
/// Whether the function version lets the source of transparencies be chosen.
bool CanChooseTransparencySource(ModelNumber model, const PsOptionBlock& options);

}  // namespace vms
