// The booklet options that depend on the finisher: sets, who imposes the pages, creep and the saddle press.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const VariantOf<DigitItem> PCSvDGT_SheetPerSets;
extern const VariantOf<RadioItem> PCSvRB_PrintingMethod;
/// The sheets of a set that is folded without staples.
extern const DigitItem PCSvDGT_SheetPerSetsVFLD;
extern const CheckItem PCSvCK_UseFlatten;
extern const PubDigitItem PCSvDGT_SaddlePress;
extern const VariantOf<ComboItem> PCSvCB_BookletBindingLocationDT;
extern const RadioItem PCSvRB_BookletPrintingProcess;
extern const CheckItem PCSvCK_UseDisplacementCorrection;
extern const RadioItem PCSvRB_DisplacementWidthAdjustment;
extern const PubDigitItem PCSvDGT_DeviceBookletCorrectionWidth;

}  // namespace vms
