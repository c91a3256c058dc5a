#include "device/stores/printer_key.h"

#include "base/text.h"
#include "core/account/account_record.h"
#include "core/spooler/spooler.h"
#include "core/spooler/user_printer_key.h"

namespace vms {
namespace {

struct DriverFamily {
    std::wstring_view inDriverName;
    PdlFamily family;
    bool torvLxEdition = false;
};

// The first row whose text the name contains counts.
constexpr DriverFamily kDriverFamilies[] = {
    {L"TORVLX", PdlFamily::TorvLx, true}, {L"TORV", PdlFamily::Torv4},   {L"MELDO2", PdlFamily::TorvLx, true},
    {L"KEZ II", PdlFamily::TorvLx},       {L"KEZII", PdlFamily::TorvLx}, {L"PCL5c", PdlFamily::Pcl5c},
    {L"PCL5e", PdlFamily::Pcl5e},         {L"PCL6", PdlFamily::Pcl6},    {L"ZO3", PdlFamily::PostScript3},
    {L"WVX", PdlFamily::TorvLx, true},
};

}  // namespace

std::wstring GetDriverRegistryRoot(std::wstring_view driverName) {
    for (const DriverFamily& driver : kDriverFamilies) {
        if (driverName.find(driver.inDriverName) != std::wstring_view::npos)
            return GetPdlRegistryRoot(driver.family, driver.torvLxEdition);
    }
    return {};
}

std::wstring GetPrinterDriverName(HANDLE printer) {
    const auto info = GetPrinterInfo2(printer);
    return info ? std::wstring(TextOrEmpty(info->pDriverName)) : std::wstring();
}

std::optional<std::wstring> BuildPrinterRegistryKey(HANDLE printer, std::wstring_view printerName) {
    const std::wstring root = GetDriverRegistryRoot(GetPrinterDriverName(printer));
    const std::wstring name = NormalizePrinterKeyName(printerName);
    if (root.empty() || name.empty()) return std::nullopt;
    return root + name;
}

}  // namespace vms
