#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/memory_pool.h"
#include "context/user_data/member_services.h"
#include "core/account/account_record.h"
#include "device/query/query_status.h"
#include "vocabulary/language.h"
#include "vocabulary/message_id.h"

namespace vms {

class DriverContext;

/// The largest department number and the largest PIN.
inline constexpr std::uint32_t kMaxAccountNumber = 9'999'999;

enum class IdForm { Digits = 1, LettersAndDigits = 2 };
enum class AccountField { DepartmentId, Pin };

/// The department id and PIN that the current user last gave for the printer, and their check.
class Account final : public PoolObject, public AccountCheck {
public:
    explicit Account(DriverContext& context) : context_(context) {}

    /// False when nothing usable is stored; the record then holds the defaults.
    bool Load();
    bool Save() const;
    AccountRecord& Record() { return record_; }

    /// 0 for an empty text and kInvalidPin for a character that the form does not allow. Otherwise the number, or 1 in
    /// the form with letters.
    static std::uint32_t ValidateId(std::wstring_view text, IdForm form);
    /// What a PIN edit's text becomes in the record.
    static AccountPinArea MakePin(std::wstring_view text);
    /// The form of department ids in the regional variant in force.
    IdForm GetIdForm() const;

    /// The field of the record that has a bad form, if any.
    std::optional<AccountField> Validate();
    /// Whether the last record that passed Validate held an id or a PIN.
    bool IsEntered() const { return entered_; }

    /// Checks the form and, unless the printer is set up to skip that, asks the device.
    bool Verify();
    /// Why the last Verify failed; some failures have no message.
    std::optional<MessageId> GetFailureMessage() const { return failure_; }

    void Reload() override { Load(); }
    bool ConfirmsAtPrint() const override { return record_.confirmAtPrint != 0; }
    void SetEntry(std::wstring_view departmentId, std::wstring_view pin) override;
    std::optional<AccountPrompt> VerifyEntry() override;

private:
    bool VerifyWithDevice();

    DriverContext& context_;
    AccountRecord record_;
    std::optional<MessageId> failure_;
    bool entered_ = false;
};

/// The message for a department check that the device did not answer with a verdict.
std::optional<MessageId> GetAccountQueryMessage(const DeviceQueryStatus& status, Language language);

}  // namespace vms
