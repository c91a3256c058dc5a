#pragma once

#include <string_view>
#include <vector>

#include "platform/handles.h"

namespace vms::test {

// Replaces a function that a module imports, for as long as the object lives. A null module is this program, and so
// reaches the driver's code that is linked into a test.
//
//     ImportHook failing(nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD { return 5; });
class ImportHook : Immovable {
public:
    template <typename Function>
    ImportHook(HMODULE module, std::string_view name, Function* replacement) {
        Install(module, name, reinterpret_cast<void*>(replacement));
    }
    ~ImportHook();

    // Whether the module imports the function at all.
    explicit operator bool() const { return slot_ != nullptr; }

    template <typename Function>
    Function* Original() const {
        return reinterpret_cast<Function*>(original_);
    }

private:
    void Install(HMODULE module, std::string_view name, void* replacement);

    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace vms::test
