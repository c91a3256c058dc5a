/*
 * Edits a copy of the profile list, where each node keeps its stored name and a mark for changes;
 * an index outside the list makes at() throw std::out_of_range.
 */
#include "presets/profiles/working_profiles.h"

#include <algorithm>

namespace vms {

WorkingProfiles::WorkingProfiles(std::span<const ProfileRecord> committed) {
    // Update leaves the stored name alone, so the old record can still be found after a renaming.
    for (const ProfileRecord& record : committed) nodes_.push_back({record, record.name});
}

size_t WorkingProfiles::CountUserNodes() const {
    return std::ranges::count(nodes_, ProfileKind::PerUser, &ProfileEntry::kind);
}

bool WorkingProfiles::Append(ProfileRecord record) {
    if (record.kind != ProfileKind::PerUser) return false;
    nodes_.push_back({std::move(record), {}, true});
    return true;
}

bool WorkingProfiles::Update(size_t index, const std::wstring& name, const std::wstring& comment, std::uint16_t icon) {
    ProfileNode& node = nodes_.at(index);
    const bool renamed = !IsSameProfileName(name, node.name);
    if (node.kind != ProfileKind::PerUser || (!renamed && comment == node.comment && icon == node.icon)) return false;
    // When the comment changes but the name differs only in case, the old spelling stays.
    if (renamed) node.name = name;
    node.comment = comment;
    node.icon = icon;
    node.changed = true;
    return true;
}

bool WorkingProfiles::Remove(size_t index) {
    if (nodes_.at(index).kind != ProfileKind::PerUser) return false;
    nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(index));
    return true;
}

}  // namespace vms
