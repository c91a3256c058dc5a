// A fault in the driver must not end the program that prints. It ends the call, and goes to the event log.
#pragma once

#include <functional>
#include <string>

#include "platform/windows.h"

namespace vms {

/// The event source is this name followed by the driver's version directory, which is always "3".
inline constexpr wchar_t kEventSourceStem[] = L"VemraPrinterDriver";

/// False, after a report in the entry point's name, when the work threw or crashed.
///
/// A crash runs no destructors on its way out. Whatever must be released then has to be owned outside the work.
bool RunGuarded(const wchar_t* entryPoint, const std::function<void()>& work);

void ReportEntryPointException(const wchar_t* entryPoint, DWORD code, const void* address);

/// "ACCESS_VIOLATION" and the like; the code in hexadecimal when it has no name.
std::wstring GetExceptionName(DWORD code);

}  // namespace vms
