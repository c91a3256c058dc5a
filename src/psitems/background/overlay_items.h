// Whether the job makes or uses an overlay form, and where that is kept.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ChoiceItem PDLSvMulti_OverlayChoice;
extern const ComboItem PDLSvCB_OverlayStyle;

}  // namespace vms
