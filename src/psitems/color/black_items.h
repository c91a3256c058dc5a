#pragma once

#include "items/rows.h"

namespace vms {

extern const ComboItem PDLSvCB_PureBlack;
extern const ComboItem PDLSvCB_BlackOverprint;

}  // namespace vms
