#include "pcitems/band/job_operation_items.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/ui/bitmap_drawing.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/band/band_items.h"
#include "items/item_manager.h"
#include "psmodel/features/model_predicates.h"
#include "resources/common/ids.h"
#include "resources/job_operations/ids.h"

namespace vms {
namespace {

constexpr Choice kPrint{"PRINT",
                        JobOperation::Print,
                        IDS_JOB_PRINT,
                        0,
                        0,
                        {IDB_JOB_PRINT, IDB_JOB_PRINT_MASK, IDB_JOB_PRINT_GREYED, IDB_JOB_PRINT_GREYED_MASK}};
constexpr Choice kFoliamixer{
    "FOLIAMIXER",
    JobOperation::Foliamixer,
    IDS_JOB_FOLIAMIXER,
    1,
    0,
    {IDB_JOB_FOLIAMIXER, IDB_JOB_FOLIAMIXER_MASK, IDB_JOB_FOLIAMIXER_GREYED, IDB_JOB_FOLIAMIXER_GREYED_MASK}};
constexpr Choice kInterrupt{
    "INTRPT",
    JobOperation::Interrupt,
    IDS_JOB_INTERRUPT,
    2,
    0,
    {IDB_JOB_INTERRUPT, IDB_JOB_INTERRUPT_MASK, IDB_JOB_INTERRUPT_GREYED, IDB_JOB_INTERRUPT_GREYED_MASK}};
constexpr Choice kStore{"STORE",
                        JobOperation::Store,
                        IDS_JOB_STORE,
                        3,
                        0,
                        {IDB_JOB_STORE, IDB_JOB_STORE_MASK, IDB_JOB_STORE_GREYED, IDB_JOB_STORE_GREYED_MASK}};
constexpr Choice kSecured{"SECURED",
                          JobOperation::Secured,
                          IDS_JOB_SECURED,
                          5,
                          0,
                          {IDB_JOB_SECURED, IDB_JOB_SECURED_MASK, IDB_JOB_SECURED_GREYED, IDB_JOB_SECURED_GREYED_MASK}};
constexpr Choice kPromote{"PROMOTE",
                          JobOperation::Promote,
                          IDS_JOB_PROMOTE,
                          6,
                          0,
                          {IDB_JOB_PROMOTE, IDB_JOB_PROMOTE_MASK, IDB_JOB_PROMOTE_GREYED, IDB_JOB_PROMOTE_GREYED_MASK}};
constexpr Choice kHold{"HOLD",
                       JobOperation::Hold,
                       IDS_JOB_HOLD,
                       7,
                       0,
                       {IDB_JOB_HOLD, IDB_JOB_HOLD_MASK, IDB_JOB_HOLD_GREYED, IDB_JOB_HOLD_GREYED_MASK}};

constexpr Choice kWithHoldQueue[] = {kPrint, kHold, kSecured, kStore, kPromote, kFoliamixer};
constexpr Choice kWithMailbox[] = {kPrint, kSecured, kStore, kPromote, kFoliamixer};
constexpr Choice kWithStorage[] = {kPrint, kSecured, kStore, kFoliamixer};
constexpr Choice kWithInterrupt[] = {kPrint, kSecured, kStore, kInterrupt, kFoliamixer};
constexpr Choice kWithSecuredPrint[] = {kPrint, kSecured, kFoliamixer};
constexpr Choice kWithoutStorage[] = {kPrint, kFoliamixer};

std::span<const Choice> OperationsOf(const CmSv& item) {
    if (item.Has(Feature::Mailbox)) {
        if (item.Has(Feature::HoldQueue)) return kWithHoldQueue;
        if (item.Has(Feature::HardDisk) && !IsPresent(item.Description()->features.storageState))
            return kWithoutStorage;
        return kWithMailbox;
    }
    if (item.Has(Feature::PrinterStorage)) {
        if (MatchesVariantString(item.Context(), Variant::International)) return kWithStorage;
        return kWithInterrupt;
    }
    if (item.Has(Feature::SecuredPrintOption)) return kWithSecuredPrint;
    return kWithoutStorage;
}

/// Lets other programs list and set every operation that the printer offers. For the operation it goes past
/// JobOperationItem, which knows only the few of the shared table, to the plain choices.
class ListedJobOperation : public JobOperationItem {
public:
    using JobOperationItem::JobOperationItem;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::JobOperation) return JobOperationItem::GetValue(id, buffer);
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): see above
        return LoadValue(Settings()) ? CmSvMulti::GetValue(id, buffer) : SdkResult::NotSupported;
    }
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): see above
        return id == SdkId::JobOperation ? CmSvMulti::SetValue(id, buffer) : JobOperationItem::SetValue(id, buffer);
    }
    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        return id == SdkId::JobOperation ? CmSvMulti::GetChoiceCount(id, buffer) : SdkResult::NotSupported;
    }
    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        return id == SdkId::JobOperation ? CmSvMulti::GetChoiceList(id, buffer) : SdkResult::NotSupported;
    }
};

