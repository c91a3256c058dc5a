// The entry points know nothing of PostScript. What is particular to it is plugged into each context as a table of
// handlers, chosen by the context's kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "context/driver_context.h"
#include "platform/activation_context.h"
#include "platform/driver_interface.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class EntryContext;

/// The arguments of DrvDocumentEvent.
struct DocumentEvent {
    HANDLE printer;
    HDC dc;
    int number;
    ULONG inputSize;
    void* input;
    ULONG outputSize;
    void* output;
};

/// The arguments of DrvPrinterEvent.
struct PrinterEvent {
    const wchar_t* printerName;
    int number;
    DWORD flags;
    LPARAM parameter;
};

struct ServiceDialogRequest {
    HWND parent;
    uint32_t subject;
    const wchar_t* messageTexts;
    const int32_t* messageNumbers;
    void* record;
};

struct PageDefinition {
    ByteView dialog;  ///< The template.
    std::wstring title;
    DLGPROC procedure;
};

/// Six values that mean something only to a customizer's worker. Bit 0 of the third says that it is not to be asked.
using PrivateCommand = std::array<ULONG_PTR, 6>;

LONG DefaultDocumentPropertySheets(EntryContext& context, PROPSHEETUI_INFO* info, LPARAM parameter);
LONG DefaultDevicePropertySheets(EntryContext& context, PROPSHEETUI_INFO& info, LPARAM parameter);
bool DefaultUpgradePrinter(EntryContext& context, DWORD level, const BYTE* information);
bool DefaultPrinterEvent(EntryContext& context, const PrinterEvent& event);
int DefaultDocumentEvent(EntryContext& context, const DocumentEvent& event);
LONG DefaultPrivateCommand(EntryContext& context, const PrivateCommand& command);
bool DefaultPrinterInitialize(EntryContext& context);
SdkResult DefaultSdkCommand(DriverContext& context, SdkOpCode operation, SdkId id, void* data);

/// A customizer names the handlers that it has; the others keep these defaults. Those that start as null are optional.
struct ContextOverrides {
    /// Builds the user data, and takes it down.
    void (*onCreate)(EntryContext&) = nullptr;
    void (*onDestroy)(EntryContext&) = nullptr;
    /// The module with the resources that do not come from the language DLL.
    HMODULE (*getResourceModule)() = GetDriverModule;
    /// The pages of the context's page set. Nothing when one cannot be had.
    std::optional<std::vector<PageDefinition>> (*enumPages)(DriverContext&) = nullptr;
    LONG (*privateCommandWorker)(EntryContext&, const PrivateCommand&) = nullptr;
    std::wstring (*getVersionString)() = nullptr;

    decltype(&DefaultDocumentPropertySheets) documentPropertySheets = DefaultDocumentPropertySheets;
    decltype(&DefaultDevicePropertySheets) devicePropertySheets = DefaultDevicePropertySheets;
    decltype(&DefaultUpgradePrinter) upgradePrinter = DefaultUpgradePrinter;
    decltype(&DefaultPrinterEvent) printerEvent = DefaultPrinterEvent;
    decltype(&DefaultDocumentEvent) documentEvent = DefaultDocumentEvent;
    bool (*queryPrint)(EntryContext&, DEVQUERYPRINT_INFO&) = [](auto&, auto&) { return true; };
    decltype(&DefaultPrivateCommand) privateCommand = DefaultPrivateCommand;
    SdkResult (*fmixCommand)(DriverContext&, SdkOpCode, uint32_t id, void* data) = [](auto&, auto, auto, auto*) {
        return SdkResult::NotSupported;
    };
    decltype(&DefaultSdkCommand) sdkCommand = DefaultSdkCommand;
    INT_PTR (*serviceDialog)(DriverContext&, const ServiceDialogRequest&) = [](auto&, auto&) -> INT_PTR { return 0; };
    /// The packed DEVMODE's size when it is known without a context, else 0.
    DWORD (*sizeQuery)(const ContextCreateRecord&) = [](auto&) -> DWORD { return 0; };
    decltype(&DefaultPrinterInitialize) printerInitialize = DefaultPrinterInitialize;
};

using Customizer = const ContextOverrides& (*)(ContextKind kind);

/// Asks the printer for its installed options through `sdkCommand`.
bool FetchConfiguration(DriverContext& context, decltype(ContextOverrides::sdkCommand) sdkCommand);

}  // namespace vms
