// The halftone of colour pages.
#pragma once

#include "items/rows.h"

namespace vms {

/// A row of the list of all halftones, with its text and samples. The list must have it.
const Choice& HalftoneChoice(DeviceHalftone halftone);

extern const ComboItem PCSvCB_ColorHalfToningObj;

}  // namespace vms
