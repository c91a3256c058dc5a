/*
 * Turns a test printer's settings into packed DEVMODEs and back, and runs property sheet functions
 * under the system's compstui.dll. DocumentSheets and DeviceSheets have the signature that
 * RunSheet takes, and wrap their work in Call, whose contexts read the shared static overrides.
 * Those supply two pages that edit the same dmCopies.
 */
#include "entry/entry_bench.h"

#include "base/path.h"
#include "context/page_context.h"
#include "entry/entry_test_ids.h"
#include "entry/sheets/devmode_output.h"
#include "entry/sheets/property_sheets.h"
#include "platform/library.h"
#include "tools/desktop/drive.h"
#include "tools/install/printer_installer.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

INT_PTR CALLBACK CopiesPage(HWND window, UINT message, WPARAM, LPARAM parameter) {
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<PROPSHEETPAGEW*>(parameter)->lParam);
    // Null for messages that arrive before WM_INITDIALOG has stored the page's lParam, hence the
    // check on WM_COMMAND.
    const auto* page = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(window, DWLP_USER));
    if (message == WM_INITDIALOG) SetDlgItemInt(window, IDC_TEST_COPIES, page->devmode->pub.dmCopies, FALSE);
    if (message == WM_COMMAND && page)
        page->devmode->pub.dmCopies = GetDlgItemInt(window, IDC_TEST_COPIES, nullptr, FALSE);
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(parameter)->code == static_cast<UINT>(PSN_APPLY)) {
        page->context->CallHostCallback(page->pageHandle);
    }
    return FALSE;
}

std::optional<std::vector<PageDefinition>> TwoPages(DriverContext&) {
    // The template comes from the test executable, not from the driver DLL.
    const ByteView dialog = LoadModuleData(GetModuleHandleW(nullptr), IDD_TEST_PAGE, RT_DIALOG);
    return {{{dialog, L"First", CopiesPage}, {dialog, L"Second", CopiesPage}}};
}

}  // namespace

EntryBench::EntryBench() {
    // The overrides are static, so each new fixture resets what the test before it replaced.
    overrides = {.enumPages = TwoPages};
}

Bytes EntryBench::DevmodeOf(const TestPrinter& printer, const std::function<void(FullDevmode&)>& change) {
    const auto context = DriverContext::Create({.printer = printer.Handle()});
    // The change must come before packing, or the returned bytes would lack it.
    if (change) change(*context->GetDevmode());
    return PackedDevmode(*context, context->GetDevmode());
}

FullDevmode EntryBench::Expand(const TestPrinter& printer, Bytes packed) {
    // Returns a copy, made before the temporary context is destroyed.
    return *DriverContext::Create({.printer = printer.Handle(), .inputDevmode = AsDevmode(packed)})->GetDevmode();
}

DWORD EntryBench::RunSheet(PFNPROPSHEETUI function, void* header, const std::function<void()>& script) {
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto run = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    // Stays 0xBAD if the sheet never writes a result, for instance when the call fails early.
    DWORD result = 0xBAD;
    desktop::Drive([&] { run(nullptr, function, reinterpret_cast<LPARAM>(header), &result); }, script);
    return result;
}

LONG EntryBench::DocumentSheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return Call([&](EntryCall& call) { return DocumentPropertySheets(call, info, parameter); });
}

LONG EntryBench::DeviceSheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return Call([&](EntryCall& call) { return DevicePropertySheets(call, info, parameter); });
}

DriverModule::DriverModule() : module_(LoadLibraryByPath(JoinPath(BuildFolder(), L"VMS30MUI.DLL"))) {}

}  // namespace vms::test
