// What the finisher does with a booklet.
#pragma once

#include <cstdint>

#include "items/rows.h"

namespace vms {

/// Each includes the one before.
enum class CenterFold : std::uint8_t { Off = 0, Fold = 1, Staple = 2, Trim = 3 };

/// Also answers SdkId::CenterFold when that is sent to it directly.
extern const ComboItem PCSvCB_CenterFold;

}  // namespace vms
