// How far the image is moved on each side of the sheet, in whole millimetres.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const PubDigitItem PCSvDGT_FrontSide_Top;
extern const PubDigitItem PCSvDGT_FrontSide_Right;
extern const PubDigitItem PCSvDGT_BackSide_Top;
extern const PubDigitItem PCSvDGT_BackSide_Right;
extern const ButtonItem PCSvPB_ShiftOriginDetl_Default;

}  // namespace vms
