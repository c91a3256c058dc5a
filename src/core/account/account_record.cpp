#include "core/account/account_record.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/account/user_protection.h"
#include "core/spooler/user_printer_key.h"

namespace vms {
namespace {

constexpr wchar_t kAccountValue[] = L"DATA";
constexpr size_t kMaxPrinterNameLength = 255;

/// What versions before the second stored.
struct NumericAccountRecord {
    uint16_t zero;
    uint16_t reserved2;
    AccountPinArea departmentId;
    AccountPinArea pin;
    uint32_t confirmAtPrint;
    uint8_t reserved28[12];
};
static_assert(offsetof(NumericAccountRecord, confirmAtPrint) == 24 && sizeof(NumericAccountRecord) == 40);

AccountRecord ParseAccountRecord(Bytes stored) {
    stored.resize(sizeof(AccountRecord));
    auto record = ByteReader(stored).Read<AccountRecord>();
    if (record.size == 0) {
        const auto old = ByteReader(stored).Read<NumericAccountRecord>();
        record = {.pin = old.pin, .confirmAtPrint = old.confirmAtPrint};
        CopyText(record.departmentId, FormatPaddedNumber(old.departmentId));
    }
    std::span(record.departmentId).back() = L'\0';
    SecureZeroMemory(stored.data(), stored.size());
    return record;
}

}  // namespace

std::wstring FormatPaddedNumber(const AccountPinArea& number, size_t maxLength) {
    if (number.digitCount == 0) return {};
    // Signed, so that an invalid PIN never reads as digits.
    std::wstring text = std::to_wstring(static_cast<int32_t>(number.value)).substr(0, maxLength);
    const size_t width = std::min<size_t>(number.digitCount, maxLength);
    if (text.size() < width) text.insert(0, width - text.size(), L'0');
    return text;
}

std::wstring NormalizePrinterKeyName(std::wstring_view printerName) {
    if (printerName.size() > kMaxPrinterNameLength) return {};
    if (printerName.starts_with(L"\\\\")) printerName.remove_prefix(2);
    std::wstring name;
    for (const wchar_t character : printerName) {
        if (character != L'\\' || !name.ends_with(L'\\')) name += character;
    }
    return name;
}

std::wstring BuildAccountKey(std::wstring_view printerName) {
    const std::wstring name = NormalizePrinterKeyName(printerName);
    const std::wstring key = GetPdlRegistryRoot(PdlFamily::PostScript3).append(name).append(kAccountSubkey);
    return name.empty() || key.size() >= MAX_PATH ? std::wstring() : key;
}

std::optional<AccountRecord> ReadAccountRecord(const std::wstring& key) {
    if (key.empty()) return std::nullopt;
    std::optional<Bytes> stored = RegReadValue(HKEY_CURRENT_USER, key, kAccountValue);
    if (stored && stored->size() > sizeof(AccountRecord)) stored = UnprotectForUser(*stored);
    // A record that ends before its confirm-at-print flag would switch the prompt off.
    if (!stored || stored->size() < sizeof(NumericAccountRecord)) return std::nullopt;
    return ParseAccountRecord(std::move(*stored));
}

bool WriteAccountRecord(const std::wstring& key, AccountRecord record) {
    if (key.empty()) return false;
    record.size = AccountRecord{}.size;
    record.version = AccountRecord{}.version;
    const std::optional<Bytes> stored = ProtectForUser(BytesOf(record));
    return stored && RegWriteBinary(HKEY_CURRENT_USER, key, kAccountValue, *stored);
}

}  // namespace vms
