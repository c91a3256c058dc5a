// The Quality page: colour or black and white, and the page's buttons.
#pragma once

#include "items/rows.h"

namespace vms {

/// Storing it also sets dmColor, the colour matching's marker and the device's colour detection.
extern const ComboItem CmSvCB_Color;
extern const ButtonItem CmSvPB_DetailSetting;
extern const ButtonItem CmSvPB_Version;

}  // namespace vms
