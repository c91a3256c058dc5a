#pragma once

#include "items/rows.h"

namespace vms {

/// Knows the built-in stamps of the printer's language.
extern const VariantOf<ComboItem> PCSvCB_StampSelect;

}  // namespace vms
