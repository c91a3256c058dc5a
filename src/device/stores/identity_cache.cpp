#include "device/stores/identity_cache.h"

#include "base/registry.h"
#include "core/account/account_record.h"
#include "core/spooler/user_printer_key.h"
#include "device/stores/printer_key.h"
#include "psmodel/media/brand_media_store.h"

namespace vms {
namespace {

constexpr wchar_t kIdValue[] = L"DigregID";
constexpr wchar_t kDataValue[] = L"DigregData";

// Only the two editions of one language read this cache, so it lies in their branch whatever the driver is.
std::optional<std::wstring> IdentityKey(HANDLE printer, std::wstring_view printerName) {
    const std::wstring name = NormalizePrinterKeyName(printerName);
    if (!printer || name.empty()) return std::nullopt;
    const std::wstring root = GetPdlRegistryRoot(PdlFamily::TorvLx, IsTorvLxName(GetPrinterDriverName(printer)));
    return root + name + L"\\Digreg";
}

}  // namespace

std::optional<wire::IdentityValue> LoadDeviceIdentity(HANDLE printer, std::wstring_view printerName) {
    const std::optional<std::wstring> key = IdentityKey(printer, printerName);
    wire::IdentityValue identity{};
    if (!key || !RegReadValue(HKEY_CURRENT_USER, *key, kIdValue, WritableBytesOf(identity.id))) return std::nullopt;
    RegReadValue(HKEY_CURRENT_USER, *key, kDataValue, WritableBytesOf(identity.values));
    return identity;
}

bool SaveDeviceIdentity(HANDLE printer, std::wstring_view printerName, const wire::IdentityValue& identity) {
    const std::optional<std::wstring> key = IdentityKey(printer, printerName);
    // The id goes last, since a matching one keeps the values from being written again.
    return key && RegWriteBinary(HKEY_CURRENT_USER, *key, kDataValue, BytesOf(identity.values)) &&
           RegWriteBinary(HKEY_CURRENT_USER, *key, kIdValue, BytesOf(identity.id));
}

}  // namespace vms
