/*
 * Passes each question about a setting on to the item manager of the context. The manager is
 * looked up through the user data at every call and not kept, so a change of it takes effect at
 * once. Without user data or a manager the answer is no.
 */
#include "preview/control/item_states.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/item_manager.h"

namespace vms {

CmSvConflict* ManagerStates::Manager() const {
    const UserData* user = context_.GetUserData();
    return user ? user->GetItemManager() : nullptr;
}

bool ManagerStates::IsEnabled(SdkId id) const {
    return Manager() && Manager()->IsSdkItemEnabled(id);
}

bool ManagerStates::IsVisible(SdkId id) const {
    return Manager() && Manager()->IsSdkItemVisible(id);
}

bool ManagerStates::IsChoiceSelectable(SdkId id, ItemValue choice) const {
    return Manager() && Manager()->IsSdkChoiceSelectable(id, choice);
}

bool ManagerStates::IsChoiceVisible(SdkId id, ItemValue choice) const {
    return Manager() && Manager()->IsSdkChoiceVisible(id, choice);
}

}  // namespace vms
