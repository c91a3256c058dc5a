#pragma once

#include <cstdint>

#include "appif/request_row.h"

namespace vms {

/// What SdkId::Version answers: the interface of this driver generation.
inline constexpr std::uint32_t kInterfaceVersion = 0x30000;
/// What SdkId::SecondVersion answers.
inline constexpr std::uint32_t kSecondInterfaceVersion = 0x20032;

SdkResult AnswerVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerSecondVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

}  // namespace vms
