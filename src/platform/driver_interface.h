// The parts of the printer-driver interface that MinGW's winddiui.h lacks.
#pragma once

#include "platform/windows.h"

#include <compstui.h>
#include <winddiui.h>

struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    DEVMODEW* pdmIn;
    DEVMODEW* pdmOut;
    DWORD cbOut;
    DWORD fMode;
};
// The check holds for 8-byte pointers: the two WORDs are padded to 8 bytes, the handle and three
// pointers take 32, and the two DWORDs take 8, which makes 48. A 32-bit build would stop here.
static_assert(sizeof(DOCUMENTPROPERTYHEADER) == 48);

// More bits of fMode.
inline constexpr DWORD DM_NOPERMISSION = 0x20;
inline constexpr DWORD DM_USER_DEFAULT = 0x40;

struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
};

inline constexpr WORD DPS_NOPERMISSION = 0x1;

struct DEVQUERYPRINT_INFO {
    WORD cbSize;
    WORD Level;
    HANDLE hPrinter;
    DEVMODEW* pDevMode;
    LPWSTR pszErrorStr;
    DWORD cchErrorStr;
    DWORD cchNeeded;
};

// Level 2 begins the same way.
struct DRIVER_UPGRADE_INFO_1 {
    // Code that reads only these two leading fields can use this type for a level 2 block as well.
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
};

extern "C" {
// C linkage keeps the names below free of C++ mangling, so that they can be exported under the
// plain names by which they are looked up.
LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter);
LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter);
BOOL WINAPI DrvUpgradePrinter(DWORD level, BYTE* information);
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query);
BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* input, DEVMODEW* output, LONG* size, DWORD mode);
DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR printerName, WORD capability, void* output,
                                   DEVMODEW* devmode);
}
