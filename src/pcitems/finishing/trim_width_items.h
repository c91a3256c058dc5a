// How much is cut off, in tenths of a millimetre. The DEVMODE has one fore-edge and one top-and-bottom width: they
// belong to the binding dialog's items during a perfect binding and to the booklet's otherwise.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const PubDigitItem PCSvDGT_TrimmerSize;
extern const PubDigitItem PCSvDGT_TrimmerSizeTopBtm;
extern const PubDigitItem PCSvDGT_BindTrimmerSize;
extern const PubDigitItem PCSvDGT_BindTopbtmSize;

}  // namespace vms
