#pragma once

#include "context/user_data.h"

namespace vms {

/// The MemberFactory of the PostScript user interface.
void CreateUserDataMembers(UserData& user, Flags<MemberKind> wanted);

}  // namespace vms
