// How the tables of the driver, the printer and the user are brought together.
#pragma once

#include <algorithm>
#include <iterator>

#include "presets/profiles/profile_record.h"

namespace vms {

/// The profile with that one's name and kind in a table or a list of records; the end when there is none.
template <typename Profiles>
auto FindProfile(Profiles& profiles, const ProfileEntry& wanted) {
    return std::ranges::find_if(profiles,
                                [&](const ProfileEntry& entry) { return entry.Is(wanted.name, wanted.kind); });
}

template <typename Profiles>
bool ContainsProfile(const Profiles& profiles, const ProfileEntry& wanted) {
    return FindProfile(profiles, wanted) != std::end(profiles);
}

/// The printer's table with the profiles that the driver or its configuration now supplies. It stays as it is while it
/// names exactly those, in whatever order; else they come first, before the printer's own.
ProfileTable SyncSuppliedEntries(const ProfileTable& stored, const ProfileTable& supplied, bool suppliesConfigured);

/// The user keeps the order and the own profiles. Shared ones that the printer lost drop out, new ones come last.
ProfileTable MergeTables(const ProfileTable& printer, const std::optional<ProfileTable>& user);

}  // namespace vms
