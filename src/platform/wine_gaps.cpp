#include "platform/wine_gaps.h"

#include <string>
#include <vector>

#include "platform/handles.h"

namespace vms {
namespace {

// At namespace scope, like every static of the driver: a static inside a function has a guard, for which the threads
// library keeps a record of the thread that ran it, with two handles, and never gives them back when the driver
// unloads.
const bool isWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;

bool IsWine() {
    return isWine;
}

DWORD DeletePrinterValueFromRegistry(HANDLE printer, const wchar_t* name) {
    DWORD size = 0;
    GetPrinterW(printer, 4, nullptr, 0, &size);
    if (size < sizeof(PRINTER_INFO_4W)) return ERROR_INVALID_HANDLE;
    std::vector<BYTE> info(size);
    if (!GetPrinterW(printer, 4, info.data(), size, &size)) return GetLastError();

    const std::wstring path = std::wstring(L"System\\CurrentControlSet\\Control\\Print\\Printers\\") +
                              reinterpret_cast<const PRINTER_INFO_4W*>(info.data())->pPrinterName +
                              L"\\PrinterDriverData";
    UniqueKey key;
    if (const LSTATUS error = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_SET_VALUE, key.Put()))
        return error;
    return RegDeleteValueW(key.Get(), name);
}

}  // namespace

DWORD DeletePrinterValue(HANDLE printer, const wchar_t* name) {
    if (IsWine()) return DeletePrinterValueFromRegistry(printer, name);
    return DeletePrinterDataW(printer, const_cast<wchar_t*>(name));
}

DWORD GetStatedOutputSize(const DEVMODEW* output, DWORD cbOut) {
    return IsWine() && output && cbOut == output->dmSize ? 0 : cbOut;
}

}  // namespace vms
