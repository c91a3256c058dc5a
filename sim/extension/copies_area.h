#pragma once

// The module's area of the DEVMODE: how many copies the job asked for, and the printer's limit that cut them.

#include <cstdint>

#include "core/extension/hook_service_table.h"

namespace vms {

struct CopiesArea {
    std::uint32_t askedCopies;
    std::uint32_t limit;  ///< 0 while none was applied
};

/// Gives the DEVMODE the area, if it has none yet, and notes its copies.
BOOL NoteAskedCopies(HookServiceTable* services, DEVMODEW* devmode, DWORD limit);

/// The module's section of a packed DEVMODE: both numbers as stream fields, and the end mark of a record.
uint32_t WINAPI ExportCopiesArea(HookServiceTable* services, void* writer, const DEVMODEW* source);
uint32_t WINAPI ImportCopiesArea(HookServiceTable* services, DEVMODEW* destination, void* reader);

}  // namespace vms
