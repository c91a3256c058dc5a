// The PostScript rows of the list of quality details.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_OutPutFormat;
extern const ComboItem PDLSvCB_Threshold;
extern const ComboItem PDLSvCB_Grayscale;
extern const ComboItem PDLSvCB_Dotgain;
extern const ComboItem PDLSvCB_TonerVolumeAdjustment;
extern const ButtonItem PDLSvPB_Qual_Default;

}  // namespace vms
