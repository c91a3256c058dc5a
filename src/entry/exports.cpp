// Every export runs its work inside an EntryCall, and names what it answers when that work crashes.
#include "entry/exports.h"

#include "base/text.h"
#include "core/spooler/spooler.h"
#include "entry/api/device_mode.h"
#include "entry/api/service_dialog.h"
#include "entry/entry_call.h"
#include "entry/events/document_events.h"
#include "entry/events/driver_events.h"
#include "entry/events/printer_events.h"
#include "entry/events/upgrade.h"
#include "entry/ps_customizer.h"
#include "entry/sheets/property_sheets.h"
#include "platform/driver_interface.h"

using namespace vms;

// A crash answers 0, which differs from the -1 of a failure that DocumentPropertySheets reports
// itself.
LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    EntryCall call(L"DrvDocumentPropertySheets", GetCustomizerOverrideTable);
    return call.Run<LONG>(0, [&] { return DocumentPropertySheets(call, info, parameter); });
}

// This one has no form without a sheet: a null info comes back as -1, whereas the document export
// then takes the parameter as its header.
LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    EntryCall call(L"DrvDevicePropertySheets", GetCustomizerOverrideTable);
    return call.Run<LONG>(0, [&] { return DevicePropertySheets(call, info, parameter); });
}

// A crash has to answer DOCUMENTEVENT_FAILURE, which is -1, because 0 would tell the caller that
// the event is unsupported.
int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int event, ULONG inputSize, void* input, ULONG outputSize,
                            void* output) {
    EntryCall call(L"DrvDocumentEvent", GetCustomizerOverrideTable);
    return call.Run<int>(DOCUMENTEVENT_FAILURE, [&] {
        return HandleDocumentEvent(call, {printer, dc, event, inputSize, input, outputSize, output});
    });
}

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, INT event, DWORD flags, LPARAM parameter) {
    EntryCall call(L"DrvPrinterEvent", GetCustomizerOverrideTable);
    return call.Run<BOOL>(FALSE, [&] { return HandlePrinterEvent(call, {printerName, event, flags, parameter}); });
}

// The lock is declared before the call and is therefore released after it, so the call's
// destructor still runs under the lock. Swapping the two would let another thread start its
// upgrade while this one is still cleaning up.
BOOL WINAPI DrvUpgradePrinter(DWORD level, BYTE* information) {
    // Taken out here, so that a crash cannot leave it held.
    const ScopedLock lock(UpgradeLock());
    EntryCall call(L"DrvUpgradePrinter", GetCustomizerOverrideTable);
    return call.Run<BOOL>(FALSE, [&] { return UpgradePrinter(call, level, information); });
}

// Answers TRUE whatever happens, even after a crash, so a failure in the handler does not reach
// the spooler. It needs neither a context nor the override table, hence the plain guard in place
// of an EntryCall.
BOOL WINAPI DrvDriverEvent(DWORD event, DWORD level, LPBYTE information, LPARAM) {
    RunGuarded(L"DrvDriverEvent", [&] { HandleDriverEvent(event, level, information); });
    return TRUE;
}

BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query) {
    EntryCall call(L"DevQueryPrintEx", GetCustomizerOverrideTable);
    return call.Run<BOOL>(FALSE, [&] {
        if (!query) return false;
        // The query carries a handle but no name, and the context wants both, so the name is
        // looked up from the handle.
        const auto printer = GetPrinterInfo2(query->hPrinter);
        if (!printer) return false;
        // The handle still belongs to the caller. It goes into the record only, not into
        // call.printer, which holds handles that the call has opened itself.
        EntryContext* context =
            call.CreateDriverContext({.printer = query->hPrinter,
                                      .printerName = std::wstring(TextOrEmpty(printer->pPrinterName)),
                                      .kind = ContextKind::QueryPrint,
                                      .mode = ContextMode::QueryPrint,
                                      .inputDevmode = query->pDevMode});
        return context && context->Overrides().queryPrint(*context, *query);
    });
}

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* input, DEVMODEW* output, LONG* size, DWORD mode) {
    EntryCall call(L"DrvConvertDevMode", GetCustomizerOverrideTable);
    return call.Run<BOOL>(FALSE, [&] {
        // Only a name is given here, so the call opens the printer itself and keeps the handle in
        // call.printer while the core uses it.
        if (!printerName || !SpoolOpenPrinter(printerName, call.printer.Put(), nullptr)) return false;
        // A core is enough for a conversion, so no EntryContext is made, and no override runs. The
        // input DEVMODE serves twice: for setting up the core and as the source of the conversion.
        CoreInstance* core = call.CreateCore(call.printer.Get(), printerName, input);
        if (core && core->ConvertDevmode(input, output, size, mode)) return true;
        // Reached both when no core could be made and when the conversion failed.
        call.KeepLastError();
        return false;
    });
}

