#include "context/printer_traits.h"

#include "context/driver_context.h"
#include "context/orientation.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

FullDevmode* GetWorkingDevmode(const DriverContext& context) {
    const UserData* user = context.GetUserData();
    return user && user->GetDevmode() ? user->GetDevmode() : context.GetDevmode();
}

CoreDataRecord* GetWorkingCoreData(const DriverContext& context) {
    const UserData* user = context.GetUserData();
    return user && user->GetCoreData() ? user->GetCoreData() : context.GetCoreData();
}

const MediaQuestions* GetMediaQuestions(const DriverContext& context) {
    UserData* user = context.GetUserData();
    return user ? user->Members().mediaQuestions : nullptr;
}

int CountMailboxes(const DriverContext& context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return 0;
    const auto& finishing = description->features.finishing;
    const std::int64_t count = std::int64_t{finishing.lastMailbox} - finishing.firstMailbox + 1;
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, MediaSet::kCapacity));
}

bool MatchesVariantString(const DriverContext& context, Variant variant) {
    return MatchesVariantStringHook(context.Core(), variant);
}

bool IsPdlOptionUsable(const DriverContext& context, const FullDevmode& devmode) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData || coreData->header.spoolMode != SpoolMode::Disabled) return false;
    const PdlFamily family = context.GetDeviceDescription()->identity.pageLanguage.family;
    return IsPcl(family) ||
           (family == PdlFamily::PostScript3 && devmode.model.application.flags.Has(ApplicationFlag::DirectPrint));
}

bool IsDeviceBookletPaper(const DriverContext& context, PaperId paper) {
    const DeviceDescription* description = context.GetDeviceDescription();
    const PaperEntry* entry = description ? description->FindPaper(paper) : nullptr;
    return entry && entry->finishing.booklet == FeatureSwitch::On;
}

bool StaplesLandscapeAtFixedPosition(const DriverContext& context) {
    const FullDevmode* devmode = GetWorkingDevmode(context);
    if (!devmode || !TestModelFeature(context.GetModelNumber(), Feature::FixedStaplePosition) ||
        !devmode->finisher.flags.Has(FinisherFlag::Staple)) {
        return false;
    }
    return OrientationOfNupSheet(*devmode) == DMORIENT_LANDSCAPE;
}

}  // namespace vms
