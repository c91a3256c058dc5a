#pragma once

#include "core/lists/paper_list.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PsOptionBlock;

/// Removes the papers that the device cannot take as it is set up. The others keep their order.
void FilterPsPaperList(PaperList& papers, ModelNumber model, const PsOptionBlock& options);

}  // namespace vms
