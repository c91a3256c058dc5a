// What the PostScript layer adds to the Page Setup, Paper Source and Device Settings pages.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<DigitItem> PDLSvDGT_ScalingRatio;
extern const ButtonItem PDLSvPB_PaperType;
extern const ButtonItem PDLSvPB_PaperTypeDefault;
extern const VariantOf<ComboItem> PDLSvCB_SpoolSetting;

}  // namespace vms
