// What makes the entry points those of the PostScript user interface.
#pragma once

#include "entry/context_overrides.h"

namespace vms {

const ContextOverrides& GetCustomizerOverrideTable(ContextKind kind);

}  // namespace vms
