#pragma once

#include <cstdint>

namespace vms {

/// Which of a job's paper types the media library dialog is picking.
enum class MediaTarget : std::uint32_t {
    AllPages = 0,   ///< or all those that have no paper type of their own
    FirstPage = 1,  ///< also the cover
    SecondPage = 2,
    LastPage = 3,
    InsertedSheet = 4,  ///< tab paper
    Interleaf = 5,
    Transparency = 6,
    BindingCover = 10,
};

}  // namespace vms
