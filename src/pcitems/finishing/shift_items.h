// Shifting sets of copies against each other in the output tray.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const CheckItem PCSvCK_Offset;
extern const PubDigitItem PCSvDGT_ShiftUnit;

}  // namespace vms
