// The numbers by which other programs tell which interface they speak to.
#include "appif/common/interface_version.h"

#include "appif/answers.h"

namespace vms {

SdkResult AnswerVersion(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixed(operation, buffer, kInterfaceVersion);
}

SdkResult AnswerSecondVersion(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixed(operation, buffer, kSecondInterfaceVersion);
}

}  // namespace vms
