/*
 * Declares the page setup rows; these extern declarations give the constexpr definitions in the
 * source file external linkage.
 */
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem CmSvCK_Scaling;
extern const DigitItem CmSvDGT_ScalingRatio;
extern const DigitItem CmSvDGT_Copy;
extern const RadioItem CmSvRB_Orientation;
extern const ButtonItem CmSvPB_EditStamp;
extern const ButtonItem CmSvPB_CustomPaper;
extern const ButtonItem CmSvPB_PageOptions;
extern const ButtonItem CmSvPB_PageDefault;

}  // namespace vms
