#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vms {

#pragma pack(push, 1)
/// A number together with its count of digits, which keeps leading zeros.
struct AccountPinArea {
    uint8_t digitCount = 0;  ///< 0: no number.
    uint32_t value = 0;
    uint8_t reserved[5] = {};
};
#pragma pack(pop)
static_assert(sizeof(AccountPinArea) == 10);

/// The value of a PIN that held something other than digits.
inline constexpr uint32_t kInvalidPin = 0xFFFFFFFF;

/// The department ID and PIN that a user last gave for a printer. A new record holds the defaults.
struct AccountRecord {
    uint16_t size = 56;
    uint16_t version = 2;
    wchar_t departmentId[10] = {};
    AccountPinArea pin;
    uint16_t reserved34 = 0;
    uint32_t confirmAtPrint = 1;  ///< 0: an ID and PIN that the printer confirms are used without asking.
    uint8_t reserved40[16] = {};
};
static_assert(offsetof(AccountRecord, pin) == 24 && offsetof(AccountRecord, confirmAtPrint) == 36);
static_assert(sizeof(AccountRecord) == 56);

inline constexpr size_t kMaxAccountDigits = 7;

/// The number with its leading zeros, cut to that length; empty for no number.
std::wstring FormatPaddedNumber(const AccountPinArea& number, size_t maxLength = kMaxAccountDigits);

/// Where the account lies below a printer's key.
inline constexpr wchar_t kAccountSubkey[] = L"\\AccountMngTBL";

/// The name under which a printer's values lie in the registry: "\\server\queue" becomes the nested keys
/// "server\queue". Empty for a name of more than 255 characters.
std::wstring NormalizePrinterKeyName(std::wstring_view printerName);

/// The key of a printer's account in the current user's hive; empty when the printer's name does not fit one.
std::wstring BuildAccountKey(std::wstring_view printerName);

/// Reads the protected form, and the plain forms of earlier versions. Nothing when the value is missing or cannot be
/// read; the caller then goes on with a new record.
std::optional<AccountRecord> ReadAccountRecord(const std::wstring& key);

/// Stores the record so that only the current user can read it.
bool WriteAccountRecord(const std::wstring& key, AccountRecord record);

}  // namespace vms
