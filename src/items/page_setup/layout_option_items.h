// The layout options: a frame around each page, and where the date, the user's name and the page number are printed.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem CmSvCB_Edging;
extern const ComboItem CmSvCB_PrintDatePosition;
extern const ComboItem CmSvCB_PrintUserPosition;
extern const ComboItem CmSvCB_PrintPagePosition;
extern const ButtonItem CmSvPB_LayoutDefault;
extern const ButtonItem CmSvPB_FormatSettings;

}  // namespace vms
