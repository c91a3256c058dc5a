#include <windowsx.h>

#include "base/text.h"
#include "device/stores/secured_print_store.h"
#include "device/user/job_names.h"
#include "device/user/user_identity.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/job_output/pin_text.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

constexpr size_t kNameBytes = 32;
/// The prompt mode of a caller that wants no dialog once the PIN is known.
constexpr std::uint16_t kAskOnlyWithoutPin = 0;

class SecuredPrintGDProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        const JobUser user = GetJobUserName(Context(), std::size(prompt_.userName) - 1);
        if (FieldText(prompt_.userName).empty() || FieldText(prompt_.pin).empty()) {
            const bool hasOwnPin = store_.LoadSecuredPrintData().has_value();
            TakeUser(user.name, hasOwnPin ? user.pin : FieldText(Options().defaultPin));
        }
        if (IsAnswerKnown()) {
            EndDialog(Dialog(), IDOK);
            return false;
        }

        if (!user.nameFixed && Options().options.Has(DeviceOption::SetUserName) &&
            store_.GetSecuredUseLastSetting().value_or(false)) {
            if (const auto last = store_.LoadSecuredLastData()) TakeUser(last->userName, last->pin);
        }
        FillControls(user.nameFixed);
        return true;
    }

    bool Accept() override {
        const std::wstring document = Text(IDC_PROMPT_DOCUMENT_NAME).substr(0, kNameBytes);
        const SecuredUser user{Text(IDC_PROMPT_USER_NAME).substr(0, kNameBytes), Text(IDC_PROMPT_PIN)};
        constexpr MessageId kInvalid = MessageId::SecuredPrintEntryInvalid;
        if (!Require(!document.empty(), IDC_PROMPT_DOCUMENT_NAME, kInvalid) ||
            !Require(!user.userName.empty(), IDC_PROMPT_USER_NAME, kInvalid) ||
            !Require(!user.pin.empty() && IsPinText(user.pin), IDC_PROMPT_PIN, kInvalid)) {
            return false;
        }
        CopyText(prompt_.documentName, document);
        TakeUser(user.userName, user.pin);
        store_.SaveSecuredLastData(user);
        return true;
    }

    void TakeUser(std::wstring_view name, std::wstring_view pin) {
        CopyText(prompt_.userName, name);
        CopyText(prompt_.pin, pin);
    }

    bool IsAnswerKnown() {
        if (prompt_.promptMode == kAskOnlyWithoutPin) return !FieldText(prompt_.pin).empty();
        const bool byDefault = Options().confirmUserInfo != 0;
        const bool confirms =
            Options().confirmUserInfoFixed == 1 ? byDefault : store_.GetSecuredConfirmUserInfo().value_or(byDefault);
        return prompt_.promptMode == kDefaultSecuredPromptMode && !confirms;
    }

    void FillControls(bool nameFixed) {
        std::wstring_view document = FieldText(prompt_.documentName);
        if (Options().options.Has(DeviceOption::StripApplicationName)) document = StripApplicationTitlePrefix(document);
        SetText(IDC_PROMPT_DOCUMENT_NAME, TruncateToByteLength(document, kNameBytes));
        SetText(IDC_PROMPT_USER_NAME, FitUserName(FieldText(prompt_.userName), Model()));
        Edit_SetReadOnly(Control(IDC_PROMPT_USER_NAME), nameFixed);
        SetText(IDC_PROMPT_PIN, FieldText(prompt_.pin));
        LimitText(IDC_PROMPT_PIN, kMaxAccountDigits);
        documentLimit_.Install(Control(IDC_PROMPT_DOCUMENT_NAME), kNameBytes);
        nameLimit_.Install(Control(IDC_PROMPT_USER_NAME), kNameBytes);
    }

    SecuredPrintPrompt& prompt_ = User().GetPrompts().securedPrint;
    SecuredPrintStore store_{Context().GetPrinterHandle(), Context().GetPrinterName()};
    ByteLimitedEdit documentLimit_;
    ByteLimitedEdit nameLimit_;
};

}  // namespace

std::unique_ptr<CmProc> MakeSecuredPrintPrompt(const DialogInit& init) {
    return MakeDialog<SecuredPrintGDProc>(init);
}

}  // namespace vms
