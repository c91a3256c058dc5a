// What several requests ask of the printer's papers.
#pragma once

#include <vector>

#include "core/lists/paper_list.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

class CmNonSvSDK;

/// The papers that other programs may choose, in the order of the paper list.
std::vector<const PaperListRow*> ChoosablePapers(const CmNonSvSDK& sdk);

/// Some source takes any size: the device reports one that does, or, where sources may hold local sizes, one of those.
bool SourcesTakeAnySize(const PsOptionBlock& options);

}  // namespace vms
