// How the printer matches colours, and the buttons of the Color page.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_MatchingMethod;
extern const ComboItem PDLSvCB_RGBMatching;
extern const ComboItem PDLSvCB_CMYKMatching;
extern const ButtonItem S3SvPB_ColorSettings;
extern const ButtonItem PDLSvPB_ColorDefault;

}  // namespace vms
