/*
 * Translates the chosen application keyword into flags in the DEVMODE, from which the action
 * EXEC_SDKOPENDOCPROP is later answered.
 */
#include "pcitems/background/application_item.h"

#include "items/background/document_items.h"

namespace vms {

bool SettingForAppsItem::DoAction(ActionCall& call) {
    return call.Is("EXEC_SDKOPENDOCPROP") &&
           Settings().model.application.flags.Has({ApplicationFlag::OpenedByApplication, ApplicationFlag::DirectPrint});
}

SdkResult SettingForAppsItem::SetValue(SdkId id, SdkBuffer buffer) {
    const SdkResult result = CmSvMulti::SetValue(id, buffer);
    if (result != SdkResult::Done) return result;
    Flags<ApplicationFlag>& flags = Settings().model.application.flags;
    // Both flags are rewritten after each successful change, so a new choice clears what the last
    // one set: `KWIP` turns CustomBindingSizes on and DirectPrint off. A failed change leaves them
    // alone.
    flags.Set(ApplicationFlag::DirectPrint, Current()->keyword == "uKAB");
    flags.Set(ApplicationFlag::CustomBindingSizes, Current()->keyword == "KWIP");
    return result;
}

constexpr VariantOf<ChoiceItem> PCSvMulti_SettingForApps{CmSvMulti_SettingForApps,
                                                         [](ChoiceItem& row) { row.make = Make<SettingForAppsItem>; }};

}  // namespace vms
