#include "psitems/background/application_setting_item.h"

#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/background/document_items.h"
#include "items/item_manager.h"
#include "pcitems/background/application_item.h"
#include "psmodel/exceptions/exception_records.h"

namespace vms {
namespace {

// As other programs number themselves.
constexpr int kHeldJobProgram = 4;
constexpr int kDirectPrintProgram = 5;

/// SdkId::DocPropSpoolSetting's wish that nothing be spooled on the computer.
constexpr int kSpoolInPrinter = 3;

class ApplicationSettingItem : public SettingForAppsItem {
public:
    using SettingForAppsItem::SettingForAppsItem;

    bool DoAction(ActionCall& call) override {
        const PsModelPart& job = Settings().model;
        const auto sends = [&](DirectPrintMode language) {
            return job.application.flags.Has({ApplicationFlag::OpenedByApplication, ApplicationFlag::DirectPrint}) &&
                   job.directPrint.mode == language;
        };
        if (call.Is("DIRECT_PRINT_MODE_PDF_DUNO")) return sends(DirectPrintMode::Pdf);
        if (call.Is("DIRECT_PRINT_MODE_PPML_DUNO")) return sends(DirectPrintMode::Ppml);
        if (call.Is("APPSTATUS_uKAB")) return job.application.flags.Has(ApplicationFlag::DirectPrint);
        return SettingForAppsItem::DoAction(call);
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        const int program = ReadSdkNumber(buffer);
        if (program != kHeldJobProgram && program != kDirectPrintProgram)
            return SettingForAppsItem::SetValue(id, buffer);
        if (!Manager().FindItemById(ItemId::Shift)) return SdkResult::Failed;

        CmSvConflict::Checkpoint before(Manager());
        // The rules of the shift must already know of direct printing.
        if (program == kDirectPrintProgram) SettingForAppsItem::SetValue(id, buffer);
        DropExceptionsAndBinding();
        if (Manager().SetSdkNumber(SdkId::Shift, true) == SdkResult::Failed) {
            before.Restore();
            LoadValue(Settings());
            return SdkResult::Failed;
        }
        const SdkResult result = SettingForAppsItem::SetValue(id, buffer);
        SendStraightToPrinter();
        return result;
    }

private:
    void DropExceptionsAndBinding() {
        PsModelPart& job = Settings().model;
        CopyExceptionRecord(job.exceptions[0], kDefaultExceptionRecord);
        job.exceptions[0].densityFineLevel = 0;
        job.output.flags.Clear(OutputFlag::PerfectBinding);
        // The print style would otherwise bring the binding back with its next store.
        Manager().ReloadItems(Settings(), {ItemId::Printing, ItemId::ExceptionSetting});
    }

    /// Past the page composer, into the first mailbox if it is stored, and under its own name if it is held. Only a
    /// printer with a hold queue takes a job's name for it: elsewhere the stored choice of name stays as it is.
    void SendStraightToPrinter() {
        DestinationPart& destination = Settings().model.destination;
        destination.mailboxes.SetMediaBit(0);
        for (int box = CountMailboxes(Context()) - 1; box > 0; --box) destination.mailboxes.SetMediaBit(box, false);

        Manager().SetSdkNumber(SdkId::DocPropSpoolSetting, kSpoolInPrinter);
        Manager().SetSdkNumber(SdkId::RepealLockButtonSetting, true);
        if (!Options() || !Options()->functions.Has(DeviceFunction::HoldQueue)) return;
        destination.holdFlags.Set(HoldQueueFlag::NameNotUsed);
        User().GetPrompts().holdQueue.flags |= kHoldQueueNameUnused;
    }
};

}  // namespace

constexpr VariantOf<ChoiceItem> PDLSvMulti_SettingForApps{
    CmSvMulti_SettingForApps, [](ChoiceItem& row) { row.make = Make<ApplicationSettingItem>; }};

}  // namespace vms
