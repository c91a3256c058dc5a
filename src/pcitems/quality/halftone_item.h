// The halftone of colour pages.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PCSvCB_ColorHalfToningObj;

}  // namespace vms
