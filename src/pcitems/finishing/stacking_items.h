/*
 * Declares the stacking switch and the number of copies.
 */
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const CheckItem PCSvCK_UseCopyForStack;
extern const PubDigitItem PCSvDGT_StackUnit;

}  // namespace vms
