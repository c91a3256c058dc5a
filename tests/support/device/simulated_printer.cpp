#include "support/device/simulated_printer.h"

#include "device/query/pending_request.h"

namespace vms::test {

void Equip(TestPrinter& printer, std::string_view lines) {
    printer.AddDriverFile(printer.Name() + L".equipment", BytesOfElements(lines));
}

QueryTarget TargetOf(const TestPrinter& printer, ModelNumber model) {
    return {model, printer.Handle(), printer.Name()};
}

SimulatedPort::SimulatedPort(const wchar_t* name, bool monitorRefuses) : name_(name), refuses_(monitorRefuses) {
    current_ = this;
}

SimulatedPort::~SimulatedPort() {
    current_ = nullptr;
}

BOOL SimulatedPort::ReadPrinter(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
    if (!current_->getPrinter_.Original<decltype(ReadPrinter)>()(printer, level, buffer, size, needed)) return FALSE;
    if (level == 2) reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pPortName = current_->name_.data();
    return TRUE;
}

BOOL SimulatedPort::Open(wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults) {
    // The monitor needs some handle that can be closed: the server's will do.
    const bool monitor = name && name == L",XcvPort " + current_->name_;
    return current_->openPrinter_.Original<decltype(Open)>()(monitor ? nullptr : name, printer, defaults);
}

BOOL SimulatedPort::AskMonitor(HANDLE, const wchar_t* what, BYTE* input, DWORD, BYTE* output, DWORD size, DWORD*,
                               DWORD* status) {
    constexpr BYTE kAddress[] = {192, 0, 2, 7};
    if (what != std::wstring_view(L"GetPortIPAddress") || reinterpret_cast<wchar_t*>(input) != current_->name_ ||
        size < sizeof kAddress) {
        return FALSE;
    }
    *status = current_->refuses_ ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
    if (current_->refuses_) return FALSE;
    std::ranges::copy(kAddress, output);
    return TRUE;
}

DWORD ShortDeviceWait::Wait(HANDLE object, DWORD milliseconds) {
    return WaitForSingleObjectEx(object, milliseconds == PendingRequest::kTimeLimitMs ? 200 : milliseconds, FALSE);
}

}  // namespace vms::test
