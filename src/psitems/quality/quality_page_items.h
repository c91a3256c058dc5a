// The switches and buttons of the Quality page.
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem PDLSvCK_PSGrayMode;
extern const CheckItem PDLSvCK_PrintNegative;
extern const CheckItem PDLSvCK_PrintMirror;
extern const ButtonItem PDLSvPB_PSSettings;
extern const ButtonItem PDLSvPB_HalftoneSettings;
extern const ButtonItem PDLSvPB_ProfileSettings;
extern const ButtonItem PDLSvPB_QualityOK;
extern const ButtonItem PDLSvPB_QualityDefault;

}  // namespace vms
