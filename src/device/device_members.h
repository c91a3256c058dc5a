#pragma once

#include "context/user_data.h"

namespace vms {

/// Gives the root those of the wanted members that this folder has: fonts, the device configuration, the department
/// account and the account management data. It is a MemberFactory, or a step of one.
void CreateDeviceMembers(UserData& userData, Flags<MemberKind> wanted);

}  // namespace vms
