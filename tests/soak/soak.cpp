/*
 * Gives the whole process one seed, opens the built driver's settings the way the system does, and
 * ends a run that hangs. The watchdog's thread sleeps until the last feed's deadline; a mutex
 * guards the step, the time and the ending flag that it shares with the run. Once the deadline has
 * passed, it prints the step, the caller's report and the seed, then terminates the process.
 */
#include "soak/soak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "base/path.h"
#include "platform/driver_interface.h"
#include "platform/library.h"
#include "tools/install/printer_installer.h"

namespace vms::test {
namespace {

constexpr UINT kStuckExitCode = 3;

}  // namespace

std::uint32_t SoakSeed() {
    static const std::uint32_t seed = [] {
        const std::uint32_t chosen = ChooseSoakSeed();
        std::printf("Soak seed %u (%s run)\n", chosen, IsFullSoak() ? "full" : "short");
        return chosen;
    }();
    return seed;
}

UniqueModule LoadDriver() {
    return LoadLibraryByPath(JoinPath(BuildFolder(), L"VMS30MUI.DLL"));
}

Bytes DefaultDevmode(const TestPrinter& printer) {
    std::wstring name = printer.Name();
    const LONG size = DocumentPropertiesW(nullptr, printer.Handle(), name.data(), nullptr, nullptr, 0);
    Bytes devmode(static_cast<size_t>(std::max(size, 0L)));
    // The first call only asked for the size, which covers the driver's private part too. The size
    // is tested before the second call, so an empty buffer is never filled; any failure gives an
    // empty result.
    if (size <= 0 || DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), nullptr,
                                         DM_OUT_BUFFER) != IDOK) {
        devmode.clear();
    }
    return devmode;
}

void OpenPrinterProperties(const TestPrinter& printer) {
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto showSheet = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    // Both modules are held until the sheet has closed, since its pages run code from the driver.
    const UniqueModule driver = LoadDriver();
    const auto pages = GetExport<decltype(DrvDevicePropertySheets)>(driver.Get(), "DrvDevicePropertySheets");
    std::wstring name = printer.Name();
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};
    DWORD result = CPSUI_CANCEL;
    if (showSheet && pages) showSheet(nullptr, pages, reinterpret_cast<LPARAM>(&header), &result);
}

// The thread starts in the initialiser list, so watcher_ has to stay the last member: Watch uses
// all the others.
Watchdog::Watchdog(std::function<std::string()> report, std::chrono::seconds patience)
    : report_(std::move(report)), patience_(patience), watcher_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    fed_.notify_all();
    watcher_.join();
}

void Watchdog::Feed(std::string step) {
    const std::scoped_lock lock(mutex_);
    step_ = std::move(step);
    since_ = std::chrono::steady_clock::now();
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        // Feed does not wake this wait. With a patience of 40 s and feeds at 0 and 30 s, it times
        // out at 40, sees that the deadline is now 70, and waits again.
        if (fed_.wait_until(lock, since_ + patience_) == std::cv_status::no_timeout ||
            std::chrono::steady_clock::now() < since_ + patience_) {
            continue;
        }
        const std::string step = step_;
        lock.unlock();
        std::printf("Stuck for %lld s at: %s%s\n", static_cast<long long>(patience_.count()), step.c_str(),
                    report_().c_str());
        std::printf("%s\n", RepeatWith(SoakSeed()).c_str());
        // TerminateProcess does not flush the C runtime's buffers, so the message could be lost
        // without this.
        std::fflush(stdout);
        // The stuck thread holds the windows and may hold the loader, so the process cannot end in order.
        TerminateProcess(GetCurrentProcess(), kStuckExitCode);
    }
}

std::string RepeatWith(std::uint32_t seed) {
    return "to repeat: VMS_SOAK_SEED=" + std::to_string(seed) + " ./test soak";
}

}  // namespace vms::test
