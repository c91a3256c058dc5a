#pragma once

// What an extension module and the core see of each other. A module exports ExtGetFunctions.

#include <cstdint>

#include "core/instance/driver_info.h"
#include "platform/windows.h"

namespace vms {

struct HookServiceTable;

/// The module's functions; it leaves null those that it has no use for. A DEVMODE is always the full form, and
/// `coreData` a CoreDataRecord.
struct ExtensionTable {
    /// Sees the model's block with both sizes at 0, and states what it needs itself.
    BOOL(WINAPI* getDriverInfo)(HookServiceTable*, DriverInfoBlock* info);
    BOOL(WINAPI* initDevmode)(HookServiceTable*, DEVMODEW* devmode);
    BOOL(WINAPI* mergeDevmode)(HookServiceTable*, const DEVMODEW* source, DEVMODEW* destination, uint32_t mode);
    /// Answers the size of the module's part, 0 on failure.
    uint32_t(WINAPI* importDevmode)(HookServiceTable*, DEVMODEW* destination, void* reader);
    /// Answers the tag bytes in the high half and the data bytes in the low; without a writer it only counts.
    uint32_t(WINAPI* exportDevmode)(HookServiceTable*, void* writer, const DEVMODEW* source);
    BOOL(WINAPI* initCoreData)(HookServiceTable*, void* coreData);
    BOOL(WINAPI* checkCoreData)(HookServiceTable*, const void* coreData, uint32_t form);
    BOOL(WINAPI* convertCoreData)(HookServiceTable*, void* coreData, const void* stored, uint32_t form);
    void* reserved[5];
    BOOL(WINAPI* checkDevmode)(HookServiceTable*, const DEVMODEW* devmode);
};
static_assert(sizeof(ExtensionTable) == 112);

using ExtGetFunctionsProc = BOOL WINAPI(ExtensionTable* table);

}  // namespace vms
