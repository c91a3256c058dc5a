// The common layer's handlers. Later layers run some of them inside their own.
#pragma once

#include "appif/request_row.h"

namespace vms {

// Profiles and the whole DEVMODE.

/// SdkId::CurrentProfile: the applied profile's name, the user's profiles, and selection by the exact name.
SdkResult AnswerCurrentProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerAddProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerImportProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerDeleteProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::WholeDevmode: its packed size, and a reset of every setting.
SdkResult AnswerWholeDevmode(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerDocumentSheets(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

// Settings without an item.

SdkResult AnswerWatermarkRecord(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerColorMatching(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerRenderingIntents(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerLayoutVariant(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerDespoolPrint(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerAppBooklet(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

// Answers that no id reaches: later layers ask for them by name.

/// 1 while the job is a proof print, else 0.
SdkResult AnswerIsProofJob(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// 1 when another program has asked that the pages show no preview, else 0.
SdkResult AnswerHidesPreview(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkPageGeometry: the paper, its printable area and that area's offset, in pixels at the job's resolution.
SdkResult AnswerPageGeometry(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

// Facts of the printer and the driver.

SdkResult AnswerMinBookletMargin(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerDeviceName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerMaxCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerMinCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerAddinCount(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerAddinNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerConfigurationSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
SdkResult AnswerConfiguredRecords(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);
/// SdkId::DeviceVersion: what the printer says of its firmware.
SdkResult AnswerDeviceVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

/// SdkId::Batch.
SdkResult AnswerBatch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer);

}  // namespace vms
