// Brightness, and the buttons of the two dialogs that may show it. Their Defaults reset the slider, which holds no
// value.
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem PDLSvCK_Brightness;
extern const SliderItem PDLSvTB_BrightnessSlider;
extern const ButtonItem PDLSvPB_Pset_Default;
extern const ButtonItem PDLSvPB_Pset_OK;
extern const ButtonItem PDLSvPB_Pset_Cancel;
extern const ButtonItem PDLSvPB_CDetl_Default;
extern const ButtonItem PDLSvPB_CDetl_OK;
extern const ButtonItem PDLSvPB_CDetl_Cancel;

}  // namespace vms
