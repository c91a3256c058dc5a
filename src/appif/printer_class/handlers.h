// The handlers of the printer-class requests, by topic. Each follows the request convention: it reads the buffer only
// for the operations that need it and answers NotSupported for any other operation.
#pragma once

#include "appif/sdk_object.h"

namespace vms::printer_class {

// Fixed values, values from the model and its options, and the list of supported requests.
SdkResult SupportedIds(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MaxSheetsPerSet(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FeatureMask(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MultiBinderLimit(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TrimmerFixedWidth(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobCapabilities(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SecuredJobLevel(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SecuredJobKinds(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SecuredJobTextLimits(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult VersionedSwitch(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult AccountOptionOff(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult HoldQueueFieldLimit(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MoreJobCapabilities(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FinishingClasses(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult ModelClass(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult OverlayChoice(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MaxCustomPaperSize(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BindingMaxPaperSizes(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BindingMinPaperSizes(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BindingSheetLimits(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult ColorMatching(CmNonSvSDK&, SdkOpCode, SdkBuffer);
/// Set and reset; the common layer answers the other operations.
SdkResult RenderingIntents(CmNonSvSDK&, SdkOpCode, SdkBuffer);

// Department accounts, secured jobs, mailboxes and the job's owner.
SdkResult AccountManagement(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult AccountPinRequired(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult AccountVerify(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobAccount(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SecuredJob(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult UseUserName(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult UserName(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MailBox(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MailBoxNames(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult MailBoxCount(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobUserName(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult Collate(CmNonSvSDK&, SdkOpCode, SdkBuffer);

// Folding, punching and the model part's switches.
SdkResult CenterFoldStaple(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult CenterFold(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BookletFold(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult AppBookletFoldKind(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult PunchHoles(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult PunchList(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult Fold(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FoldNames(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult ModelFlagSwitch(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult HostFlagMode(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult HostFlagSwitch(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FinishingVariant(CmNonSvSDK&, SdkOpCode, SdkBuffer);
/// The common handler; a booklet that the program imposes ends the device's own.
SdkResult AppBooklet(CmNonSvSDK&, SdkOpCode, SdkBuffer);

// Chapter pages, inserted sheets, covers and device codes.
SdkResult ChapterPages(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TabPages(CmNonSvSDK&, SdkOpCode, SdkBuffer);
/// With the argument of the inserted-sheet test (device_tests.h) that a set asks; a reset always asks
/// kAnyInsertRequest.
SdkResult TabPages(CmNonSvSDK&, SdkOpCode, SdkBuffer, int insertRequest);
SdkResult ChapterPageSources(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BindingChapterPageSources(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FrontCover(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult FrontCoverSource(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BackCoverSource(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult InserterTrays(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult BindingInserterTrays(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult InserterSource(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult IndexPaperType(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult IndexPaperTypeNames(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult SourceDeviceCodes(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult PaperDeviceCodes(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult InsertionPaperFlags(CmNonSvSDK&, SdkOpCode, SdkBuffer);

// The device's configuration, trays and media.
SdkResult GetConfiguration(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult ApplyConfiguration(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult PaperSources(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TrayMedia(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult JobMedia(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TabMedia(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult PaperList(CmNonSvSDK&, SdkOpCode, SdkBuffer);
SdkResult TrimmerRanges(CmNonSvSDK&, SdkOpCode, SdkBuffer);

}  // namespace vms::printer_class
