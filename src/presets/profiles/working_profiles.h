#pragma once

#include <span>
#include <string>
#include <vector>

#include "presets/profiles/profile_record.h"

namespace vms {

/// How many profiles of their own a user may keep.
inline constexpr size_t kMaxUserProfiles = 50;

struct ProfileNode : ProfileRecord {
    std::wstring storedName;  ///< Its name before the edit; empty for a profile that the edit added.
    bool changed = false;     ///< Its record must be written.
};

/// A copy of the profile list to edit. Nothing is stored before Profile::SaveAllNodes commits it as a whole.
class WorkingProfiles {
public:
    explicit WorkingProfiles(std::span<const ProfileRecord> committed);

    const std::vector<ProfileNode>& Nodes() const { return nodes_; }
    size_t CountUserNodes() const;

    // Only the user's own profiles can be added, changed and removed; these answer false for any other.

    bool Append(ProfileRecord record);
    /// False also when nothing differs. A change of letter case alone is no new name.
    bool Update(size_t index, const std::wstring& name, const std::wstring& comment, std::uint16_t icon);
    bool Remove(size_t index);

    /// Any two profiles can change places.
    void Swap(size_t first, size_t second) { std::swap(nodes_.at(first), nodes_.at(second)); }

private:
    std::vector<ProfileNode> nodes_;
};

}  // namespace vms
