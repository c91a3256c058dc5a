// The colour mode, which keeps the colour matching and the print purpose in step with it.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<ComboItem> PCSvCB_Color;

}  // namespace vms
