// The subsets of a job's pages that are stapled on their own.
#pragma once

#include <algorithm>
#include <span>

#include "vocabulary/full_devmode.h"

namespace vms {

/// The staple position of each subset in use; kSubsetNotStapled for one without.
inline std::span<InByte<StapleLocation>> SubsetStaplesOf(FullDevmode& devmode) {
    JobOptionPart& job = devmode.model.jobOptions;
    return std::span(job.subsetStaples).first(std::ranges::find(job.subsetPages, 0) - job.subsetPages);
}

inline void ClearSubsetStaples(FullDevmode& devmode) {
    const auto staples = SubsetStaplesOf(devmode);
    std::ranges::fill(staples, StapleLocation::None);
    std::fill_n(devmode.model.jobOptions.subsetPages, staples.size(), 0);
}

}  // namespace vms
