#include "items/band/band_items.h"

#include "context/ui/dialog_controls.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

/// The control is drawn from the stored bit, so a click turns that over, whatever check state the control has.
class LockItem : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    bool ReadControl(HWND dialog, int) override {
        ReadStorage(Settings());
        SetOn(!IsOn());
        WriteStorage(Settings());
        if (const HWND control = DialogControl(dialog, controlId)) {
            InvalidateRect(control, nullptr, FALSE);
            UpdateWindow(control);
        }
        return true;
    }
};

struct SdkOperation {
    JobOperation operation;
    int sdkValue;
    bool settable;
};

constexpr SdkOperation kSdkOperations[] = {
    {JobOperation::Print, 0, true},  {JobOperation::Foliamixer, 1, true}, {JobOperation::Interrupt, 2, true},
    {JobOperation::Store, 3, false}, {JobOperation::Secured, 5, false},
};

}  // namespace

SdkResult JobOperationItem::GetValue(SdkId id, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    if (id == SdkId::JobIsProof) {
        WriteSdkNumber(buffer, Is(JobOperation::Proof));
        return SdkResult::Done;
    }
    const auto row = std::ranges::find(kSdkOperations, CurrentValue<JobOperation>(), &SdkOperation::operation);
    if (id != SdkId::JobOperation || row == std::end(kSdkOperations)) return SdkResult::NotSupported;
    WriteSdkNumber(buffer, row->sdkValue);
    return SdkResult::Done;
}

SdkResult JobOperationItem::SetValue(SdkId id, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    const auto row = std::ranges::find(kSdkOperations, ReadSdkNumber(buffer), &SdkOperation::sdkValue);
    if (id != SdkId::JobOperation || row == std::end(kSdkOperations) || !row->settable) return SdkResult::NotSupported;
    return SelectForRequest(FindValue(row->operation));
}

SdkResult JobOperationItem::ResetValue(SdkId id, SdkBuffer) {
    if (const auto refusal = RefuseReset()) return *refusal;
    const CmSvChoice* print = FindValue(JobOperation::Print);
    if (id != SdkId::JobOperation || !print) return SdkResult::NotSupported;
    if (!print->visible) return SdkResult::Refused;
    Select(print);
    return SdkResult::Done;
}

constexpr ButtonItem CmSvPB_AddProfile2{
    .key = "Bs$AddPreset",
    .id = ItemId::AddProfileButton,
    .control = IDC_ADD_PROFILE,
    .look = {IDB_ADD_PROFILE, IDB_ADD_PROFILE_MASK},
};

constexpr ButtonItem CmSvPB_EditProfile2{
    .key = "Bs$EditPreset",
    .id = ItemId::EditProfileButton,
    .control = IDC_EDIT_PROFILE,
    .look = {IDB_EDIT_PROFILE, IDB_EDIT_PROFILE_MASK},
};

constexpr ButtonItem CmSvPB_ViewSettings2{"Bs$ViewSetting", ItemId::ViewSettingsButton, IDC_VIEW_SETTINGS};
constexpr ButtonItem CmSvPB_StatusMonitor2{"Bs$StatusMonitor", ItemId::StatusMonitorButton, IDC_STATUS_MONITOR};
constexpr ButtonItem CmSvPB_JobOperationsDetailSetting2{"Bs$JobOperationsDetailSetting",
                                                        ItemId::JobOperationDetailsButton, IDC_JOB_OPERATION_DETAILS};

constexpr CheckItem CmSvCK_FoliamixerLock2{
    .key = "Bs$FoliamixerLock",
    .id = ItemId::FoliamixerLock,
    .control = IDC_FOLIAMIXER_LOCK,
    .storage = IN_CORE_DATA(header.flags).Bits(CoreDataFlag::LockButton),
    .make = Make<LockItem>,
};

constexpr ComboItem CmSvCB_JobOperation2{
    .key = "Bs$JobOperation",
    .id = ItemId::JobOperation,
    .control = IDC_JOB_OPERATION,
    .related = {IDC_JOB_OPERATION_LABEL},
    .look = {.height = 20, .images = ListImages::Bitmaps},
    .storage = IN_DEVMODE(job.operation),
    .sdk = {.ids = {SdkId::JobIsProof, SdkId::JobOperation}},
    .make = Make<JobOperationItem>,
};

}  // namespace vms
