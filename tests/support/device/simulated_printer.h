#pragma once

#include <string_view>

#include "device/query/device_channel.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"

namespace vms::test {

/// Changes what the printer's simulated device has, or how it misbehaves, from its next session on. The lines replace
/// those of the sample with the same keywords, and any that an earlier call gave.
///
///     Equip(printer, "option \"Stacker 500\"\n fault request=3 silent");
void Equip(TestPrinter& printer, std::string_view lines);

QueryTarget TargetOf(const TestPrinter& printer, ModelNumber model);

/// Stands in for the port monitors: while it lives, this program finds every printer on that port. A network port has
/// the address 192.0.2.7, which its monitor tells unless it refuses.
class SimulatedPort : Immovable {
public:
    explicit SimulatedPort(const wchar_t* name, bool monitorRefuses = false);
    ~SimulatedPort();

private:
    static BOOL WINAPI ReadPrinter(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
    static BOOL WINAPI Open(wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
    static BOOL WINAPI AskMonitor(HANDLE, const wchar_t* what, BYTE* input, DWORD, BYTE* output, DWORD size, DWORD*,
                                  DWORD* status);

    static inline SimulatedPort* current_ = nullptr;
    std::wstring name_;
    bool refuses_;
    ImportHook getPrinter_{nullptr, "GetPrinterW", ReadPrinter};
    ImportHook openPrinter_{nullptr, "OpenPrinterW", Open};
    ImportHook xcvData_{nullptr, "XcvDataW", AskMonitor};
};

/// While it lives, this program waits a fifth of a second for a device instead of a minute.
class ShortDeviceWait : Immovable {
private:
    static DWORD WINAPI Wait(HANDLE object, DWORD milliseconds);

    ImportHook wait_{nullptr, "WaitForSingleObject", Wait};
};

}  // namespace vms::test
