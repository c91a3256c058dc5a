// Where a printer is connected.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/windows.h"
#include "vocabulary/model_number.h"

namespace vms {

/// Nothing when the spooler does not tell it.
std::optional<std::wstring> GetPrinterPortName(HANDLE printer);

bool IsUsbPortName(std::wstring_view port);
bool IsLocalParallelPort(std::wstring_view port);

/// The dotted address behind a port of the maker's own network port monitor; nothing for any other port.
std::optional<std::wstring> GetPortIPAddress(HANDLE printer);

/// Without its leading backslashes; nothing for a local printer.
std::optional<std::string> GetPrinterServerName(HANDLE printer);

/// How the device-information library is told which device is meant.
struct DeviceAddress {
    std::string text;
    bool withIpAddress = false;
};

/// Nothing when it would be too long for the library.
std::optional<DeviceAddress> GetDeviceAddress(ModelNumber model, HANDLE printer, const std::wstring& printerName);

}  // namespace vms
