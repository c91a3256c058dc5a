#pragma once

#include "context/user_data.h"

namespace vms {

/// Of the wanted members of the user data: the configuration holder, the print purposes and the profiles.
void CreateProfileMembers(UserData& user, Flags<MemberKind> wanted);

/// The profiles, made now for a caller of the device-mode API, which starts without them.
Profile& GetOrCreateProfile(UserData& user);

}  // namespace vms
