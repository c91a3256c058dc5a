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

constexpr std::uint32_t kShortRunSeed = 1;

std::uint32_t ChooseSeed() {
    if (const char* given = std::getenv("VMS_SOAK_SEED"); given && *given) {
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    }
    if (!IsFullSoak()) return kShortRunSeed;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

bool IsFullSoak() {
    const char* full = std::getenv("VMS_SOAK_FULL");
    return full && *full == '1';
}

std::uint32_t SoakSeed() {
    static const std::uint32_t seed = [] {
        const std::uint32_t chosen = ChooseSeed();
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
    if (size <= 0 || DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), nullptr,
                                         DM_OUT_BUFFER) != IDOK) {
        devmode.clear();
    }
    return devmode;
}

void OpenPrinterProperties(const TestPrinter& printer) {
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto showSheet = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    const UniqueModule driver = LoadDriver();
    const auto pages = GetExport<decltype(DrvDevicePropertySheets)>(driver.Get(), "DrvDevicePropertySheets");
    std::wstring name = printer.Name();
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer.Handle(), .pszPrinterName = name.data()};
    DWORD result = CPSUI_CANCEL;
    if (showSheet && pages) showSheet(nullptr, pages, reinterpret_cast<LPARAM>(&header), &result);
}

std::string RepeatWith(std::uint32_t seed) {
    return "to repeat: VMS_SOAK_SEED=" + std::to_string(seed) + " ./test soak";
}

}  // namespace vms::test
