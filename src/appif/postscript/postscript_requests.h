// The handlers of the PostScript layer, which answer before the printer-class and common layers.
#pragma once

#include "appif/request_row.h"

namespace vms::postscript {

SdkResult InterfaceLevel(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BitsPerPixel(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FontsAsGraphics(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult Smoothing(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MetafileSpooling(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult DocumentSheets(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobDivideValue(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult AllBits(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TrimWidthByUser(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MaxBindingTrim(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MinBindingTrim(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult OutputMethodVariant(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult OutputMethodVersion(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult OutputMethodMode(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult OutputMethodSwitch(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobStorageMode(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult HoldQueueName(CmNonSvSDK&, SdkOpCode, SdkBuffer);
/// The printer-class request, but a mixed-paper job takes inserted sheets from this layer.
SdkResult TabPages(CmNonSvSDK&, SdkOpCode, SdkBuffer);

// Chapters, inserter trays and mailboxes.
SdkResult InsertionCapabilities(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult ChapterPageSources(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult InserterTrays(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MailBoxesPresent(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SelectedMailBoxes(CmNonSvSDK&, SdkOpCode, SdkBuffer);

/// The model's chapter abilities (SdkId::InsertionCapabilities).
enum class ChapterAbility : std::uint32_t {
    OwnSources = 0x1,     ///< each chapter may have a paper source of its own
    RepeatedPages = 0x2,  ///< a page may start two chapters
    Reserved4 = 0x4,      ///< set on every model that knows chapters; nothing reads it
    PostScriptTrays = 0x8,
};

}  // namespace vms::postscript
