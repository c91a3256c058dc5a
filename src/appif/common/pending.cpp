// Handlers still to be written.
#include "appif/common/common_requests.h"

namespace vms {

SdkResult AnswerCurrentProfile(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerMaxCustomPaperSize(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerColorMatching(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerRenderingIntents(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerAppBooklet(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerDeviceVersion(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerAddinCount(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}
SdkResult AnswerAddinNames(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}

}  // namespace vms
