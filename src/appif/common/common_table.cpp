#include "appif/common/common_requests.h"
#include "appif/common/interface_version.h"
#include "appif/layers.h"

namespace vms {
namespace {

constexpr RequestRow kCommonRequests[] = {
    {SdkId::Version, AnswerVersion},
    {SdkId::SecondVersion, AnswerSecondVersion},
    {SdkId::CurrentProfile, AnswerCurrentProfile},
    {SdkId::MaxCustomPaperSize, AnswerMaxCustomPaperSize},
    {SdkId::ColorMatching, AnswerColorMatching},
    {SdkId::RenderingIntents, AnswerRenderingIntents},
    {SdkId::AppBooklet, AnswerAppBooklet},
    {SdkId::DeviceVersion, AnswerDeviceVersion},
    {SdkId::AddinCount, AnswerAddinCount},
    {SdkId::AddinNames, AnswerAddinNames},
};

}  // namespace

RequestTable CommonRequests() {
    return kCommonRequests;
}

}  // namespace vms
