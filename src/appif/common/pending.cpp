// Handlers still to be written.
#include "appif/common/common_requests.h"

namespace vms {

SdkResult AnswerDeviceVersion(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}

}  // namespace vms
