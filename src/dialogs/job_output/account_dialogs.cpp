#include <cstring>

#include "base/text.h"
#include "context/printer_traits.h"
#include "core/spooler/pseudo_printer.h"
#include "device/configuration/configuration.h"
#include "device/stores/account.h"
#include "device/stores/account_management_data.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/department_check.h"
#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/job_output/owner_sheet.h"
#include "dialogs/job_output/pin_text.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

IdForm IdFormOf(const DriverContext& context) {
    return MatchesVariantString(context, Variant::Japan) ? IdForm::LettersAndDigits : IdForm::Digits;
}

size_t MaxIdLength(const DriverContext& context) {
    constexpr size_t kWithLetters = 8;
    return IdFormOf(context) == IdForm::LettersAndDigits ? kWithLetters : kMaxAccountDigits;
}

/// Asks for the department that pays for the job which is starting.
class JobAccountGDProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (!account_) return true;
        ShowFailure();
        const AccountRecord& record = account_->Record();
        LimitText(IDC_PROMPT_DEPARTMENT, MaxIdLength(Context()));
        LimitText(IDC_PROMPT_DEPARTMENT_PIN, kMaxAccountDigits);
        SetText(IDC_PROMPT_DEPARTMENT, FieldText(record.departmentId));
        if (Options().departmentPinEnabled != 0) SetText(IDC_PROMPT_DEPARTMENT_PIN, FormatPaddedNumber(record.pin));
        FocusAndSelectEdit(IDC_PROMPT_DEPARTMENT);
        return false;
    }

    bool Accept() override {
        if (!account_) return false;
        account_->SetEntry(Text(IDC_PROMPT_DEPARTMENT), Text(IDC_PROMPT_DEPARTMENT_PIN));
        if (const auto answer = account_->VerifyEntry()) {
            User().GetPrompts().account = *answer;
            return true;
        }
        ShowFailure();
        FocusAndSelectEdit(account_->Validate() == AccountField::Pin ? IDC_PROMPT_DEPARTMENT_PIN
                                                                     : IDC_PROMPT_DEPARTMENT);
        return false;
    }

    void ShowFailure() {
        if (const auto message = account_->GetFailureMessage()) ShowMessage(*message);
    }

    Account* account_ = User().GetAccount();
};

/// The printer's department options, and the user's stored department.
class AccountManageProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (data_) saved_ = data_->GetAccountBlock();
        LimitText(IDC_DEPARTMENT_ID, MaxIdLength(Context()));
        LimitText(IDC_DEPARTMENT_PIN, kMaxAccountDigits);
        SetText(IDC_DEPARTMENT_ID, FieldText(saved_.departmentId));
        SetText(IDC_DEPARTMENT_PIN, FormatPaddedNumber(saved_.pin));
        SetChecked(IDC_DEPARTMENT_CONFIRM, saved_.confirmAtPrint != 0);
        SetChecked(IDC_DEPARTMENT_ALLOW_PIN, Options().departmentPinEnabled != 0);
        SetChecked(IDC_DEPARTMENT_SKIP_VERIFY, Options().departmentSkipVerify != 0);
        SetChecked(IDC_DEPARTMENT_BLACK_AND_WHITE, Options().departmentBlackAndWhite != 0);
        if (!Has(Feature::DepartmentBlackAndWhite))
            CloseRow(IDC_DEPARTMENT_BLACK_AND_WHITE, IDC_DEPARTMENT_SKIP_VERIFY);
        FollowAllowPin();
        if (!Context().GetMayChange()) {
            Enable({IDC_DEPARTMENT_ALLOW_PIN, IDC_DEPARTMENT_BLACK_AND_WHITE, IDC_DEPARTMENT_SKIP_VERIFY}, false);
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_DEPARTMENT_ALLOW_PIN: FollowAllowPin(); return true;
            case IDC_DEPARTMENT_VERIFY: CheckWithPrinter(); return false;
            default: return SubDialogProc::OnCommand(command);
        }
    }

    bool Accept() override {
        const std::wstring id = Text(IDC_DEPARTMENT_ID);
        const std::wstring pin = Text(IDC_DEPARTMENT_PIN);
        if (!Require((id.empty() || IsDepartmentId(id)) && IsPinText(pin), IDC_DEPARTMENT_ID,
                     MessageId::AccountEntryInvalid))
            return false;

        AccountRecord record = saved_;
        if (id != FieldText(saved_.departmentId)) CopyText(record.departmentId, id);
        record.pin = Account::MakePin(pin);
        record.confirmAtPrint = IsChecked(IDC_DEPARTMENT_CONFIRM);
        if (data_ && std::memcmp(&record, &saved_, sizeof record) != 0) {
            MarkOwnerSheetChanged(Dialog());
            data_->SetAccountBlock(record);
        }
        Options().departmentPinEnabled = IsChecked(IDC_DEPARTMENT_ALLOW_PIN);
        Options().departmentSkipVerify = IsChecked(IDC_DEPARTMENT_SKIP_VERIFY);
        if (Has(Feature::DepartmentBlackAndWhite))
            Options().departmentBlackAndWhite = IsChecked(IDC_DEPARTMENT_BLACK_AND_WHITE);
        return true;
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (!IsPseudoPrinter(Context().GetPrinterHandle())) return;
        Enable({IDC_DEPARTMENT_ID_LABEL, IDC_DEPARTMENT_ID}, false);
        EnablePin(false);
    }

    void EnablePin(bool enable) const {
        Enable({IDC_DEPARTMENT_PIN_LABEL, IDC_DEPARTMENT_PIN, IDC_DEPARTMENT_CONFIRM, IDC_DEPARTMENT_VERIFY}, enable);
    }

    /// Without a stored PIN every job has to ask.
    void FollowAllowPin() const {
        const bool allowed = IsChecked(IDC_DEPARTMENT_ALLOW_PIN);
        if (!allowed) SetChecked(IDC_DEPARTMENT_CONFIRM, true);
        EnablePin(allowed);
    }

    bool IsDepartmentId(std::wstring_view id) const {
        return !IsOneOf(Account::ValidateId(id, IdFormOf(Context())), {0U, kInvalidPin});
    }

    // The printer is asked only about an entry that OK would keep, so that a mistyped PIN is not reported as refused.
    void CheckWithPrinter() {
        const std::wstring id = Text(IDC_DEPARTMENT_ID);
        const std::wstring pinText = Text(IDC_DEPARTMENT_PIN);
        const PCConfiguration* device = User().GetConfiguration();
        if (!Require(IsDepartmentId(id) && IsPinText(pinText), IDC_DEPARTMENT_ID, MessageId::AccountEntryInvalid) ||
            !device)
            return;

        const std::uint32_t pin = Account::MakePin(pinText).value;
        const DepartmentVerdict verdict =
            JudgeDepartment(id, device->QueryDeviceValueByNameSession(id),
                            [&](std::uint32_t number) { return device->QueryDeviceStatusValue(number, pin); });
        if (verdict.message) ShowMessage(*verdict.message);
        if (!verdict.passed) FocusAndSelectEdit(IDC_DEPARTMENT_ID);
    }

    AccountManagementData* data_ = User().GetAccountManagement();
    AccountRecord saved_;
};

}  // namespace

std::unique_ptr<CmProc> MakeAccountPrompt(const DialogInit& init) {
    return MakeDialog<JobAccountGDProc>(init);
}

std::unique_ptr<CmProc> MakeAccountDialog(const DialogInit& init) {
    return MakeDialog<AccountManageProc>(init);
}

}  // namespace vms
