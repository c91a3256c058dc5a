// Where the printed sheets come out.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PCSvCB_PaperOutput;

}  // namespace vms
