// The Quality page, its details and the Trapping dialog.
#pragma once

#include "items/rows.h"

namespace vms {

// These declarations must be seen where the rows are defined. A constexpr object at namespace
// scope is otherwise private to its source file, and other files that use the row would fail to
// link.
extern const ComboItem PCSvCB_TonerSave;
extern const ComboItem PCSvCB_ModeDetail;
extern const CheckItem PCSvCK_Sharpness;
extern const SliderItem PCSvTB_Sharpness;
extern const ComboItem PCSvCB_AdvancedSmooth;
extern const ComboItem PCSvCB_GradationSmoothing;
extern const ComboItem PCSvCB_ImageCompression;
extern const ComboItem PCSvCB_JpegThrough;
extern const ComboItem PCSvCB_LineControl;
extern const ComboItem PCSvCB_DensityAdjustment;
extern const ComboItem PCSvCB_Trapping;
extern const ComboItem PCSvCB_ImageCollectively;
extern const ComboItem PCSvCB_Sharpness;
extern const ComboItem PCSvCB_ColorDepth;
extern const ComboItem PCSvCB_TrappingWidth;
extern const ComboItem PCSvCB_TrappingDensity;
extern const ButtonItem PCSvPB_TrappingDetl_Default;

}  // namespace vms
