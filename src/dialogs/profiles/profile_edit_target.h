#pragma once

#include <vector>

#include "dialogs/profiles/profile_proc.h"

namespace vms {

/// An entry of the administrator's list.
struct PrinterProfileItem : ProfileRecord {
    bool fixed = false;  ///< Built in or configured: it is never edited, exported or replaced.
};

/// What the administrator's list and the attributes page share while a profile's sheet is open.
struct ProfileEditTarget {
    ProfileAttributes attributes;  ///< Empty for a new profile. The page writes them when it accepts them.
    bool fixed = false;
    std::vector<const PrinterProfileItem*> others;  ///< The entries whose names are taken.
};

}  // namespace vms
