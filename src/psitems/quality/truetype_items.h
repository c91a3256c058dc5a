// How TrueType fonts reach the printer.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_SendTrueType;
extern const DigitItem PDLSvDGT_Threshold;
extern const RadioItem PDLSvRB_Substitution;
extern const ButtonItem PCSvPB_Threshold_Default;

}  // namespace vms
