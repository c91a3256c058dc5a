// An extension module that makes two copies the default, and never lets a job have more than its limit. It also
// reads its printer's description as a module built apart from the driver does, by the places of the fields.

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/extension/extension_table.h"
#include "core/extension/hook_service_table.h"
#include "sim/extension/copies_area.h"
#include "sim/extension/device_view.h"

namespace vms {
namespace {

constexpr short kDefaultCopies = 2;

// The description's answers that the view reads, with the byte offsets of its fields behind them.
constexpr uint32_t kPageLanguage = 0x1010021;  // u32 family, u32 number, then the name
constexpr std::size_t kPdlName = 8;
constexpr uint32_t kDefaultFont = 0x20100A2;  // the name, a u16, a second text of 64 units, the u16 id
constexpr std::size_t kDefaultFontId = 258;
constexpr uint32_t kFinishing = 0x20100F2;  // eleven u32 switches, then the u16 collation method
constexpr std::size_t kCollateMethod = 44;
constexpr uint32_t kPaperCount = 0x2000112;
constexpr uint32_t kPapers = 0x2010113;
constexpr std::size_t kPaperRow = 288;
constexpr std::size_t kPaperSize = 156;  // width and length, u32 each
constexpr uint32_t kBins = 0x2010133;
constexpr std::size_t kBinPaperCount = 130;
constexpr std::size_t kBinPaperIds = 136;  // the address of u16 ids, ended by 0xFFFF
constexpr uint32_t kJobModes = 0x20101C2;  // five u32 switches

template <typename Value>
void ReadAt(uint64_t address, std::size_t offset, Value& value) {
    std::memcpy(&value, reinterpret_cast<const std::byte*>(address) + offset, sizeof value);
}

BOOL WINAPI GetDriverInfo(HookServiceTable*, DriverInfoBlock* info) {
    info->coreFlags.Set(CoreFlag::TurnLandscapeForms);
    info->modelPartSize = sizeof(CopiesArea);
    return TRUE;
}

BOOL WINAPI InitDevmode(HookServiceTable* services, DEVMODEW* devmode) {
    devmode->dmCopies = kDefaultCopies;
    return NoteAskedCopies(services, devmode, 0);
}

BOOL WINAPI MergeDevmode(HookServiceTable* services, const DEVMODEW*, DEVMODEW* destination, uint32_t) {
    const HANDLE printer = services->getHandle(services, HookHandle::Printer);
    DWORD limit = 0;
    DWORD size = 0;
    if (services->getPrinterData(services, printer, L"CopyLimit", nullptr, &limit, sizeof limit, &size) ==
        ERROR_SUCCESS) {
        NoteAskedCopies(services, destination, limit);
        destination->dmCopies = static_cast<short>(std::min<DWORD>(destination->dmCopies, limit));
    }
    return TRUE;
}

BOOL ReadDevice(HookServiceTable* services, sim::ExtensionDeviceView* view) {
    const auto attribute = [&](uint32_t id) { return services->getDeviceAttribute(services, id); };
    const uint64_t pdl = attribute(kPageLanguage);
    const uint64_t font = attribute(kDefaultFont);
    const uint64_t finishing = attribute(kFinishing);
    const uint64_t modes = attribute(kJobModes);
    if (!pdl || !font || !finishing || !modes) return FALSE;
    ReadAt(pdl, 0, view->pageLanguageFamily);
    ReadAt(pdl, sizeof(uint32_t), view->pageLanguageNumber);
    ReadAt(pdl, kPdlName, view->pageLanguageName);
    ReadAt(font, 0, view->defaultFontName);
    ReadAt(font, kDefaultFontId, view->defaultFontId);
    ReadAt(finishing, 0, view->finishingSwitches);
    ReadAt(finishing, kCollateMethod, view->collateMethod);
    ReadAt(modes, 0, view->jobModes);

    view->paperCount = static_cast<uint16_t>(attribute(kPaperCount));
    if (const uint64_t papers = attribute(kPapers)) {
        ReadAt(papers, 0, view->firstPaperId);
        ReadAt(papers, kPaperSize, view->firstPaperSize);
        ReadAt(papers, kPaperRow * view->paperCount, view->endPaperId);
    }
    if (const uint64_t bins = attribute(kBins)) {
        uint64_t ids = 0;
        ReadAt(bins, kBinPaperCount, view->firstBinPaperCount);
        ReadAt(bins, kBinPaperIds, ids);
        if (ids) ReadAt(ids, sizeof(uint16_t) * view->firstBinPaperCount, view->firstBinEndMark);
    }
    return TRUE;
}

}  // namespace

extern "C" BOOL WINAPI ExtReadDevice(HookServiceTable* services, sim::ExtensionDeviceView* view) {
    return ReadDevice(services, view);
}

extern "C" BOOL WINAPI ExtGetFunctions(ExtensionTable* table) {
    table->getDriverInfo = GetDriverInfo;
    table->initDevmode = InitDevmode;
    table->mergeDevmode = MergeDevmode;
    table->importDevmode = ImportCopiesArea;
    table->exportDevmode = ExportCopiesArea;
    return TRUE;
}

}  // namespace vms
