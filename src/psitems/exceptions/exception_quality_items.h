// The quality page of the exception sheet.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem S3SvCB_ExResolution;
extern const ComboItem S3SvCB_ExAdvancedSmoothing;
extern const ComboItem S3SvCB_ExSharpness;
extern const SliderItem S3SvTB_ExSharpnessSlider;
extern const ComboItem S3SvCB_ExDensityFine;
extern const SliderItem S3SvTB_ExDensityFineSlider;
// In the exception quality group this row asks for Feature::ColorPage, while the black-and-white
// row and the settings button ask for its absence, so the two sets exclude each other.
extern const ComboItem S3SvCB_ExColorHalfToning;
extern const ComboItem S3SvCB_ExBWHalfToning;
extern const ButtonItem S3SvPB_ExHalftoneSettings;
extern const ButtonItem S3SvPB_Ex_Qu_Default;

}  // namespace vms
