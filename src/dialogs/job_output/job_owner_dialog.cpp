#include "base/text.h"
#include "device/stores/secured_print_store.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/job_output/pin_text.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

constexpr int kPinControls[] = {IDC_OWNER_PIN_LABEL, IDC_OWNER_PIN, IDC_OWNER_PIN_NOTE, IDC_OWNER_CONFIRM_PIN,
                                IDC_OWNER_CONFIRM_PIN_FIXED};

/// Whose name the printer's jobs carry, and what its users may change about that.
class JobOwnerNameProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        const PsOptionBlock& options = Options();
        const JobOwnerSource source = options.jobOwnerSource;
        SetChecked(IDC_OWNER_COMPUTER_NAME, source == JobOwnerSource::ComputerName);
        SetChecked(IDC_OWNER_TYPED_NAME, source == JobOwnerSource::TypedName);
        SetChecked(IDC_OWNER_LOGON_NAME, ChosenSource() == JobOwnerSource::LogonName);
        SetText(IDC_OWNER_NAME, FieldText(options.jobOwnerName));
        nameLimit_.Install(Control(IDC_OWNER_NAME), kMaxSecuredUserNameLength);
        SetText(IDC_OWNER_PIN, FieldText(options.defaultPin).substr(0, kMaxAccountDigits));
        LimitText(IDC_OWNER_PIN, kMaxAccountDigits);

        SetChecked(IDC_FIXED_USER_NAME, options.userNameFixed != 0);
        SetChecked(IDC_OWNER_CONFIRM_PIN, options.confirmUserInfo != 0);
        SetChecked(IDC_OWNER_CONFIRM_PIN_FIXED, options.confirmUserInfoFixed != 0);
        SetChecked(IDC_OWNER_CONFIRM_NAME, options.options.Has(DeviceOption::ConfirmUserName));
        SetChecked(IDC_OWNER_CONFIRM_NAME_FIXED, options.options.Has(DeviceOption::ConfirmUserNameFixed));
        FollowSource();
        if (!HasSecuredPin(Model(), options)) Show(kPinControls, false);
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (IsOneOf(command.id, {IDC_OWNER_LOGON_NAME, IDC_OWNER_COMPUTER_NAME, IDC_OWNER_TYPED_NAME, IDC_OWNER_NAME}))
            FollowSource();
        return SubDialogProc::OnCommand(command);
    }

    bool Accept() override {
        const std::wstring pin = Text(IDC_OWNER_PIN);
        if (!Require(IsPinText(pin), IDC_OWNER_PIN, MessageId::PinInvalid)) return false;

        PsOptionBlock& options = Options();
        options.userNameFixed = IsChecked(IDC_FIXED_USER_NAME);
        options.jobOwnerSource = ChosenSource();
        if (options.jobOwnerSource == JobOwnerSource::TypedName) {
            CopyText(options.jobOwnerName, Text(IDC_OWNER_NAME).substr(0, kMaxSecuredUserNameLength));
        }
        // Each template has only the controls that its models can use.
        if (Control(IDC_OWNER_PIN)) {
            CopyText(options.defaultPin, pin);
            options.confirmUserInfo = IsChecked(IDC_OWNER_CONFIRM_PIN);
            options.confirmUserInfoFixed = IsChecked(IDC_OWNER_CONFIRM_PIN_FIXED);
        }
        if (Control(IDC_OWNER_CONFIRM_NAME)) {
            options.options.Set(DeviceOption::ConfirmUserName, IsChecked(IDC_OWNER_CONFIRM_NAME));
            options.options.Set(DeviceOption::ConfirmUserNameFixed, IsChecked(IDC_OWNER_CONFIRM_NAME_FIXED));
        }
        return true;
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (!Context().GetMayChange()) DisableAllSettings();
    }

    JobOwnerSource ChosenSource() const {
        if (IsChecked(IDC_OWNER_TYPED_NAME)) return JobOwnerSource::TypedName;
        return IsChecked(IDC_OWNER_COMPUTER_NAME) ? JobOwnerSource::ComputerName : JobOwnerSource::LogonName;
    }

    void FollowSource() const {
        const bool typed = ChosenSource() == JobOwnerSource::TypedName;
        Enable({IDC_OWNER_NAME_LABEL, IDC_OWNER_NAME, IDC_OWNER_NAME_NOTE}, typed);
        Enable({IDOK}, !typed || !Text(IDC_OWNER_NAME).empty());
    }

    ByteLimitedEdit nameLimit_;
};

}  // namespace

std::unique_ptr<CmProc> MakeJobOwnerDialog(const DialogInit& init) {
    return MakeDialog<JobOwnerNameProc>(init);
}

}  // namespace vms
