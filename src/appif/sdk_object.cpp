/*
 * Carries a request of another program through the layers of the driver and undoes its changes
 * when it fails. Request attaches the object to the driver context, saves the settings if the
 * operation may change them, and runs PassLayers. SDK first applies the support table and its
 * PostScript rows; both SDK and PCSDK then try the printer-class rows, the common rows and at last
 * the setting items. The pointers taken in Attach are shared by the other methods until Detach
 * clears them.
 */
#include "appif/sdk_object.h"

#include <algorithm>
#include <memory>
#include <new>

#include "appif/layers.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "items/sdk_requests.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

// Decides both whether Request saves the settings and whether RunRow reloads the items. An
// operation that writes settings but is missing here would get neither.
bool ChangesSettings(SdkOpCode operation) {
    return IsOneOf(operation, {SdkOpCode::Set, SdkOpCode::Reset, SdkOpCode::Execute});
}

bool IsPublicId(SdkId id) {
    const auto number = static_cast<std::uint32_t>(id);
    return number >= kFirstSdkId && number <= kLastSdkId;
}

}  // namespace

// Returns a pointer into the table's own storage, so it is valid only as long as that storage. The
// first match wins.
const RequestRow* FindRequestRow(RequestTable table, SdkId id) {
    const auto found = std::ranges::find(table, id, &RequestRow::id);
    return found == table.end() ? nullptr : &*found;
}

SdkResult AnswerNotSupported(CmNonSvSDK&, SdkOpCode, SdkBuffer) {
    return SdkResult::NotSupported;
}

// May be entered again through RequestItem while an outer request runs; each level then has its
// own saved state, and an inner failure undoes only the inner change.
SdkResult CmNonSvSDK::Request(DriverContext& context, SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    Attach(context);
    if (!ChangesSettings(operation) || !settings_) return PassLayers(operation, id, buffer);

    // The items follow the DEVMODE, so they go back with it; without items the DEVMODE alone does.
    CmSvConflict* items = Items();
    std::optional<CmSvConflict::Checkpoint> checkpoint;
    std::unique_ptr<FullDevmode> copy;
    // The items may be working on another DEVMODE than settings_. A checkpoint of them would not
    // cover settings_ then, so a full copy is taken instead. Exactly one of the two is filled.
    if (items && &items->Settings() == settings_) {
        checkpoint.emplace(*items);
    } else {
        copy = std::make_unique<FullDevmode>(*settings_);
    }
    const auto restore = [&] {
        if (checkpoint) checkpoint->Restore();
        if (copy) *settings_ = *copy;
    };
    try {
        const SdkResult result = PassLayers(operation, id, buffer);
        // Refused and NotSupported roll back just like Failed, so a layer that wrote something
        // before refusing leaves no trace in the settings.
        if (result != SdkResult::Done) restore();
        return result;
    } catch (const std::bad_alloc&) {
        restore();
        return SdkResult::Failed;
    }
}

// Does nothing while a context is set, so nested requests keep the same pointers. Moving to
// another context takes a Detach first.
void CmNonSvSDK::Attach(DriverContext& context) {
    if (context_) return;
    context_ = &context;
    settings_ = GetWorkingDevmode(context);
    defaultDevmode_ = context.GetDevmode(DevmodeKind::DriverDefault);
    coreData_ = GetWorkingCoreData(context);
    printer_ = context.GetPrinterHandle();
    model_ = context.GetModelNumber();
    description_ = context.GetDeviceDescription();
}

// Frees nothing, since the pointers are only borrowed. Clearing context_ is what lets the next
// Attach take effect.
void CmNonSvSDK::Detach() {
    settings_ = nullptr;
    defaultDevmode_ = nullptr;
    coreData_ = nullptr;
    context_ = nullptr;
    printer_ = nullptr;
    model_ = 0;
    description_ = nullptr;
}

bool CmNonSvSDK::Has(Feature feature) const {
    return TestModelFeature(model_, feature);
}

UserData* CmNonSvSDK::User() const {
    return context_ ? context_->GetUserData() : nullptr;
}

CmSvConflict* CmNonSvSDK::Items() const {
    const UserData* user = User();
    return user ? user->GetItemManager() : nullptr;
}

PsOptionBlock* CmNonSvSDK::Options() const {
    // The user data's record is the one being edited, which a request must see as the pages do.
    if (coreData_) return &coreData_->options;
    return context_ ? context_->GetDeviceOptionWords() : nullptr;
}

