#pragma once

#include "base/critical_section.h"
#include "platform/windows.h"

namespace vms {

class EntryCall;

/// The spooler upgrades the printers of a driver on several threads. Set up at process attach.
CriticalSection& UpgradeLock();

/// The work of DrvUpgradePrinter.
bool UpgradePrinter(EntryCall& call, DWORD level, BYTE* information);

}  // namespace vms
