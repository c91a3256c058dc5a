// The numbers by which other programs tell which interface they speak to.
#include "appif/common/interface_version.h"

#include "appif/sdk_object.h"

namespace vms {
namespace {

SdkResult AnswerFixedNumber(SdkOpCode operation, SdkBuffer buffer, std::uint32_t number) {
    if (operation != SdkOpCode::Size && operation != SdkOpCode::Get) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    buffer.Write<std::uint32_t>(operation == SdkOpCode::Size ? sizeof number : number);
    return SdkResult::Done;
}

}  // namespace

SdkResult AnswerVersion(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixedNumber(operation, buffer, kInterfaceVersion);
}

SdkResult AnswerSecondVersion(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixedNumber(operation, buffer, kSecondInterfaceVersion);
}

}  // namespace vms
