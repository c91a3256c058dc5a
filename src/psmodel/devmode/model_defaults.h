#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/model_number.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// The dmDriverVersion of this driver.
inline constexpr std::uint16_t kPsDriverVersion = 5190;

/// The kind of secured job that a DEVMODE has until another program sets one.
inline constexpr std::int16_t kDefaultSecuredJobKind = 2;

/// Fills the model's part of a fresh DEVMODE and amends the core's defaults, for the printer's model, language and
/// installed options. False without a description.
bool SetPsModelDefaults(CoreInstance& core, FullDevmode& devmode);

/// The file with which the driver itself matches colours, for IccRecord::profileFile.
std::string_view GetMatchingProfileFile(ModelNumber model, bool colourDevice);

}  // namespace vms