// Failure and crash both answer GDI_ERROR, all bits set, and not 0, since 0 can be a genuine
// answer to a capability query.
DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR printerName, WORD capability, void* output,
                                   DEVMODEW* devmode) {
    EntryCall call(L"DrvDeviceCapabilities", GetCustomizerOverrideTable);
    return call.Run<DWORD>(GDI_ERROR, [&]() -> DWORD {
        // A null name becomes an empty one here, and the caller's handle is used as it comes.
        CoreInstance* core = call.CreateCore(printer, TextOrEmpty(printerName), devmode);
        return core ? core->QueryDeviceCapability(capability, output, devmode) : GDI_ERROR;
    });
}

namespace vms {

DeviceModeConnection* WINAPI VemraDeviceModeInit(const wchar_t* printerName, void* devmodeOrPseudoPrinter) {
    EntryCall call(L"VemraDeviceModeInit", GetCustomizerOverrideTable);
    return call.Run<DeviceModeConnection*>(nullptr, [&] {
        // release() hands the connection over to the calling program, which has to give it back
        // through VemraDeviceModeTerm.
        return OpenDeviceModeConnection(call, std::wstring(TextOrEmpty(printerName)), devmodeOrPseudoPrinter).release();
    });
}

uint32_t WINAPI VemraDeviceModeTerm(DeviceModeConnection* connection) {
    // Takes the ownership back and destroys the connection. Null does nothing. The pointer is dead
    // afterwards and must not be passed in again. The answer is 0 even when the destruction
    // crashes.
    RunGuarded(L"VemraDeviceModeTerm", [&] { std::unique_ptr<DeviceModeConnection>(connection).reset(); });
    return 0;
}

SdkResult WINAPI VemraDeviceModeW(void*, const wchar_t* printerName, DeviceModeConnection** connection,
                                  SdkOpCode operation, uint32_t id, DEVMODEW* devmode, void* data) {
    EntryCall call(L"VemraDeviceModeW", GetCustomizerOverrideTable);
    return call.Run(SdkResult::Failed, [&] {
        // A null connection argument and one that points to null mean the same: no connection is
        // kept, and the request has to work from the name and the DEVMODE.
        return RunDeviceModeRequest(call, std::wstring(TextOrEmpty(printerName)), connection ? *connection : nullptr,
                                    {operation, id, data}, devmode);
    });
}

SdkResult WINAPI VemraDeviceModeA(void*, const char* printerName, DeviceModeConnection** connection,
                                  SdkOpCode operation, uint32_t id, DEVMODEA* devmode, void* data) {
    EntryCall call(L"VemraDeviceModeA", GetCustomizerOverrideTable);
    return call.Run(SdkResult::Failed, [&] {
        // The name goes on unchanged, null included, unlike in the wide form, where null has
        // already become an empty string.
        return RunAnsiDeviceModeRequest(call, printerName, connection ? *connection : nullptr, {operation, id, data},
                                        devmode);
    });
}

INT_PTR WINAPI NTSpotwiseUIOpen(SpotwiseRequest* request) {
    EntryCall call(L"NTSpotwiseUIOpen", GetCustomizerOverrideTable);
    // A null request answers 0, just as a crash does.
    return call.Run<INT_PTR>(0, [&] { return request ? OpenServiceDialog(call, *request) : 0; });
}

}  // namespace vms
