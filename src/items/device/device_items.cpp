/*
 * Defines the spooling setting, which lives in the core data record and not in the devmode, and
 * two plain buttons. Requests to set or reset it meet in SelectAndSave, which changes the item and
 * the record together, saves the record and puts both back when saving fails.
 */
#include "items/device/device_items.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "resources/device/ids.h"

namespace vms {
namespace {

constexpr int kSdkAuto = 0;

constexpr Choice kSpoolModes[] = {
    {"AUTO", SpoolMode::Auto, IDS_SPOOLING_AUTO, kSdkAuto},
    {"HOST", SpoolMode::Host, IDS_SPOOLING_HOST, 1},
    {"DISABLE", SpoolMode::Disabled, IDS_SPOOLING_DISABLED, 2},
};

}  // namespace

// A null choice means that the lookup by number found nothing, hence NotSupported and not Refused.
SdkResult SpoolSettingItem::SelectAndSave(const CmSvChoice* choice) {
    if (!choice) return SdkResult::NotSupported;
    CoreDataRecord* coreData = User().GetCoreData();
    if (!coreData) return SdkResult::Refused;

    // Both old values must be taken before Select and StoreValue overwrite them; the way back
    // below depends on them.
    const CmSvChoice* choiceBefore = Current();
    const SpoolMode modeBefore = coreData->header.spoolMode;
    Select(choice);
    StoreValue(Settings());
    if (Context().Core().SaveCoreData(*coreData)) return SdkResult::Done;
    coreData->header.spoolMode = modeBefore;
    Select(choiceBefore);
    return SdkResult::Refused;
}

SdkResult SpoolSettingItem::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    const CmSvChoice* choice = FindSdkValue(ReadSdkNumber(buffer));
    // A known choice that is not selectable is refused here, while an unknown number such as 7
    // goes on as null and ends as NotSupported.
    return choice && !choice->selectable ? SdkResult::Refused : SelectAndSave(choice);
}

SdkResult SpoolSettingItem::ResetValue(SdkId, SdkBuffer) {
    if (const auto refusal = RefuseReset()) return *refusal;
    return SelectAndSave(FindSdkValue(kSdkAuto));
}

constexpr ComboItem CmSvCB_SpoolSetting{
    .key = "Device$SpoolSetting",
    .id = ItemId::SpoolSetting,
    .control = IDC_SPOOL_SETTING,
    .related = {IDC_SPOOL_SETTING_LABEL},
    .storage = IN_CORE_DATA(header.spoolMode),
    .choices = kSpoolModes,
    .sdk = {.ids = {SdkId::SpoolSetting}},
    .make = Make<SpoolSettingItem>,
};

constexpr ButtonItem CmSvPB_PaperSourceSettings{"Dev$PaperSourceSettings", ItemId::PaperSourceSettingsButton,
                                                IDC_PAPER_SOURCE_SETTINGS};
constexpr ButtonItem CmSvPB_About{"Dev$About", ItemId::AboutButton, IDC_ABOUT};

}  // namespace vms
