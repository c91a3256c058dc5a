// The Device Settings page: whose name the printer's jobs carry.
#pragma once

#include <cstdint>
#include "items/rows.h"

namespace vms {

/// The start of the value of SdkId::UserNameSettings; the rest is reserved.
struct SdkUserName {
    static constexpr std::uint32_t kRequestSize = 528;

    std::uint32_t isSet;
    std::uint32_t source;  ///< a JobOwnerSource plus 1
    std::uint32_t isFixed;
    wchar_t name[34];  ///< for JobOwnerSource::TypedName
};
static_assert(sizeof(SdkUserName) == 80);

extern const CheckItem PCSvCK_SetUsername;
extern const ButtonItem PCSvPB_UserNameSettings;

}  // namespace vms
