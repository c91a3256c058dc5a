#pragma once

#include "entry/context_overrides.h"

namespace vms {

struct PrinterSheetRequest {
    HWND parent = nullptr;
    std::wstring printerName;
    DEVMODEW* devmode = nullptr;  ///< In and out.
    bool editsUserDefault = false;
    const ControlFilterBlock* filter = nullptr;
};

/// Shows a customizer's document pages in a plain property sheet, without the spooler and without add-ins. Answers
/// IDOK, IDCANCEL or -1; the last also when the result does not fit the request's DEVMODE.
int ShowPrinterPropertiesSheet(Customizer customizer, const PrinterSheetRequest& request);

}  // namespace vms
