// The Device Function dialog: printer-wide functions that are no part of a document's settings.
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem PCSvCK_InsertionUnit;
extern const ComboItem PCSvCB_SpecVersion;
extern const CheckItem PCSvCK_BWProcessingPriority;
extern const ButtonItem PCSvPB_DeviceFuncDefault;
extern const ButtonItem PCSvPB_DeviceFuncOK;
extern const ButtonItem PCSvPB_DeviceFuncCancel;

}  // namespace vms
