// How the printer makes black and gray. Models without the Color page have check boxes in place of the combo boxes.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_PureBlack;
extern const ComboItem PDLSvCB_BlackOverprint;
extern const ComboItem PDLSvCB_RGBPureBlackProcess;
extern const ComboItem PDLSvCB_CMYKPureBlackProcess;
extern const ComboItem PDLSvCB_UseGrayscaleProfile;
extern const CheckItem PDLSvCK_100GCRProfile;
extern const CheckItem PDLSvCK_RGBPureBlackProcess;
extern const CheckItem PDLSvCK_CMYKPureBlackProcess;
extern const CheckItem PDLSvCK_UseGrayscaleProfile;
extern const CheckItem PDLSvCK_GrayCompensation;

}  // namespace vms