/// Its pictures have no masks.
class DetailsButton : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DrawItem(const DRAWITEMSTRUCT& draw) override {
        const UINT picture = IDB_JOB_DETAILS + ButtonPictureOffset(draw.itemState);
        DrawMonoBitmap(Context(), draw.hDC, draw.rcItem.left, draw.rcItem.top, picture);
        return true;
    }
};

bool CheckStatusMonitor(CmSvOnOff& item, ActionCall& call) {
    constexpr DWORD kWindowsVista = 6;
    if (call.Is("CHKOSVERSION")) return GetWindowsVersion().value_or(WindowsVersion{}).major >= kWindowsVista;
    if (call.Is("CHKSTATUSMONITOR")) {
        const std::wstring title = item.Context().LoadResourceString(IDS_STATUS_MONITOR_WINDOW);
        call.result = CmSvTypedValue::OnOff(!title.empty() && FindWindowW(nullptr, title.c_str()));
    }
    return true;
}

UINT TooltipOf(JobOperation operation, bool standardTexts) {
    switch (operation) {
        case JobOperation::Print: return IDS_JOB_PRINT_TIP;
        case JobOperation::Store: return IDS_JOB_STORE_TIP;
        case JobOperation::Interrupt: return IDS_JOB_INTERRUPT_TIP;
        case JobOperation::Secured: return standardTexts ? IDS_JOB_SECURED_TIP : IDS_JOB_SECURED_TIP_2;
        case JobOperation::Foliamixer: return IDS_JOB_FOLIAMIXER_TIP;
        case JobOperation::Promote: return IDS_JOB_PROMOTE_TIP;
        case JobOperation::Hold: return IDS_JOB_HOLD_TIP;
        default: return 0;
    }
}

}  // namespace

std::wstring JobOperationTooltipText(DriverContext& context, HWND dialog, int control, int entry) {
    const UserData& user = *context.GetUserData();
    const CmSvConflict* manager = control == IDC_JOB_OPERATION ? user.GetItemManager() : nullptr;
    const auto* item = manager ? manager->Find<CmSvComboBox>(ItemId::JobOperation) : nullptr;
    const CmSvChoice* choice = item ? item->EntryChoice(GetDlgItem(dialog, control), entry) : nullptr;
    const UINT text = choice ? TooltipOf(static_cast<JobOperation>(choice->value), user.UsesStandardTexts()) : 0;
    return text != 0 ? context.LoadResourceString(text) : std::wstring();
}

constexpr VariantOf<ComboItem> PCSvCB_JobOperation{CmSvCB_JobOperation2, [](ComboItem& row) {
                                                       row.init = [](CmSvMulti& item, const FullDevmode&) {
                                                           item.SetChoices(OperationsOf(item));
                                                       };
                                                       row.sdk.listing = SdkListing::Usable;
                                                       row.make = Make<ListedJobOperation>;
                                                   }};

constexpr VariantOf<ButtonItem> PCSvPB_JobOperationsDetailSetting{
    CmSvPB_JobOperationsDetailSetting2, [](ButtonItem& row) { row.make = Make<DetailsButton>; }};

constexpr VariantOf<ButtonItem> PCSvPB_StatusMonitor{
    CmSvPB_StatusMonitor2, [](ButtonItem& row) { row.look = {IDB_STATUS_MONITOR, IDB_STATUS_MONITOR_MASK}; }};

constexpr OnOffItem PCSvOnOff_CheckStatusMonitor{
    .key = "Spec$CheckSM",
    .id = ItemId::CheckStatusMonitor,
    .action = CheckStatusMonitor,
};

}  // namespace vms
