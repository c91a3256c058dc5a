#pragma once

#include <cstdint>

namespace vms {

/// Which of a job's paper types the media library dialog is picking.
enum class MediaTarget : std::uint32_t {
    AllPages = 0,
    FirstPage = 1,  ///< also the cover
    SecondPage = 2,
    OtherPages = 3,
    InsertedSheet = 4,
    LastPage = 5,
    Transparency = 6,
    BindingCover = 10,
};

}  // namespace vms
