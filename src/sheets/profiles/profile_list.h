#pragma once

#include <vector>

#include "presets/profiles/profile_record.h"

namespace vms {

class Profile;
class UserData;
struct FullDevmode;

/// The profiles that the band offers this user, in order.
std::vector<ProfileRecord> ListOfferedProfiles(UserData& user, Profile& store);

/// The index of the profile that the settings came from, or that the administrator has imposed. Settings whose profile
/// is gone become a modified form of the driver's default one. -1 for an empty list.
int ChooseCurrentProfile(UserData& user, std::span<const ProfileRecord> profiles, FullDevmode& settings);

}  // namespace vms
