/*
 * Calls the exported functions of VMS30MUI.DLL as an outside program would, found by name in the
 * built library. The devmode bytes are the state that the calls share: the constructor packs them
 * from the printer's defaults, Request hands them to the driver, and Expanded and Change unpack
 * them into a context of their own. A connection, when asked for, lasts from the constructor to
 * the destructor.
 */
#include "support/appif/driver_api.h"

#include "base/path.h"
#include "context/driver_context.h"
#include "platform/library.h"
#include "tools/install/printer_installer.h"

namespace vms::test {
namespace {

template <typename Function>
Function* Find(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

DriverApi::DriverApi(const TestPrinter& printer, bool keep, const std::function<void(FullDevmode&)>& change)
    : printer_(printer), module_(LoadLibraryByPath(JoinPath(BuildFolder(), L"VMS30MUI.DLL"))) {
    request_ = Find<decltype(VemraDeviceModeW)>(module_.Get(), "VemraDeviceModeW");
    const auto context = DriverContext::Create({.printer = printer.Handle()});
    if (change) change(*context->GetDevmode());
    devmode = context->Core().PackDevmode(*context->GetDevmode());
    if (keep) {
        // The bytes must be packed by now, since the connection is opened with them.
        connection_ = Find<decltype(VemraDeviceModeInit)>(module_.Get(), "VemraDeviceModeInit")(printer.Name().c_str(),
                                                                                                devmode.data());
    }
}

DriverApi::~DriverApi() {
    if (connection_) {
        // Members are destroyed after this body, so the library is still loaded here.
        Find<decltype(VemraDeviceModeTerm)>(module_.Get(), "VemraDeviceModeTerm")(connection_);
    }
}

SdkResult DriverApi::Request(SdkOpCode operation, std::uint32_t id, void* data) {
    DeviceModeConnection** connection = connection_ ? &connection_ : nullptr;
    return request_(nullptr, printer_.Name().c_str(), connection, operation, id,
                    reinterpret_cast<DEVMODEW*>(devmode.data()), data);
}

FullDevmode DriverApi::Expanded() const {
    const auto* input = reinterpret_cast<const DEVMODEW*>(devmode.data());
    // The settings are returned as a copy, because their context ends with this statement.
    return *DriverContext::Create({.printer = printer_.Handle(), .inputDevmode = input})->GetDevmode();
}

void DriverApi::Change(const std::function<void(FullDevmode&)>& change) {
    const auto* input = reinterpret_cast<const DEVMODEW*>(devmode.data());
    const auto context = DriverContext::Create({.printer = printer_.Handle(), .inputDevmode = input});
    change(*context->GetDevmode());
    devmode = context->Core().PackDevmode(*context->GetDevmode());
}

}  // namespace vms::test
