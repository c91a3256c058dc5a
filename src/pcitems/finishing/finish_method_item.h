// Whether copies are collated, grouped or stapled.
#pragma once

#include <cstdint>

#include "items/rows.h"
#include "items/sdk_requests.h"

namespace vms {

enum class FinishMethod : std::uint16_t { Off = 0, Sort = 1, Group = 2, Staple = 3, StapleGroup = 4 };

/// Whether a request may name these companions. They are examined in the order punch, fold, rotate, and the control of
/// the last one decides; only a printer without any punch control ends it early.
SdkResult CheckFinishingCompanionItems(const CmSv& method, Flags<FinishingCompanion> companions);

extern const ComboItem PCSvCB_FinishMethod;
extern const VariantOf<CheckItem> PCSvCK_Rotate;

}  // namespace vms
