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

/// The direction of a source that was not told one: long edge first unless the paper only fits the other way.
inline FeedDirection GetDefaultFeedDirection(ModelNumber model, PaperId paper, BinId source) {
    return GetFeedChoice(model, paper, source) == FeedChoice::ShortEdge ? FeedDirection::ShortEdge
                                                                        : FeedDirection::LongEdge;
}

}  // namespace vms
