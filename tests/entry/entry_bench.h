// Calls the entry points' code that is linked into the test, with handlers that a test can replace.
#pragma once

#include <gmock/gmock.h>

#include "entry/entry_call.h"
#include "support/core/test_printer.h"
#include "support/sandbox.h"

namespace vms::test {

inline DEVMODEW* AsDevmode(Bytes& bytes) {
    return reinterpret_cast<DEVMODEW*>(bytes.data());
}

class EntryBench : public testing::Test {
protected:
    EntryBench();

    /// Every kind of context gets these. They start as the defaults, with two pages that edit dmCopies.
    static inline ContextOverrides overrides;
    static const ContextOverrides& Customize(ContextKind) { return overrides; }

    /// Runs the work of an export in a frame like the export's own.
    template <typename Work>
    static auto Call(Work work) {
        EntryCall call(L"Test", Customize);
        return call.Run(decltype(work(call)){}, [&] { return work(call); });
    }

    /// The packed DEVMODE that a program would start from, after a change to its working form.
    static Bytes DevmodeOf(const TestPrinter& printer, const std::function<void(FullDevmode&)>& change = {});
    /// What the driver makes of a packed DEVMODE.
    static FullDevmode Expand(const TestPrinter& printer, Bytes packed);

    /// Runs a sheet function under the Common Property Sheet UI while `script` works the windows. Answers the result.
    static DWORD RunSheet(PFNPROPSHEETUI function, void* header, const std::function<void()>& script);
    static LONG CALLBACK DocumentSheets(PROPSHEETUI_INFO* info, LPARAM parameter);
    static LONG CALLBACK DeviceSheets(PROPSHEETUI_INFO* info, LPARAM parameter);

    PrivateUserRegistry userRegistry;
};

/// The built VMS30MUI.DLL.
class DriverModule {
public:
    DriverModule();
    HMODULE Handle() const { return module_.Get(); }

    template <typename Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Handle(), name)));
    }

private:
    UniqueModule module_;
};

#define EXPORT_OF(module, function) (module).Find<decltype(function)>(#function)

}  // namespace vms::test
