#pragma once

#include <cstdint>

#include "vocabulary/bin_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// Which ways round a source can feed a paper.
enum class FeedChoice : std::uint8_t { ShortEdge = 1, LongEdge = 2, Either = 3, None = 4 };

/// None also for a model, source or paper that the feed tables do not know.
FeedChoice GetFeedChoice(ModelNumber model, PaperId paper, BinId source);

/// Whether a source that was not told is used for automatic selection: only where the table answers short edge first.
inline AutoSelection GetDefaultAutoSelection(ModelNumber model, PaperId paper, BinId source) {
    return GetFeedChoice(model, paper, source) == FeedChoice::ShortEdge ? AutoSelection::On : AutoSelection::Off;
}

}  // namespace vms
