// The buttons of the mixed-paper dialog, and which way its pictures lie.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ChoiceItem PDLSvMulti_BitMapPattern;
extern const ButtonItem PDLSvPB_MixedPaperOK;
extern const ButtonItem PDLSvPB_MixedPaperCancel;

}  // namespace vms
