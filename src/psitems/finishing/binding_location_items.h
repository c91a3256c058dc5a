// The binding edge. The subsets' staples lie along it, so a new edge empties their list.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<ComboItem> PDLSvCB_BindDirectUS;
extern const VariantOf<ComboItem> PDLSvCB_BindDirectJP;

}  // namespace vms
