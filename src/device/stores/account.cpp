#include "device/stores/account.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "device/query/device_query_client.h"
#include "device/stores/secured_print_store.h"
#include "psmodel/features/model_traits.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

bool IsLetterOrDigit(wchar_t c) {
    return IsAsciiDigit(c) || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

}  // namespace

std::optional<MessageId> GetAccountQueryMessage(const DeviceQueryStatus& status, Language language) {
    switch (status.status) {
        case QueryError::None: break;
        case QueryError::NotSupported: return std::nullopt;
        case QueryError::WrongDevice: return MessageId::AccountCheckUnavailable;
        case QueryError::NoDriverDirectory:
        case QueryError::LibraryMissing:
        case QueryError::EntryPointMissing:
        case QueryError::NoInterface:
        case QueryError::InitializeFailed: return MessageId::AccountCheckFailed;
        default: return MessageId::DeviceCommunicationFailed;
    }
    if (status.detail == DeviceCode::NotSupported) return std::nullopt;
    if (IsFailure(status.detail)) return MessageId::AccountCheckFailed;
    if (status.value <= wire::kComplete) return std::nullopt;
    if (IsOneOf(status.value, {wire::kDeclinedBusy, wire::kDeclinedUnavailable})) {
        return MessageId::DeviceCommunicationFailed;
    }
    const bool rejected = status.value == wire::kDeclinedUnknown && language == Language::Japanese;
    return rejected ? MessageId::AccountRejected : MessageId::AccountCheckFailed;
}

bool Account::Load() {
    if (!context_.GetDeviceDescription()) return false;
    const std::optional<AccountRecord> stored = ReadAccountRecord(BuildAccountKey(context_.GetPrinterName()));
    record_ = stored.value_or(AccountRecord());
    return stored.has_value();
}

bool Account::Save() const {
    return context_.GetDeviceDescription() && WriteAccountRecord(BuildAccountKey(context_.GetPrinterName()), record_);
}

std::uint32_t Account::ValidateId(std::wstring_view text, IdForm form) {
    if (text.empty()) return 0;
    if (form == IdForm::LettersAndDigits) return std::ranges::all_of(text, IsLetterOrDigit) ? 1 : kInvalidPin;
    return MakePin(text).value;
}

AccountPinArea Account::MakePin(std::wstring_view text) {
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), UINT8_MAX));
    return PackPin(text).value_or(AccountPinArea{length, kInvalidPin});
}

IdForm Account::GetIdForm() const {
    return MatchesVariantStringHook(context_.Core(), Variant::Japan) ? IdForm::LettersAndDigits : IdForm::Digits;
}

std::optional<AccountField> Account::Validate() {
    const std::uint32_t id = ValidateId(FieldText(record_.departmentId), GetIdForm());
    if (!context_.GetDeviceDescription() || id == 0 || id > kMaxAccountNumber) return AccountField::DepartmentId;
    if (record_.pin.digitCount != 0 && record_.pin.value > kMaxAccountNumber) return AccountField::Pin;
    entered_ = true;
    return std::nullopt;
}

bool Account::Verify() {
    failure_.reset();
    if (Validate()) {
        failure_ = MessageId::AccountEntryInvalid;
        return false;
    }
    const UserData* userData = context_.GetUserData();
    const CoreDataRecord* coreData = userData ? userData->GetCoreData() : nullptr;
    return (coreData && coreData->options.departmentSkipVerify != 0) || VerifyWithDevice();
}

bool Account::VerifyWithDevice() {
    const auto fail = [this](const DeviceQueryStatus& status) {
        failure_ = GetAccountQueryMessage(status, context_.GetDeviceDescription()->identity.language);
        return false;
    };
    DeviceQueryClient client;
    const QueryTarget target{context_.GetModelNumber(), context_.GetPrinterHandle(), context_.GetPrinterName()};
    if (const DeviceQueryStatus opened = client.Open(target); !opened.Ok()) return fail(opened);
    const auto byName = client.QueryEntryFlag();
    if (!byName.status.Ok()) return fail(byName.status);

    const std::wstring_view id = FieldText(record_.departmentId);
    std::uint32_t department = ValidateId(id, IdForm::Digits);
    if (byName.value) {
        const auto found = client.QueryDeviceValueByName(PadDepartmentName(WideToAnsiACP(id)));
        if (!found.value) return fail(found.status);
        department = *found.value;
    } else if (department == kInvalidPin) {
        // Only the variant with letters lets such an id come this far.
        failure_ = MessageId::DepartmentIdNotNumeric;
        return false;
    }

    const auto verdict = client.QueryDeviceValue(department, record_.pin.digitCount != 0 ? record_.pin.value : 0);
    if (!verdict.status.Ok()) return fail(verdict.status);
    if (verdict.value != kDepartmentAccepted) failure_ = MessageId::AccountRejected;
    return !failure_;
}

void Account::SetEntry(std::wstring_view departmentId, std::wstring_view pin) {
    // The start of an id that is too long would be another department's.
    if (!CopyText(record_.departmentId, departmentId)) CopyText(record_.departmentId, L"");
    record_.pin = MakePin(pin);
}

std::optional<AccountPrompt> Account::VerifyEntry() {
    if (!Verify()) return std::nullopt;
    AccountPrompt prompt{};
    CopyText(prompt.departmentId, FieldText(record_.departmentId));
    CopyText(prompt.pin, FormatPaddedNumber(record_.pin));
    return prompt;
}

}  // namespace vms
