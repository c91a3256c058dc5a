#include "device/query/printer_port.h"

#include "base/flags.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "platform/handles.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

constexpr size_t kAddressSize = 520;

bool BeginsWith(std::wstring_view text, std::wstring_view prefix) {
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::optional<std::wstring> GetPrinterPortName(HANDLE printer) {
    const auto info = GetPrinterInfo2(printer);
    if (!info) return std::nullopt;
    return std::wstring(TextOrEmpty(info->pPortName));
}

bool IsUsbPortName(std::wstring_view port) {
    return BeginsWith(port, L"USB");
}

bool IsLocalParallelPort(std::wstring_view port) {
    return IsOneOf(port, {L"LPT1:", L"LPT2:", L"LPT3:"});
}

std::optional<std::wstring> GetPortIPAddress(HANDLE printer) {
    const auto info = GetPrinterInfo2(printer);
    wchar_t port[MAX_PATH];
    if (!info || !CopyText(port, TextOrEmpty(info->pPortName)) || !BeginsWith(port, L"VMMFNP")) return std::nullopt;

    std::wstring monitorName(TextOrEmpty(info->pServerName));
    if (!monitorName.empty()) monitorName += L'\\';
    monitorName.append(L",XcvPort ").append(port);

    PRINTER_DEFAULTSW defaults{.DesiredAccess = SERVER_ACCESS_ENUMERATE};
    UniquePrinter monitor;
    BYTE address[4] = {};
    DWORD needed = 0;
    // The call's answer decides; the status word beside it is the monitor's own and is left unread.
    DWORD status = ERROR_SUCCESS;
    if (!OpenPrinterW(monitorName.data(), monitor.Put(), &defaults) ||
        !XcvDataW(monitor.Get(), L"GetPortIPAddress", reinterpret_cast<BYTE*>(port), sizeof port, address,
                  sizeof address, &needed, &status)) {
        return std::nullopt;
    }
    return FormatText(L"%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

std::optional<std::string> GetPrinterServerName(HANDLE printer) {
    const auto info = GetPrinterInfo2(printer);
    if (!info || !info->pServerName) return std::nullopt;
    std::string name = WideToAnsiACP(info->pServerName);
    return name.erase(0, name.find_first_not_of('\\'));
}

std::optional<DeviceAddress> GetDeviceAddress(ModelNumber model, HANDLE printer, const std::wstring& printerName) {
    const auto ip = TestModelFeature(model, Feature::QueryByAddress) ? GetPortIPAddress(printer) : std::nullopt;
    DeviceAddress address{WideToAnsiACP(ip ? printerName + L"!!!" + *ip : printerName), ip.has_value()};
    if (address.text.size() >= kAddressSize) return std::nullopt;
    return address;
}

}  // namespace vms
