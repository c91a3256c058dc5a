// Opening and closing the sheets, and loading and unloading the library, again and again: nothing may pile up.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/driver_interface.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "soak/soak.h"
#include "support/preview/canvas.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "tools/install/printer_installer.h"

namespace vms::test {
namespace {

// What the process holds. The driver's pool lives on a heap of its own, and its other memory comes from the C runtime's
// heap; the process heap is mostly Wine's.
// The type of each GDI object by its handle value, or 0, kept out of the heaps that are counted.
constexpr UINT_PTR kGdiHandleEnd = 0x10000;
using GdiTypes = std::array<uint8_t, kGdiHandleEnd>;

struct Holdings {
    SIZE_T heapBytes = 0;  // in use, in every heap but the process heap
    SIZE_T processHeapBytes = 0;
    size_t heaps = 0;
    DWORD handles = 0;
    int gdiObjects = 0;
    GdiTypes gdiTypes{};  // for a report
    int dcsInUse = 0;     // window, screen and printer DCs that are taken, and not kept by Wine
    int windows = 0;
};

SIZE_T BytesInUse(HANDLE heap) {
    SIZE_T total = 0;
    if (!HeapLock(heap)) return 0;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heap);
    return total;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

BOOL CALLBACK CountOwnWindows(HWND window, LPARAM count) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() ? CountWindow(window, count) : TRUE;
}

// Wine makes and drops regions as windows that have just closed finish painting, so the least of a few counts is taken.
int SettledGdiObjects() {
    constexpr int kCounts = 3;
    constexpr DWORD kPause = 50;  // milliseconds
    int least = CountGdiObjects();
    for (int count = 1; count < kCounts; ++count) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(kPause);
        least = std::min(least, CountGdiObjects());
    }
    return least;
}

GdiTypes GdiObjectTypes() {
    GdiTypes types{};
    for (UINT_PTR value = 1; value < kGdiHandleEnd; ++value)
        types[value] = static_cast<uint8_t>(GetObjectType(reinterpret_cast<HGDIOBJ>(value)));
    return types;
}

int CountObjectsOfType(DWORD type) {
    return static_cast<int>(std::ranges::count(GdiObjectTypes(), type));
}

constexpr const char* GdiTypeName(DWORD type) {
    switch (type) {
        case OBJ_PEN: return "pens";
        case OBJ_BRUSH: return "brushes";
        case OBJ_DC: return "DCs";
        case OBJ_PAL: return "palettes";
        case OBJ_FONT: return "fonts";
        case OBJ_BITMAP: return "bitmaps";
        case OBJ_REGION: return "regions";
        case OBJ_MEMDC: return "memory DCs";
        default: return "others";
    }
}

// How many objects of each type there are, and which fonts, brushes and bitmaps are new since the other count.
std::string DescribeGdiObjects(const GdiTypes& types, const GdiTypes* since = nullptr) {
    std::map<DWORD, int> counts;
    std::string added;
    for (UINT_PTR value = 1; value < kGdiHandleEnd; ++value) {
        const DWORD type = types[value];
        if (!type) continue;
        ++counts[type];
        if (!since || (*since)[value] == type) continue;
        const auto object = reinterpret_cast<HGDIOBJ>(value);
        if (LOGFONTW font{}; type == OBJ_FONT && GetObjectW(object, sizeof font, &font)) {
            const std::wstring face = font.lfFaceName;
            added += " font '" + std::string(face.begin(), face.end()) + "' " + std::to_string(font.lfHeight);
        } else if (LOGBRUSH brush{}; type == OBJ_BRUSH && GetObjectW(object, sizeof brush, &brush)) {
            added += " brush of style " + std::to_string(brush.lbStyle) + ", colour " + std::to_string(brush.lbColor);
        } else if (DIBSECTION bitmap{}; type == OBJ_BITMAP && GetObjectW(object, sizeof bitmap, &bitmap)) {
            added += " bitmap " + std::to_string(bitmap.dsBm.bmWidth) + " x " + std::to_string(bitmap.dsBm.bmHeight) +
                     " of " + std::to_string(bitmap.dsBm.bmBitsPixel) + " bits" +
                     (bitmap.dsBm.bmBits ? " (a section)" : "");
        }
    }
    std::string text;
    for (const auto [type, count] : counts) text += " " + std::string(GdiTypeName(type)) + " " + std::to_string(count);
    return added.empty() ? text : text + "; new:" + added;
}

