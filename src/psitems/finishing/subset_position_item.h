// The staple position of a model that staples subsets of the pages, each at the job's position or not at all.
#pragma once

#include "items/rows.h"

namespace vms {

extern const VariantOf<RadioItem> PDLSvRB_Position;

}  // namespace vms
