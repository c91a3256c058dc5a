// Hole punching: a check box, or a list on models that have a choice of punchers. Both answer SdkId::PunchList when it
// is sent to them directly.
#pragma once

#include <cstdint>

#include "items/rows.h"

namespace vms {

/// The values of SdkId::Punch.
enum class SdkPunch : std::uint32_t { Off = 0, On = 1, TwoHoles = 2, FourHoles = 3, MultiHole = 5 };

extern const VariantOf<CheckItem> PCSvCK_Punch;
extern const ComboItem PCSvCB_Punch;

}  // namespace vms
