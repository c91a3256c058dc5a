// Where the cover of a perfect binding comes from.
#pragma once

#include <vector>

#include "items/rows.h"

namespace vms {

/// The printer's bins that can feed a cover, then the trays of its inserter.
std::vector<CmSvChoice> BuildFeedBindingPaperChoices(const CmSv& item);

extern const ComboItem PCSvCB_FeedBindingPaper;

}  // namespace vms
