// The perfect-binding dialog apart from its sizes: printing on the cover, and how paper and finished size are chosen.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PCSvCB_BindPrintingMethod;
extern const ComboItem PCSvCB_BindFrontCover;
extern const ComboItem PCSvCB_BindBackCover;
/// Has no storage; a variant names one.
extern const ComboItem PCSvCB_SelectPaper;
/// Only shows what the dialog puts there.
extern const TextItem PCSvTXT_SelectType;
extern const ButtonItem PCSvPB_SelectType;
extern const ComboItem PCSvCB_SelectFinishing;
extern const VariantOf<ComboItem> PCSvCB_BookletBindingLocation;
extern const ButtonItem PCSvPB_FinishingAdjustment;

}  // namespace vms
