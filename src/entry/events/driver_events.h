#pragma once

#include "platform/windows.h"

namespace vms {

/// The work of DrvDriverEvent: registers the source of our crash reports and, when the driver is deleted, removes its
/// update files. `information` is a DRIVER_INFO record of that level. Failures are silent.
void HandleDriverEvent(DWORD event, DWORD level, const BYTE* information);

}  // namespace vms
