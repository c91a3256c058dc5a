#include "device/stores/secured_print_store.h"

#include "base/byte_reader.h"
#include "base/numbers.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/account/user_protection.h"
#include "device/stores/printer_key.h"
#include "platform/handles.h"

namespace vms {
namespace {

constexpr wchar_t kSavedUserValue[] = L"DATA";
constexpr wchar_t kLastUserValue[] = L"LAST_DATA";
constexpr wchar_t kConfirmUserInfoValue[] = L"ConfirmUserInfo";
constexpr wchar_t kConfirmUserNameValue[] = L"ConfirmUserName";
constexpr wchar_t kUseLastSettingValue[] = L"UseLastSetting";

constexpr std::size_t kMaxPinLength = 16;

struct SecuredPrintRecord {
    std::uint16_t size = 78;
    wchar_t userName[kMaxSecuredUserNameLength + 1]{};
    AccountPinArea pin;
};
static_assert(offsetof(SecuredPrintRecord, pin) == 68 && sizeof(SecuredPrintRecord) == 78);

bool IsRecord(ByteView bytes) {
    return bytes.size() == sizeof(SecuredPrintRecord) && ReadAt<std::uint16_t>(bytes, 0) == SecuredPrintRecord{}.size;
}

std::optional<bool> IsNonZero(std::optional<std::uint32_t> word) {
    return word ? std::optional(*word != 0) : std::nullopt;
}

}  // namespace

std::optional<AccountPinArea> PackPin(std::wstring_view text) {
    if (text.size() > kMaxPinLength) return std::nullopt;
    std::int64_t value = 0;
    for (const wchar_t digit : text) {
        if (!IsAsciiDigit(digit)) return std::nullopt;
        value = value * 10 + (digit - L'0');
    }
    if (value > INT32_MAX) return std::nullopt;
    return AccountPinArea{static_cast<std::uint8_t>(text.size()), static_cast<std::uint32_t>(value)};
}

std::wstring UnpackPin(const AccountPinArea& pin) {
    return FormatPaddedNumber(pin, kMaxPinLength);
}

SecuredPrintStore::SecuredPrintStore(HANDLE printer, std::wstring_view printerName)
    : key_(BuildPrinterRegistryKey(printer, printerName)) {
    if (key_) *key_ += L"\\Secured";
}

std::optional<SecuredUser> SecuredPrintStore::LoadUser(const wchar_t* name) const {
    std::optional<Bytes> stored = key_ ? RegReadValue(HKEY_CURRENT_USER, *key_, name) : std::nullopt;
    // Earlier versions stored the record as it is.
    if (stored && !IsRecord(*stored)) stored = UnprotectForUser(*stored);
    if (!stored) return std::nullopt;
    const ScopeExit wipe([&] { SecureZeroMemory(stored->data(), stored->size()); });
    if (!IsRecord(*stored)) return std::nullopt;

    const auto record = ByteReader(*stored).Read<SecuredPrintRecord>();
    const std::wstring_view userName = FieldText(record.userName);
    if (userName.size() > kMaxSecuredUserNameLength) return std::nullopt;
    return SecuredUser{std::wstring(userName), UnpackPin(record.pin)};
}

bool SecuredPrintStore::SaveUser(const wchar_t* name, const SecuredUser& user) const {
    const std::optional<AccountPinArea> pin = PackPin(user.pin);
    if (!key_ || !pin) return false;
    SecuredPrintRecord record{.pin = *pin};
    if (!CopyText(record.userName, user.userName)) return false;
    const std::optional<Bytes> stored = ProtectForUser(BytesOf(record));
    return stored && RegWriteBinary(HKEY_CURRENT_USER, *key_, name, *stored);
}

std::optional<std::uint32_t> SecuredPrintStore::ReadSwitch(const wchar_t* name) const {
    const std::optional<Bytes> stored = key_ ? RegReadValue(HKEY_CURRENT_USER, *key_, name) : std::nullopt;
    return stored && stored->size() == sizeof(std::uint32_t) ? ReadAt<std::uint32_t>(*stored, 0) : std::nullopt;
}

bool SecuredPrintStore::WriteSwitch(const wchar_t* name, bool on) const {
    return key_ && RegWriteDword(HKEY_CURRENT_USER, *key_, name, on);
}

std::optional<SecuredUser> SecuredPrintStore::LoadSecuredPrintData() const {
    return LoadUser(kSavedUserValue);
}

bool SecuredPrintStore::SaveSecuredPrintData(const SecuredUser& user) const {
    return SaveUser(kSavedUserValue, user);
}

std::optional<SecuredUser> SecuredPrintStore::LoadSecuredLastData() const {
    return LoadUser(kLastUserValue);
}

bool SecuredPrintStore::SaveSecuredLastData(const SecuredUser& user) const {
    return SaveUser(kLastUserValue, user);
}

std::optional<bool> SecuredPrintStore::GetSecuredConfirmUserInfo() const {
    const std::optional<std::uint32_t> word = ReadSwitch(kConfirmUserInfoValue);
    return word ? std::optional(*word == 1) : std::nullopt;
}

bool SecuredPrintStore::SetSecuredConfirmUserInfo(std::uint32_t flag) const {
    return WriteSwitch(kConfirmUserInfoValue, flag == 1);
}

std::optional<bool> SecuredPrintStore::GetSecuredConfirmUserName() const {
    return IsNonZero(ReadSwitch(kConfirmUserNameValue));
}

bool SecuredPrintStore::SetSecuredConfirmUserName(bool confirm) const {
    return WriteSwitch(kConfirmUserNameValue, confirm);
}

std::optional<bool> SecuredPrintStore::GetSecuredUseLastSetting() const {
    return IsNonZero(ReadSwitch(kUseLastSettingValue));
}

bool SecuredPrintStore::SetSecuredUseLastSetting(bool use) const {
    return WriteSwitch(kUseLastSettingValue, use);
}

}  // namespace vms
