// An extension module that makes two copies the default, and never lets a job have more than its limit.

#include <algorithm>

#include "core/extension/extension_table.h"
#include "core/extension/hook_service_table.h"
#include "sim/extension/copies_area.h"

namespace vms {
namespace {

constexpr short kDefaultCopies = 2;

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

}  // namespace

extern "C" BOOL WINAPI ExtGetFunctions(ExtensionTable* table) {
    table->getDriverInfo = GetDriverInfo;
    table->initDevmode = InitDevmode;
    table->mergeDevmode = MergeDevmode;
    table->importDevmode = ImportCopiesArea;
    table->exportDevmode = ExportCopiesArea;
    return TRUE;
}

}  // namespace vms
