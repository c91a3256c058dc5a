/*
 * Opens the driver's preferences and properties sheets and offers each as a command. Both commands
 * go through ShowSheet, which either leaves the sheet to the user or saves pictures of it and
 * cancels. Changed preferences travel in the DEVMODE buffer and are stored after OK.
 */
#include "tools/host/sheets.h"

#include "platform/driver_interface.h"
#include "tools/host/commands.h"
#include "tools/host/printer.h"
#include "tools/host/unattended.h"

namespace vms::host {

bool OpenPreferences(Printer& printer, Bytes& devmode) {
    // One buffer serves as input and output, so the pages start from its settings. Cancel is not
    // negative and gives false, not a failure.
    const LONG answer =
        DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), AsDevmode(devmode), AsDevmode(devmode),
                            DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER | DM_USER_DEFAULT);
    if (answer < 0) throw Failure{L"The driver did not open its pages."};
    return answer == IDOK;
}

void OpenProperties(Printer& printer) {
    // The library has to stay loaded until the sheet is closed, which this local variable ensures.
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto showSheet = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    if (!showSheet) throw SystemFailure(L"Cannot load compstui.dll");

    const auto pages = printer.Export<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    DEVICEPROPERTYHEADER header{
        .cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = printer.Name()};
    // The call needs a place for the user's choice, but just a negative return value counts as a
    // failure here.
    DWORD result = CPSUI_CANCEL;
    if (showSheet(nullptr, pages, reinterpret_cast<LPARAM>(&header), &result) < 0) {
        throw Failure{L"The driver did not open its pages."};
    }
}

int ShowPreferences(Printer& printer, Arguments) {
    Bytes devmode = printer.ReadDefaultDevmode();
    // Stays false when the sheet is cancelled, as in an unattended run, so nothing is stored then.
    bool confirmed = false;
    ShowSheet(L"preferences", [&] { confirmed = OpenPreferences(printer, devmode); });
    if (confirmed) {
        printer.StoreDefaultDevmode(devmode);
        PrintLine(std::wstring(L"These are now your default settings for ") + printer.Name() + L".");
    }
    return 0;
}

int ShowProperties(Printer& printer, Arguments) {
    ShowSheet(L"properties", [&] { OpenProperties(printer); });
    return 0;
}

}  // namespace vms::host
