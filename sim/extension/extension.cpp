// An extension module that makes two copies the default, and never lets a job have more than its limit.

#include <algorithm>

#include "core/extension/extension_table.h"
#include "core/extension/hook_service_table.h"

namespace vms {
namespace {

constexpr short kDefaultCopies = 2;

BOOL WINAPI GetDriverInfo(HookServiceTable*, DriverInfoBlock* info) {
    info->coreFlags.Set(CoreFlag::TurnLandscapeForms);
    return TRUE;
}

BOOL WINAPI InitDevmode(HookServiceTable*, DEVMODEW* devmode) {
    devmode->dmCopies = kDefaultCopies;
    return TRUE;
}

BOOL WINAPI MergeDevmode(HookServiceTable* services, const DEVMODEW*, DEVMODEW* destination, uint32_t) {
    const HANDLE printer = services->getHandle(services, HookHandle::Printer);
    DWORD limit = 0;
    DWORD size = 0;
    if (services->getPrinterData(services, printer, L"CopyLimit", nullptr, &limit, sizeof limit, &size) ==
        ERROR_SUCCESS) {
        destination->dmCopies = static_cast<short>(std::min<DWORD>(destination->dmCopies, limit));
    }
    return TRUE;
}

}  // namespace

extern "C" BOOL WINAPI ExtGetFunctions(ExtensionTable* table) {
    table->getDriverInfo = GetDriverInfo;
    table->initDevmode = InitDevmode;
    table->mergeDevmode = MergeDevmode;
    return TRUE;
}

}  // namespace vms
