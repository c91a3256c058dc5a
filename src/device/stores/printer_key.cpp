#include "device/stores/printer_key.h"

#include "base/text.h"
#include "core/account/account_record.h"
#include "core/spooler/spooler.h"

namespace vms {
namespace {

struct FamilyKey {
    std::wstring_view inDriverName;
    std::wstring_view subkey;
};

// The first row whose text the name contains counts.
constexpr FamilyKey kFamilyKeys[] = {
    {L"TORVLX", L"\\TORVLX\\"}, {L"TORV", L"\\TORV4\\"},  {L"MELDO2", L"\\TORVLX\\"}, {L"KEZ II", L"\\KEZ II\\"},
    {L"KEZII", L"\\KEZ II\\"},  {L"PCL5c", L"\\PCL5c\\"}, {L"PCL5e", L"\\PCL5e\\"},   {L"PCL6", L"\\PCL6\\"},
    {L"ZO3", L"\\ZO3\\"},       {L"WVX", L"\\TORVLX\\"},
};

}  // namespace

std::wstring_view GetPdlRegistrySubkey(std::wstring_view driverName) {
    for (const FamilyKey& family : kFamilyKeys) {
        if (driverName.find(family.inDriverName) != std::wstring_view::npos) return family.subkey;
    }
    return {};
}

std::wstring GetPrinterDriverName(HANDLE printer) {
    const auto info = GetPrinterInfo2(printer);
    return info ? std::wstring(TextOrEmpty(info->pDriverName)) : std::wstring();
}

std::optional<std::wstring> BuildPrinterRegistryKey(HANDLE printer, std::wstring_view printerName) {
    const std::wstring_view subkey = GetPdlRegistrySubkey(GetPrinterDriverName(printer));
    const std::wstring name = NormalizePrinterKeyName(printerName);
    if (subkey.empty() || name.empty()) return std::nullopt;
    return std::wstring(L"Software\\Vemra").append(subkey).append(name);
}

}  // namespace vms