// Wine keeps each DC that a window has released, and a region with it, for that window for as long as the window is
// there, and hands it to another window only when it keeps as many as it will. So its DCs grow with the number of
// windows that painted while they were open at the same time, up to that ceiling, and that number changes with the
// load: on a busy machine more controls paint before a sheet closes. Filling the cache before the first count leaves
// it nothing to grow by. A full cache would hand a DC that is never released one that it keeps, so those are counted
// apart: a DC that Wine keeps answers no question until it is handed out again.
void FillWindowDcCache() {
    // Once there are more windows that took a DC than there are DCs, one of them was handed over.
    constexpr size_t kWindowsAtATime = 32, kMostWindows = 1024;
    std::vector<UniqueWindow> windows;
    while (windows.size() <= static_cast<size_t>(CountObjectsOfType(OBJ_DC)) && windows.size() < kMostWindows) {
        for (size_t made = 0; made < kWindowsAtATime; ++made) {
            windows.emplace_back(
                CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
            const WindowDc dc(windows.back().Get());
        }
    }
}

int CountDcsInUse() {
    int count = 0;
    for (UINT_PTR value = 1; value < kGdiHandleEnd; ++value) {
        const auto object = reinterpret_cast<HDC>(value);
        count += GetObjectType(object) == OBJ_DC && GetMapMode(object) != 0;
    }
    return count;
}

// Kernel handles are multiples of four, and Wine's stay below 64 K.
DWORD CountHandles() {
    constexpr UINT_PTR kHandleStep = 4, kHandleEnd = 0x10000;
    DWORD count = 0;
    for (UINT_PTR value = kHandleStep; value < kHandleEnd; value += kHandleStep) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

Holdings Count() {
    Holdings now;
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    now.heaps = heaps.size();
    for (const HANDLE heap : heaps)
        (heap == GetProcessHeap() ? now.processHeapBytes : now.heapBytes) += BytesInUse(heap);

    // Wine's GetProcessHandleCount and GetGuiResources answer 0, so handles, objects and windows are counted one by
    // one.
    now.handles = CountHandles();
    now.gdiObjects = SettledGdiObjects();
    now.gdiTypes = GdiObjectTypes();
    now.dcsInUse = CountDcsInUse();
    EnumWindows(CountOwnWindows, reinterpret_cast<LPARAM>(&now.windows));
    return now;
}

// What may grow over a run without a leak of ours: Wine's own lists and caches (atoms, message queues, cached fonts,
// the heaps' bookkeeping) settle after the warm-up to within a few kilobytes. A leak of one small block in each opening
// or load goes past it: 200 openings of 64 bytes are 12.5 KB.
constexpr SIZE_T kHeapSlack = 8 * 1024;
// Wine also keeps an entry of 24 bytes in the process heap for each icon that is loaded from a library after the
// library was unloaded and loaded again. The sheets load a few icons from the language library, which goes with the
// driver, so 200 openings leave some 40 KB there. Windows has no such entries.
constexpr SIZE_T kProcessHeapSlack = 64 * 1024;
constexpr DWORD kHandleSlack = 4;
constexpr int kGdiSlack = 2;
void ExpectNoMoreThan(const Holdings& before, Holdings after, const char* doing) {
    // On a busy machine Wine may take longer to drop the objects of windows that have just closed; a leak stays.
    constexpr int kLongestSettleMs = 3000, kSettleStepMs = 100;
    for (int waited = 0; waited < kLongestSettleMs && after.gdiObjects > before.gdiObjects + kGdiSlack;
         waited += kSettleStepMs) {
        Sleep(kSettleStepMs);
        after.gdiObjects = SettledGdiObjects();
        after.gdiTypes = GdiObjectTypes();
    }
    std::printf(
        "%s: heap bytes %zu to %zu in %zu to %zu heaps, process heap %zu to %zu, handles %lu to %lu, "
        "GDI objects %d to %d, DCs in use %d to %d, windows %d to %d\n",
        doing, static_cast<size_t>(before.heapBytes), static_cast<size_t>(after.heapBytes), before.heaps, after.heaps,
        static_cast<size_t>(before.processHeapBytes), static_cast<size_t>(after.processHeapBytes), before.handles,
        after.handles, before.gdiObjects, after.gdiObjects, before.dcsInUse, after.dcsInUse, before.windows,
        after.windows);
    EXPECT_LE(after.heapBytes, before.heapBytes + kHeapSlack) << doing;
    EXPECT_LE(after.processHeapBytes, before.processHeapBytes + kProcessHeapSlack) << doing;
    EXPECT_LE(after.heaps, before.heaps) << doing;
    EXPECT_LE(after.handles, before.handles + kHandleSlack) << doing;
    EXPECT_LE(after.gdiObjects, before.gdiObjects + kGdiSlack)
        << doing << "; objects of each type before:" << DescribeGdiObjects(before.gdiTypes)
        << ", after:" << DescribeGdiObjects(after.gdiTypes, &before.gdiTypes);
    EXPECT_LE(after.dcsInUse, before.dcsInUse) << doing;
    EXPECT_LE(after.windows, before.windows) << doing;
}

// Wine makes the theme's images for a kind of control, and the brush of a system colour, the first time that one is
// painted, and keeps them for the process. On a busy machine a sheet is often cancelled before its controls have
// painted, so which opening paints a kind first, and makes them, is a matter of chance. The warm-up therefore paints
// each sheet whole before it cancels it.
enum class Painting { AsItComes, Whole };

class Leaks : public testing::Test {
protected:
    void OpenAndCancelPreferences(Painting painting = Painting::AsItComes) {
        Bytes devmode = DefaultDevmode(printer);
        desktop::Drive(
            [&] {
                DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), AsDevmode(devmode),
                                    DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
            },
            [painting] { Cancel(painting); });
    }

    void OpenAndCancelProperties(Painting painting = Painting::AsItComes) {
        desktop::Drive([&] { OpenPrinterProperties(printer); }, [painting] { Cancel(painting); });
    }

    static void Cancel(Painting painting) {
        const desktop::Window sheet = desktop::TopWindow();
        if (painting == Painting::Whole) {
            desktop::Perform([&] {
                RedrawWindow(sheet.Handle(), nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
            });
        }
        sheet.Control(IDCANCEL).Click();
    }

    PrivateUserRegistry userRegistry;
    TestPrinter printer{SamplePrinter::Colour, ThroughTheSpooler()};
    std::wstring name = printer.Name();
};

TEST_F(Leaks, OpeningAndClosingTheSheetsLeavesNothingBehind) {
    constexpr int kWarmUp = 3;
    for (int round = 0; round < kWarmUp; ++round) {
        OpenAndCancelPreferences(Painting::Whole);
        OpenAndCancelProperties(Painting::Whole);
    }
    FillWindowDcCache();
    const Holdings before = Count();
    const int openings = SoakCount(200, 10);
    for (int round = 0; round < openings / 2; ++round) {
        OpenAndCancelPreferences();
        OpenAndCancelProperties();
    }
    ExpectNoMoreThan(before, Count(), "opening the sheets");
}

TEST_F(Leaks, LoadingAndUnloadingTheLibraryLeavesNothingBehind) {
    const std::wstring path = JoinPath(BuildFolder(), L"VMS30MUI.DLL");
    const auto loadAndAsk = [&] {
        const UniqueModule driver = LoadDriver();
        const auto capabilities = GetExport<decltype(DrvDeviceCapabilities)>(driver.Get(), "DrvDeviceCapabilities");
        ASSERT_TRUE(capabilities);
        std::vector<wchar_t> names(64 * 200);
        EXPECT_GT(capabilities(printer.Handle(), name.data(), DC_PAPERNAMES, names.data(), nullptr), 10U);
    };
    loadAndAsk();
    ASSERT_EQ(GetModuleHandleW(path.c_str()), nullptr) << "something else keeps the library loaded";
    const Holdings before = Count();
    const int loads = SoakCount(50, 5);
    for (int load = 0; load < loads; ++load) loadAndAsk();
    ExpectNoMoreThan(before, Count(), "loading the library");
}

}  // namespace
}  // namespace vms::test
