#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "context/driver_context.h"
#include "device/configuration/configuration.h"
#include "device/device_members.h"
#include "support/device/simulated_printer.h"
#include "support/sandbox.h"
#include "vocabulary/core_data.h"

namespace vms::test {

/// A context with the device's members, as the device settings have it.
struct OpenSheet {
    explicit OpenSheet(const TestPrinter& printer)
        : context(DriverContext::Create({.printer = printer.Handle(),
                                         .printerName = printer.Name(),
                                         .kind = ContextKind::DeviceSheets,
                                         .mode = ContextMode::DeviceSheetInit})),
          user(*context) {
        context->SetUserData(&user);
        user.Initialize(CreateDeviceMembers);
    }

    PCConfiguration& Configuration() { return *user.GetConfiguration(); }
    PsOptionBlock& Options() { return user.GetCoreData()->options; }
    std::wstring Text(MessageId id) {
        return context->LoadResourceString(user.GetMessageHelper()->FindMessage(id)->textId);
    }

    std::unique_ptr<DriverContext> context;
    UserData user;
};

/// A window whose message boxes are noted and answered instead of shown.
struct MessageLog {
    explicit MessageLog(int button = IDYES) {
        texts.clear();
        answer = button;
    }

    static inline std::vector<std::wstring> texts;
    static inline int answer = 0;
    UniqueWindow window{CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
    ImportHook boxes{nullptr, "MessageBoxW", +[](HWND, LPCWSTR text, LPCWSTR, UINT) {
                         texts.emplace_back(text);
                         return answer;
                     }};
};

inline ImportHook RefusePrinterData() {
    return {nullptr, "SetPrinterDataW",
            +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD { return ERROR_ACCESS_DENIED; }};
}

}  // namespace vms::test
