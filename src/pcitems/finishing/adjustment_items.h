// Fine corrections of a perfect binding, in tenths of a millimetre. Other programs reach the items of one frame of the
// dialog together, through the first of them.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const PubDigitItem PCSvDGT_ContentPageVertical;
extern const PubDigitItem PCSvDGT_CoverPageVertical;
extern const PubDigitItem PCSvDGT_CoverPageHorizontal;
extern const PubDigitItem PCSvDGT_TrimAngleTop;
extern const PubDigitItem PCSvDGT_TrimAngleBottom;
extern const PubDigitItem PCSvDGT_TrimAngleFore;
extern const PubDigitItem PCSvDGT_TrimLocationVertical;
extern const ButtonItem PCSvPB_Ajst_Default;
extern const ButtonItem PCSvPB_Ajst_OK;
extern const ButtonItem PCSvPB_Ajst_Cancel;

}  // namespace vms
