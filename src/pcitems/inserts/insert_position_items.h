// The list of insertions that the models without chapter pages show, with its page box and its Done button.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ListBoxItem PCSvLB_InsertPosition;
extern const DigitItem PCSvDGT_InsertPageLocation;
extern const ButtonItem PCSvPB_Done;

}  // namespace vms
