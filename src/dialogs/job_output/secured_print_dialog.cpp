#include <windowsx.h>

#include "base/text.h"
#include "core/spooler/pseudo_printer.h"
#include "device/stores/account_management_data.h"
#include "device/user/job_names.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/job_output/owner_sheet.h"
#include "dialogs/job_output/pin_text.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

/// The user's own name and PIN for secured jobs. They reach the registry when the sheet is applied.
class SecuredPrintProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (!data_) return true;
        working_ = data_->Load();
        TakeUnstoredDefaults();
        working_.useLastSetting = working_.useLastSetting && CanUseLastSetting();
        saved_ = working_;

        ShowName();
        nameLimit_.Install(Control(IDC_SECURED_USER_NAME), kMaxSecuredUserNameLength);
        SetText(IDC_SECURED_PIN, data_->IsSecuredDataValid() ? saved_.user.pin : FieldText(Options().defaultPin));
        LimitText(IDC_SECURED_PIN, kMaxAccountDigits);
        ShowSwitches();
        Enable({IDC_SECURED_USER_NAME_SETTINGS}, Context().GetMayChange());
        if (!HasPin())
            Show({IDC_SECURED_PIN_LABEL, IDC_SECURED_PIN, IDC_SECURED_PIN_NOTE, IDC_SECURED_CONFIRM_PIN}, false);
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_SECURED_CONFIRM_PIN: working_.confirmUserInfo = IsChecked(command.id); break;
            case IDC_SECURED_CONFIRM_USER_NAME: working_.confirmUserName = IsChecked(command.id); break;
            case IDC_SECURED_CONFIRM_OPTION: working_.useLastSetting = IsChecked(command.id); break;
            case IDC_SECURED_USER_NAME_SETTINGS:
                if (!data_ || !OpenSubDialog(DialogKind::JobOwnerName)) return false;
                ShowName();
                TakeUnstoredDefaults();
                break;
            case IDC_SECURED_USER_NAME:
                if (!saved_.user.userName.empty() && !IsNameFixed()) working_.user.userName = Text(command.id);
                return false;
            default: return SubDialogProc::OnCommand(command);
        }
        ShowSwitches();
        return true;
    }

    bool Accept() override {
        if (!data_) return true;
        working_.user.pin = Text(IDC_SECURED_PIN);
        if (!Require(IsPinText(working_.user.pin), IDC_SECURED_PIN, MessageId::PinInvalid)) return false;
        working_.user.userName =
            IsNameFixed() ? saved_.user.userName : Text(IDC_SECURED_USER_NAME).substr(0, kMaxSecuredUserNameLength);

        const bool leavesDefault =
            (!data_->IsConfirmUserNameValid() && working_.confirmUserName != ConfirmsNameByDefault()) ||
            (!data_->IsConfirmUserInfoValid() && working_.confirmUserInfo != ConfirmsPinByDefault());
        if (working_ != saved_ || leavesDefault) {
            MarkOwnerSheetChanged(Dialog());
            data_->SetUserBlock(working_);
        }
        return true;
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (!IsPseudoPrinter(Context().GetPrinterHandle())) return;
        Enable({IDC_SECURED_USER_NAME_LABEL, IDC_SECURED_USER_NAME, IDC_SECURED_PIN_LABEL, IDC_SECURED_PIN,
                IDC_SECURED_NOTE, IDC_SECURED_PIN_NOTE, IDC_SECURED_CONFIRM_PIN, IDC_SECURED_CONFIRM_USER_NAME,
                IDC_SECURED_CONFIRM_OPTION},
               false);
    }

    bool HasPin() { return HasSecuredPin(Model(), Options()); }
    bool IsNameFixed() { return Options().userNameFixed != 0; }
    std::uint32_t ConfirmsPinByDefault() { return Options().confirmUserInfo; }
    bool ConfirmsNameByDefault() { return Options().options.Has(DeviceOption::ConfirmUserName); }

    /// The last entries can only come back in a prompt that is shown.
    bool CanUseLastSetting() {
        return !IsNameFixed() && (working_.confirmUserName || (working_.confirmUserInfo != 0 && HasPin()));
    }

    void TakeUnstoredDefaults() {
        if (!data_->IsConfirmUserInfoValid()) working_.confirmUserInfo = ConfirmsPinByDefault();
        if (!data_->IsConfirmUserNameValid()) working_.confirmUserName = ConfirmsNameByDefault();
    }

    void ShowName() {
        const bool own = !IsNameFixed() && !saved_.user.userName.empty();
        const std::wstring name = own ? working_.user.userName : GetConfiguredOwnerName(Options());
        const std::wstring fitted = FitUserName(name, Model());
        // A name that the printer's settings impose is shown even when the model cannot take it.
        SetText(IDC_SECURED_USER_NAME, own || !fitted.empty() ? fitted : name);
        Edit_SetReadOnly(Control(IDC_SECURED_USER_NAME), Options().userNameFixed == 1);
    }

    void ShowSwitches() {
        const bool pinFixed = Options().confirmUserInfoFixed == 1;
        const bool nameFixed = Options().options.Has(DeviceOption::ConfirmUserNameFixed);
        if (pinFixed) working_.confirmUserInfo = ConfirmsPinByDefault();
        if (nameFixed) working_.confirmUserName = ConfirmsNameByDefault();
        if (!CanUseLastSetting()) working_.useLastSetting = false;

        Enable({IDC_SECURED_CONFIRM_PIN}, !pinFixed && HasPin());
        Enable({IDC_SECURED_CONFIRM_USER_NAME}, !nameFixed);
        Enable({IDC_SECURED_CONFIRM_OPTION}, CanUseLastSetting());
        SetChecked(IDC_SECURED_CONFIRM_PIN, working_.confirmUserInfo != 0);
        SetChecked(IDC_SECURED_CONFIRM_USER_NAME, working_.confirmUserName);
        SetChecked(IDC_SECURED_CONFIRM_OPTION, working_.useLastSetting);
    }

    AccountManagementData* data_ = User().GetAccountManagement();
    SecuredPrintSettings working_;
    SecuredPrintSettings saved_;
    ByteLimitedEdit nameLimit_;
};

}  // namespace

std::unique_ptr<CmProc> MakeSecuredPrintDialog(const DialogInit& init) {
    return MakeDialog<SecuredPrintProc>(init);
}

}  // namespace vms
