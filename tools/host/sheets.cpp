#include "platform/driver_interface.h"
#include "tools/host/commands.h"
#include "tools/host/printer.h"
#include "tools/host/unattended.h"

namespace vms::host {

int ShowPreferences(Printer& printer, Arguments) {
    Bytes devmode = printer.ReadDefaultDevmode();
    LONG answer = 0;
    ShowSheet(L"preferences", [&] {
        answer = DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), AsDevmode(devmode), AsDevmode(devmode),
                                     DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER | DM_USER_DEFAULT);
    });
    if (answer < 0) throw Failure{L"The driver did not open its pages."};
    if (answer == IDOK) {
        printer.StoreDefaultDevmode(devmode);
        PrintLine(std::wstring(L"These are now your default settings for ") + printer.Name() + L".");
    }
    return 0;
}

// What the printer folder of Windows does for the driver's part of a printer's properties.
int ShowProperties(Printer& printer, Arguments) {
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto showSheet = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    if (!showSheet) throw SystemFailure(L"Cannot load compstui.dll");

    const auto pages = printer.Export<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    DEVICEPROPERTYHEADER header{
        .cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = printer.Name()};
    LONG answer = 0;
    DWORD result = CPSUI_CANCEL;
    ShowSheet(L"properties", [&] { answer = showSheet(nullptr, pages, reinterpret_cast<LPARAM>(&header), &result); });
    if (answer < 0) throw Failure{L"The driver did not open its pages."};
    return 0;
}

}  // namespace vms::host
