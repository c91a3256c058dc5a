// The gutter dialog: room for the binding along one edge.
#pragma once

#include "items/finishing/margin_item.h"

namespace vms {

/// A MarginItem in whole millimetres, up to the device's limit.
extern const DigitItem CmSvDGT_MarginSet;
extern const ButtonItem CmSvPB_MarginOK;
extern const ButtonItem CmSvPB_MarginCancel;

}  // namespace vms
