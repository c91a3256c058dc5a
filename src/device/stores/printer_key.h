#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/windows.h"

namespace vms {

/// The current user's key of a driver's family, with a final backslash; empty for an unknown family.
std::wstring GetDriverRegistryRoot(std::wstring_view driverName);

/// The name of the printer's driver; empty when the spooler does not tell it.
std::wstring GetPrinterDriverName(HANDLE printer);

/// The current user's key for a printer; nothing for a driver of no known family and for a name that is too long.
std::optional<std::wstring> BuildPrinterRegistryKey(HANDLE printer, std::wstring_view printerName);

}  // namespace vms
