// The Device Settings page: the options that are chosen from a list of units.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PCSvCB_Pedistalunit;
extern const ComboItem PCSvCB_FinisherName;
extern const ComboItem PCSvCB_PuncherType;
extern const ComboItem PCSvCB_TrimmerName;
extern const ComboItem PCSvCB_StackerName;
extern const ComboItem PCSvCB_InsertionName;

}  // namespace vms
