// The name, and for a secured job the PIN, under which the user's jobs are sent.
#include <windowsx.h>

#include "base/text.h"
#include "device/stores/account_management_data.h"
#include "device/user/job_names.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/confirmation_dialogs.h"
#include "dialogs/job_output/pin_text.h"
#include "resources/identity/ids.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

class IdentityProc : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

protected:
    void ShowUserName(int editId, int noteId, std::wstring_view name, bool readOnly) {
        if (Has(Feature::ShortUserName)) SetText(noteId, String(IDS_SHORT_USER_NAME_NOTE));
        SetText(editId, FitUserName(name, Model()));
        Edit_SetReadOnly(Control(editId), readOnly);
        nameLimit_.InstallForUserName(Control(editId), Model());
    }

    std::wstring TypedName(int editId) const { return Text(editId).substr(0, kMaxSecuredUserNameLength); }

private:
    ByteLimitedEdit nameLimit_;
};

/// Opened from the output method. Unlike the printer's own dialog it saves at once.
class PCSecuredPrintProc final : public IdentityProc {
public:
    using IdentityProc::IdentityProc;

private:
    bool OnInitDialog() override {
        IdentityProc::OnInitDialog();
        if (data_) loaded_ = data_->Load().user;
        const bool ownName = Options().userNameFixed == 0 && !loaded_.userName.empty();
        ShowUserName(IDC_SECURED_USER_NAME, IDC_SECURED_NOTE,
                     ownName ? loaded_.userName : GetConfiguredOwnerName(Options()), Options().userNameFixed == 1);
        // Only the short-name models have a note under the name.
        if (!Has(Feature::ShortUserName)) CloseGap(IDC_SECURED_NOTE, IDC_SECURED_PIN);
        SetText(IDC_SECURED_PIN, data_ && data_->IsSecuredDataValid() ? loaded_.pin : FieldText(Options().defaultPin));
        LimitText(IDC_SECURED_PIN, kMaxAccountDigits);
        return true;
    }

    void ApplyDisabledControls() override {
        Enable({IDOK}, !Text(IDC_SECURED_PIN).empty());
        IdentityProc::ApplyDisabledControls();
    }

    bool Accept() override {
        const SecuredUser user{Options().userNameFixed != 0 ? loaded_.userName : TypedName(IDC_SECURED_USER_NAME),
                               Text(IDC_SECURED_PIN)};
        if (!Require(IsPinText(user.pin), IDC_SECURED_PIN, MessageId::PinInvalid)) return false;
        if (!data_) return true;
        if (user != loaded_) data_->SetUserText(user);
        const bool saved = data_->Save();
        if (!saved) ShowMessage(MessageId::SettingsNotSaved);
        return saved;
    }

    AccountManagementData* data_ = User().GetAccountManagement();
    SecuredUser loaded_;
};

/// Runs at the start of every job that carries a name, and closes at once when there is nothing to confirm.
class PCUserNameConfirmProc final : public IdentityProc {
public:
    using IdentityProc::IdentityProc;

private:
    bool OnInitDialog() override {
        IdentityProc::OnInitDialog();
        JobUser user = GetJobUserName(Context());
        GiveJobName(user.name);
        if (!AsksUser()) {
            EndDialog(Dialog(), IDOK);
            return false;
        }
        if (Options().userNameFixed == 0 && !user.nameFixed && store_.GetSecuredUseLastSetting().value_or(false)) {
            if (const auto last = store_.LoadSecuredLastData()) user.name = last->userName;
            GiveJobName(user.name);
        }
        ShowUserName(IDC_CONFIRMED_USER_NAME, IDC_CONFIRMED_USER_NAME_NOTE, user.name, user.nameFixed);
        return true;
    }

    bool Accept() override {
        const std::wstring name = TypedName(IDC_CONFIRMED_USER_NAME);
        if (!Require(!name.empty(), IDC_CONFIRMED_USER_NAME, MessageId::UserNameEmpty)) return false;
        GiveJobName(name);
        store_.SaveSecuredLastData({.userName = name});
        return true;
    }

    bool AsksUser() {
        const Flags<DeviceOption> options = Options().options;
        if (!options.Has(DeviceOption::SetUserName)) return false;
        const bool byDefault = options.Has(DeviceOption::ConfirmUserName);
        return options.Has(DeviceOption::ConfirmUserNameFixed) ? byDefault
                                                               : store_.GetSecuredConfirmUserName().value_or(byDefault);
    }

    void GiveJobName(std::wstring_view name) const {
        if (wchar_t* buffer = User().GetPrompts().userName) CopyText(std::span(buffer, kUserNamePromptLength), name);
    }

    SecuredPrintStore store_{Context().GetPrinterHandle(), Context().GetPrinterName()};
};

}  // namespace

std::unique_ptr<CmProc> MakeSecuredPrintConfirmDialog(const DialogInit& init) {
    return MakeDialog<PCSecuredPrintProc>(init);
}

std::unique_ptr<CmProc> MakeUserNamePrompt(const DialogInit& init) {
    return MakeDialog<PCUserNameConfirmProc>(init);
}

}  // namespace vms
