/*
 * Edits a few device options that have no items of their own: the dialog fills its check boxes on
 * opening and stores them in Accept. The irregular paper flag goes to the account management data,
 * which may be absent, and the others go to the option block.
 */
#include "core/spooler/pseudo_printer.h"
#include "device/stores/account_management_data.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/device/device_dialogs.h"
#include "dialogs/job_output/owner_sheet.h"
#include "resources/device_dialogs/ids.h"

namespace vms {
namespace {

class PDLDeviceDetailSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        SetChecked(IDC_IRREGULAR_PAPER, data_ && data_->GetIrregularFlag());
        SetChecked(IDC_STRIP_APPLICATION_NAME, Options().options.Has(DeviceOption::StripApplicationName));
        // The stored flag means skipping the check, so the box shows its opposite, and Accept
        // inverts it again.
        SetChecked(IDC_CHECK_BRAND_MEDIA, !Options().options.Has(DeviceOption::SkipBrandMediaCheck));
        Show({IDC_CHECK_BRAND_MEDIA}, OffersMediaCheck());
        if (IsPseudoPrinter(Context().GetPrinterHandle())) Enable({IDC_IRREGULAR_PAPER}, false);
        if (!Context().GetMayChange()) DisableAllSettings();
        return true;
    }

    bool Accept() override {
        if (data_ && data_->GetIrregularFlag() != IsChecked(IDC_IRREGULAR_PAPER)) {
            // The sheet is marked only when the flag really differs, so OK without that change
            // leaves it unmarked.
            MarkOwnerSheetChanged(Dialog());
            data_->SetIrregularFlag(IsChecked(IDC_IRREGULAR_PAPER));
        }
        Options().options.Set(DeviceOption::StripApplicationName, IsChecked(IDC_STRIP_APPLICATION_NAME));
        // When the box is not offered, the stored flag is left as it was.
        if (OffersMediaCheck())
            Options().options.Set(DeviceOption::SkipBrandMediaCheck, !IsChecked(IDC_CHECK_BRAND_MEDIA));
        return true;
    }

    bool OffersMediaCheck() const { return Control(IDC_CHECK_BRAND_MEDIA) && !Has(Feature::MediaInOptionBlock); }

    AccountManagementData* data_ = User().GetAccountManagement();
};

}  // namespace

std::unique_ptr<CmProc> MakeDeviceDetailsDialog(const DialogInit& init) {
    return MakeDialog<PDLDeviceDetailSettingsProc>(init);
}

}  // namespace vms
