// Trimming a saddle-stitched booklet: whether, who decides how much, and in which unit that is shown.
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem PCSvCK_FinishingTrimmer;
extern const RadioItem PCSvRB_TrimmerSelect;
extern const RadioItem PCSvRB_TrimmerUnit;

}  // namespace vms