PCPdlData* CmNonSvSDK::PdlData() const {
    const UserData* user = User();
    return user ? user->GetPdlData() : nullptr;
}

PCConfiguration* CmNonSvSDK::Configuration() const {
    const UserData* user = User();
    return user ? user->GetConfiguration() : nullptr;
}

SdkResult CmNonSvSDK::RequestItem(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    return context_ ? Request(*context_, operation, id, buffer) : SdkResult::NotSupported;
}

// Tells a missing item (NotSupported) from one that exists but is disabled (Refused). The support
// table relies on this difference.
SdkResult CmNonSvSDK::GetItemState(SdkId id) const {
    const CmSvConflict* items = Items();
    if (!items || !items->IsSdkItemAvailable(id)) return SdkResult::NotSupported;
    return items->IsSdkItemEnabled(id) ? SdkResult::Done : SdkResult::Refused;
}

// The order of the tests sets the precedence: an item without a control reports NoControl even if
// it is also unavailable. A control that is visible but disabled gives Locked.
ItemLockState CmNonSvSDK::GetItemLockState(ItemId id) const {
    const CmSvConflict* items = Items();
    const CmSv* item = items ? items->FindItemById(id) : nullptr;
    if (!item || !item->Control()) return ItemLockState::NoControl;
    if (!item->available) return ItemLockState::Unavailable;
    return item->Control()->visible && item->Control()->enabled ? ItemLockState::Open : ItemLockState::Locked;
}

void CmNonSvSDK::ReloadItems() const {
    if (CmSvConflict* items = Items()) items->ReloadChangedItems();
}

bool CmNonSvSDK::RefreshItems(GroupId group) const {
    CmSvConflict* items = Items();
    return items && items->ReinitializeGroup(nullptr, group);
}

// Leaves the table untouched; SDK has its own version that fills it.
SdkResult CmNonSvSDK::ApplyRequestList() {
    return SdkResult::NotSupported;
}

SdkResult CmNonSvSDK::RunRow(const RequestRow& row, SdkOpCode operation, SdkBuffer buffer) {
    const SdkResult result = row.handler(*this, operation, buffer);
    // The handlers write the DEVMODE past the rules, on purpose; the items must only not keep older values.
    if (CmSvConflict* items = Items(); items && result == SdkResult::Done && ChangesSettings(operation)) {
        items->ReloadDifferingItems();
    }
    return result;
}

// An empty result means that no row claims the id and the search may go on, whereas NotSupported
// from a handler is a final answer. The printer-class rows come first, so they take precedence
// over common rows for the same id.
std::optional<SdkResult> CmNonSvSDK::DispatchRequest(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    if (!IsPublicId(id)) return std::nullopt;
    for (const RequestTable layer : {PrinterClassRequests(), CommonRequests()}) {
        if (const RequestRow* row = FindRequestRow(layer, id)) return RunRow(*row, operation, buffer);
    }
    return std::nullopt;
}

SdkResult CmNonSvSDK::RequestOfItems(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    CmSvConflict* items = Items();
    return items ? CmSvSDK(*items).Request(operation, id, buffer) : SdkResult::NotSupported;
}

// The base goes first because Settings() is null until it has run. The flag is cleared on each
// call, even when the base returns early.
void SDK::Attach(DriverContext& context) {
    CmNonSvSDK::Attach(context);
    if (FullDevmode* settings = Settings())
        settings->model.application.flags.Clear(ApplicationFlag::OpenedByApplication);
}

SdkResult SDK::ApplyRequestList() {
    return ApplyPostScriptRequestList(*this);
}

// The support test can stop an id that has a row. The PostScript rows are searched before
// DispatchRequest, so they override the other tables and are not limited to the public range.
SdkResult SDK::PassLayers(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    if (IsRequestSupported(*this, id) == SdkResult::NotSupported) return SdkResult::NotSupported;
    if (const RequestRow* row = FindRequestRow(PostScriptRequests(), id)) return RunRow(*row, operation, buffer);
    if (const auto answer = DispatchRequest(operation, id, buffer)) return *answer;
    return RequestOfItems(operation, id, buffer);
}

// Has neither the support test nor the PostScript rows, so an unknown id goes straight on to the
// items.
SdkResult PCSDK::PassLayers(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    if (const auto answer = DispatchRequest(operation, id, buffer)) return *answer;
    return RequestOfItems(operation, id, buffer);
}

}  // namespace vms
