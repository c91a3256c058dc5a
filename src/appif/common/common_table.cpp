#include "appif/common/common_requests.h"
#include "appif/common/interface_version.h"
#include "appif/layers.h"

namespace vms {
namespace {

constexpr RequestRow kCommonRequests[] = {
    {SdkId::Version, AnswerVersion},
    {SdkId::SecondVersion, AnswerSecondVersion},
    {SdkId::WholeDevmode, AnswerWholeDevmode},
    {SdkId::CurrentProfile, AnswerCurrentProfile},
    {SdkId::AddProfile, AnswerAddProfile},
    {SdkId::DeleteProfile, AnswerDeleteProfile},
    {SdkId::ImportProfile, AnswerImportProfile},
    {SdkId::DocumentPropertySheets, AnswerDocumentSheets},
    {SdkId::WatermarkRecord, AnswerWatermarkRecord},
    {SdkId::ColorMatching, AnswerColorMatching},
    {SdkId::RenderingIntents, AnswerRenderingIntents},
    {SdkId::LayoutVariant, AnswerLayoutVariant},
    {SdkId::DespoolPrint, AnswerDespoolPrint},
    {SdkId::AppBooklet, AnswerAppBooklet},
    {SdkId::MinBookletMargin, AnswerMinBookletMargin},
    {SdkId::DeviceName, AnswerDeviceName},
    {SdkId::MaxCustomPaperSize, AnswerMaxCustomPaperSize},
    {SdkId::MinCustomPaperSize, AnswerMinCustomPaperSize},
    {SdkId::AddinCount, AnswerAddinCount},
    {SdkId::AddinNames, AnswerAddinNames},
    {SdkId::ConfigurationSwitch, AnswerConfigurationSwitch},
    {SdkId::ConfiguredRecords, AnswerConfiguredRecords},
    {SdkId::DeviceVersion, AnswerDeviceVersion},
    {SdkId::Batch, AnswerBatch},
};

}  // namespace

RequestTable CommonRequests() {
    return kCommonRequests;
}

}  // namespace vms
