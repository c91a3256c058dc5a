// What a user waits for after pressing Preferences, and what the program holds meanwhile.

#include <chrono>
#include <stdexcept>

#include "base/bytes.h"
#include "bench/bench.h"
#include "platform/handles.h"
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

/// Pages of the size of the driver's own.
void OpenEmptySheet(size_t pageCount) {
    const struct alignas(DWORD) {
        DLGTEMPLATE dialog{.style = WS_CHILD | WS_CAPTION | DS_SETFONT, .cx = 440, .cy = 272};
        WORD menuClassAndTitle[3]{};
        WORD points = 8;
        wchar_t font[13] = L"MS Shell Dlg";
    } empty;
    std::vector<std::wstring> titles(pageCount);
    std::vector<PROPSHEETPAGEW> pages(pageCount);
    for (size_t i = 0; i < pageCount; ++i) {
        titles[i] = L"Page " + std::to_wstring(i);
        pages[i].dwSize = sizeof pages[i];
        pages[i].dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        pages[i].pResource = &empty.dialog;
        pages[i].pszTitle = titles[i].c_str();
    }
    PROPSHEETHEADERW header{
        .dwSize = sizeof header, .dwFlags = PSH_PROPSHEETPAGE, .nPages = static_cast<UINT>(pageCount)};
    header.ppsp = pages.data();
    PropertySheetW(&header);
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

    // The first window of a program loads the fonts and the theme.
    size_t pageCount = 1;
    const auto openEmpty = [&] { OpenEmptySheet(pageCount); };
    const double emptyMemory = MemoryOfSheet(openEmpty, pageCount);
    const double memory = MemoryOfSheet(openPreferences, pageCount);

    // In turns, so that both meet the same load on the machine.
    std::vector<double> ours, empty;
    for (int run = 0; run < 15; ++run) {
        ours.push_back(TimeToOpen(openPreferences));
        empty.push_back(TimeToOpen(openEmpty));
    }
    const double floor = Samples(empty).Median();
    Report({.work = "open the preferences",
            .measured = Samples(ours).Median(),
            .floorWork = "open as many empty pages",
            .floor = floor,
            .limit = 1.5 * floor});
    Report({.work = "hold the preferences with every page shown",
            .measured = memory,
            .floorWork = "a program's first, empty sheet",
            .floor = emptyMemory,
            .limit = 16,
            .unit = "MB"});
});

}  // namespace
}  // namespace vms::bench
