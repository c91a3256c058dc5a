// The colour details and their toner-density dialog.
#pragma once

#include "items/rows.h"

namespace vms {

// The definitions are constexpr, which alone would keep them internal to their .cpp file.
// Declaring them extern first gives them external linkage, so a new row needs a line here before
// other files can use it.
extern const ComboItem PDLSvCB_ColorCombine;
extern const ComboItem PDLSvCB_SpotColorMatching;
extern const ComboItem PDLSvCB_CompositeOverPrint;
extern const CheckItem PDLSvCK_RGBColorAdjustment;
extern const ButtonItem PDLSvPB_RGBColorSetting;
extern const CheckItem PDLSvCK_DetectColor;
extern const CheckItem PDLSvCK_PrintHighSpeed;
extern const ComboItem PDLSvCB_TonerDensityAdjustment;
extern const ButtonItem S3SvPB_TonerAdjustment;
extern const ButtonItem PDLSvPB_DetlAdjustment_Default;
extern const ButtonItem PDLSvPB_DetlAdjustment_OK;
extern const ButtonItem PDLSvPB_DetlAdjustment_Cancel;

}  // namespace vms
