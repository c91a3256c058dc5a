#include "dialogs/profiles/profile_settings.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "presets/profiles/profile.h"
#include "presets/watermarks/watermark_store.h"
#include "vocabulary/full_devmode.h"

namespace vms {

std::unique_ptr<FullDevmode> MergeProfileSettings(UserData& user, const ProfileRecord& record) {
    const auto own = user.GetProfile()->ExpandSettings(record);
    auto merged = std::make_unique<FullDevmode>(*user.GetDevmode());
    if (!own || !user.Context().Core().MergeDevmode(*own, *merged)) return nullptr;
    CopyText(merged->profile.name, record.name);
    merged->job.generalFlags = GeneralFlag::PrinterProfile;
    return merged;
}

void ForgetDestination(FullDevmode& devmode) {
    devmode.job.operation = JobOperation::Print;
    devmode.mailbox = {};
}

StandInSettings::StandInSettings(UserData& user, FullDevmode& settings)
    : user_(user), own_(user.SetDevmode(&settings)) {
    Reload();
}

StandInSettings::~StandInSettings() {
    user_.SetDevmode(own_);
    Reload();
}

void StandInSettings::Reload() {
    if (PDLWaterMark* watermarks = user_.GetWaterMark()) watermarks->ReloadList();
    if (CmSvConflict* items = user_.GetItemManager()) items->ReinitializeAll();
}

}  // namespace vms
