// The gutter and the booklet's margin within the device's limit. Other programs may set them in tenths of an inch.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<DigitItem> PCSvDGT_MarginSet;
extern const VariantOf<DigitItem> PCSvDGT_BookletMargin;

}  // namespace vms
