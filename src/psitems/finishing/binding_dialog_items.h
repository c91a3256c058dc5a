// The perfect-binding dialog: the papers that the model's binder takes, how they are chosen, and the buttons.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<ComboItem> PDLSvCB_BindingPaper;
extern const VariantOf<ComboItem> PDLSvCB_BodyPageSize;
extern const VariantOf<ComboItem> PDLSvCB_FinishingPaperSize;
extern const VariantOf<ComboItem> PDLSvCB_SelectPaper;
extern const VariantOf<ComboItem> PDLSvCB_SelectFinishing;
extern const ButtonItem PDLSvPB_FiniSet_Default;
extern const ButtonItem PDLSvPB_FiniSet_OK;
extern const ButtonItem PDLSvPB_FiniSet_Cancel;

}  // namespace vms
