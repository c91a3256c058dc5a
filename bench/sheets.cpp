// What a user waits for after pressing Preferences, and what the program holds meanwhile.

#include <chrono>
#include <stdexcept>

#include "base/bytes.h"
#include "bench/bench.h"
#include "context/driver_context.h"
#include "context/ui/dialog_template.h"
#include "platform/activation_context.h"
#include "platform/handles.h"
#include "sheets/framework/dialog_registry.h"
#include "tools/desktop/drive.h"

#include <psapi.h>

namespace vms::bench {
namespace {

using Clock = std::chrono::steady_clock;

double HeldMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1 << 20);
}

/// Until the sheet is painted and waits for the user.
double TimeToOpen(const std::function<void()>& open) {
    const auto start = Clock::now();
    double elapsed = 0;
    desktop::Drive(open, [&] {
        desktop::Perform([] { RedrawWindow(GetActiveWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    });
    return elapsed;
}

/// What the program holds in addition once every page has been shown.
double MemoryOfSheet(const std::function<void()>& open, size_t& pageCount) {
    const double before = HeldMegabytes();
    double held = 0;
    desktop::Drive(open, [&] {
        const desktop::Window sheet = desktop::TopWindow();
        const std::vector<std::wstring> pages = sheet.Tabs().Entries();
        for (const std::wstring& page : pages) sheet.ShowPage(page);
        pageCount = pages.size();
        held = HeldMegabytes() - before;
    });
    return held;
}

/// The driver's pages run in the activation context of its manifest, which themes their controls and the sheet's.
struct SheetLook {
    std::vector<Bytes> templates;
    HANDLE activation = nullptr;
};

INT_PTR CALLBACK NothingBehind(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

void OpenSheet(const SheetLook& look, size_t pageCount) {
    std::vector<std::wstring> titles(pageCount);
    std::vector<PROPSHEETPAGEW> pages(pageCount);
    for (size_t i = 0; i < pageCount; ++i) {
        titles[i] = L"Page " + std::to_wstring(i);
        pages[i].dwSize = sizeof pages[i];
        pages[i].dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        pages[i].pResource = reinterpret_cast<const DLGTEMPLATE*>(look.templates[i % look.templates.size()].data());
        pages[i].pszTitle = titles[i].c_str();
        pages[i].pfnDlgProc = NothingBehind;
    }
    PROPSHEETHEADERW header{
        .dwSize = sizeof header, .dwFlags = PSH_PROPSHEETPAGE, .nPages = static_cast<UINT>(pageCount)};
    header.ppsp = pages.data();
    const ScopedActivation activation(look.activation);
    PropertySheetW(&header);
}

/// Pages of the size of the driver's own, with no controls, in the sheet that the driver's pages get.
SheetLook EmptyPages(HANDLE activation) {
    const struct alignas(DWORD) {
        DLGTEMPLATE dialog{.style = WS_CHILD | WS_CAPTION | DS_SETFONT, .cx = 440, .cy = 272};
        WORD menuClassAndTitle[3]{};
        WORD points = 8;
        wchar_t font[13] = L"MS Shell Dlg";
    } empty;
    return {{Bytes(BytesOf(empty).begin(), BytesOf(empty).end())}, activation};
}

/// The driver's own pages in their order, which the system alone makes and shows.
SheetLook DriverPages(HANDLE printer, const std::wstring& name) {
    const auto context =
        DriverContext::Create({.printer = printer, .printerName = name, .mode = ContextMode::DocumentSheetInit});
    if (!context) throw std::runtime_error("Cannot open the printer");
    SheetLook look{.activation = GetPageActivationContext(context->Core().LoadResourceModule())};
    for (const DialogDescriptor& page : GetMainPages(*context))
        look.templates.push_back(CopyTemplateWithSheetFont(page.dialogTemplate));
    if (look.templates.empty()) throw std::runtime_error("The printer has no pages");
    return look;
}

const Benchmark kSheets("sheets", [] {
    std::wstring name = BenchPrinter();
    UniquePrinter printer;
    if (!OpenPrinterW(name.data(), printer.Put(), nullptr)) throw std::runtime_error("Cannot open the printer");
    Bytes output(DocumentPropertiesW(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0));
    const auto openPreferences = [&] {
        DocumentPropertiesW(nullptr, printer.Get(), name.data(), reinterpret_cast<DEVMODEW*>(output.data()), nullptr,
                            DM_IN_PROMPT | DM_OUT_BUFFER);
    };

    const SheetLook driverPages = DriverPages(printer.Get(), name);
    const SheetLook emptyPages = EmptyPages(driverPages.activation);

    // The first window of a program loads the fonts and the theme.
    size_t pageCount = 1;
    const auto openEmpty = [&] { OpenSheet(emptyPages, pageCount); };
    const auto openDriverPages = [&] { OpenSheet(driverPages, pageCount); };
    const double emptyMemory = MemoryOfSheet(openEmpty, pageCount);
    const double memory = MemoryOfSheet(openPreferences, pageCount);

    // In turns, so that all meet the same load on the machine.
    std::vector<double> ours, empty, bare;
    for (int run = 0; run < 15; ++run) {
        ours.push_back(TimeToOpen(openPreferences));
        empty.push_back(TimeToOpen(openEmpty));
        bare.push_back(TimeToOpen(openDriverPages));
    }
    const double measured = Samples(ours).Median();
    const double floor = Samples(empty).Median();
    Report({.work = "open the preferences",
            .measured = measured,
            .floorWork = "open as many empty pages",
            .floor = floor,
            .limit = 1.5 * floor});
    // What the system takes for the controls of the first page is no work of the driver's.
    const double bareFloor = Samples(bare).Median();
    Report({.work = "the same, beside the pages with nothing behind",
            .measured = measured,
            .floorWork = "the driver's pages, no settings behind them",
            .floor = bareFloor,
            .limit = bareFloor + 0.5 * floor});
    Report({.work = "hold the preferences with every page shown",
            .measured = memory,
            .floorWork = "a program's first, empty sheet",
            .floor = emptyMemory,
            .limit = 16,
            .unit = "MB"});
});

}  // namespace
}  // namespace vms::bench
