// Finishing settings that no page shows, for the rules to read and set.
#pragma once

#include "items/rows.h"

namespace vms {

extern const OnOffItem PDLSvbOnOff_BinStack;
extern const OnOffItem PDLSvbOnOff_BinUserSeparate;
extern const OnOffItem PDLSvOnOff_Reverse;
extern const OnOffItem PDLSvOnOff_ResetShift;
extern const OnOffItem PDLSvOnOff_StackerShift;
extern const OnOffItem PDLSvOnOff_BindMarginInch;
extern const ChoiceItem PDLSvMulti_CustomStaplePos;
extern const OnOffItem PDLSvOnOff_MultiStaple;

}  // namespace vms
