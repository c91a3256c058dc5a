// The common layer's handlers that a later layer runs inside its own.
#pragma once

#include "appif/request_row.h"

namespace vms {

/// SdkId::CurrentProfile: the name of the applied profile, and the selection of another by its exact name.
SdkResult AnswerCurrentProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::MaxCustomPaperSize.
SdkResult AnswerMaxCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::ColorMatching.
SdkResult AnswerColorMatching(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::RenderingIntents.
SdkResult AnswerRenderingIntents(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::AppBooklet.
SdkResult AnswerAppBooklet(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::DeviceVersion.
SdkResult AnswerDeviceVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::AddinCount and SdkId::AddinNames.
SdkResult AnswerAddinCount(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerAddinNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

}  // namespace vms
