#pragma once

#include <list>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "support/core/form_store.h"
#include "support/import_hook.h"
#include "tools/host/console.h"

namespace vms::host {

/// An open printer with its driver loaded. While it lives, the driver's escapes go to the simulated renderer whose
/// device context it is given, it finds the fonts of the printer's description, the forms that it adds are kept, and
/// its crash reports are printed.
class Printer : Immovable {
public:
    explicit Printer(std::wstring name);

    HANDLE Handle() const { return handle_.Get(); }
    HMODULE Driver() const { return driver_.Get(); }
    /// Not const, because the spooler's functions take it so.
    wchar_t* Name() { return name_.data(); }

    template <typename Function>
    Function* Export(const char* name) const {
        Function* function = GetExport<Function>(driver_.Get(), name);
        if (!function) throw Failure{L"The driver does not export " + AnsiToWideACP(name)};
        return function;
    }

    /// The DEVMODE that programs start from, and how a new one is stored.
    Bytes ReadDefaultDevmode();
    void StoreDefaultDevmode(Bytes& devmode);

private:
    std::wstring name_;
    UniquePrinter handle_;
    UniqueModule driver_;
    std::list<test::ImportHook> hooks_;
    std::optional<test::FormStore> forms_;
};

inline DEVMODEW* AsDevmode(Bytes& bytes) {
    return reinterpret_cast<DEVMODEW*>(bytes.data());
}

/// Whether the driver has reported a crash in this process.
bool DriverHasCrashed();

/// A failure that names a Windows error.
Failure SystemFailure(const std::wstring& what, DWORD error = GetLastError());

}  // namespace vms::host
