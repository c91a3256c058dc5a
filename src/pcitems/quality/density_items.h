// Toner density, -8 to +8: of each colour as a whole, and of its high, medium and low ranges.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

// These declarations also give the rows external linkage. A constexpr object at namespace scope is
// internal to its source file unless an extern declaration comes first, so a new row needs one
// here before other files can link to it.
extern const ComboItem PCSvCB_TonerDensityAdjust;
// The rows come in pairs, an edit row and the slider over the same field. The edit row reloads its
// slider by item id, so the two should be used together.
extern const PubDigitItem PCSvDGT_HighDensity;
extern const SliderItem PCSvTB_HighDensity;
extern const PubDigitItem PCSvDGT_MediumDensity;
extern const SliderItem PCSvTB_MediumDensity;
extern const PubDigitItem PCSvDGT_LowDensity;
extern const SliderItem PCSvTB_LowDensity;
extern const PubDigitItem PCSvDGT_HighDensityCyan;
extern const SliderItem PCSvTB_HighDensityCyan;
extern const PubDigitItem PCSvDGT_MediumDensityCyan;
extern const SliderItem PCSvTB_MediumDensityCyan;
extern const PubDigitItem PCSvDGT_LowDensityCyan;
extern const SliderItem PCSvTB_LowDensityCyan;
extern const PubDigitItem PCSvDGT_HighDensityMagenta;
extern const SliderItem PCSvTB_HighDensityMagenta;
extern const PubDigitItem PCSvDGT_MediumDensityMagenta;
extern const SliderItem PCSvTB_MediumDensityMagenta;
extern const PubDigitItem PCSvDGT_LowDensityMagenta;
extern const SliderItem PCSvTB_LowDensityMagenta;
extern const PubDigitItem PCSvDGT_HighDensityYellow;
extern const SliderItem PCSvTB_HighDensityYellow;
extern const PubDigitItem PCSvDGT_MediumDensityYellow;
extern const SliderItem PCSvTB_MediumDensityYellow;
extern const PubDigitItem PCSvDGT_LowDensityYellow;
extern const SliderItem PCSvTB_LowDensityYellow;
// From here on the rows concern whole colours, whose bytes the switch above also writes on
// request.
extern const PubDigitItem PCSvDGT_DensityBlack;
extern const SliderItem PCSvTB_DensityBlack;
extern const PubDigitItem PCSvDGT_DensityCyan;
extern const SliderItem PCSvTB_DensityCyan;
extern const PubDigitItem PCSvDGT_DensityMagenta;
extern const SliderItem PCSvTB_DensityMagenta;
extern const PubDigitItem PCSvDGT_DensityYellow;
extern const SliderItem PCSvTB_DensityYellow;
// These four show the same bytes as the rows for whole colours above, but with a label in place of
// an edit control.
extern const SliderItem PCSvTB_TonerDensityCyan;
extern const SliderItem PCSvTB_TonerDensityMagenta;
extern const SliderItem PCSvTB_TonerDensityYellow;
extern const SliderItem PCSvTB_TonerDensityBlack;
// One control id serves all five buttons, so each needs a dialog of its own.
extern const ButtonItem PCSvPB_DensityAdjustDetl_Default;
extern const ButtonItem PCSvPB_DensityAdjustDetlCyan_Default;
extern const ButtonItem PCSvPB_DensityAdjustDetlMagenta_Default;
extern const ButtonItem PCSvPB_DensityAdjustDetlYellow_Default;
extern const ButtonItem PCSvPB_DensityCMYKDetl_Default;

}  // namespace vms
