#pragma once

#include "platform/windows.h"

namespace vms {

class CoreInstance;

/// The core's answer to a DC_ index: a value, or the length of a list. With `output` the list is written too; by
/// Windows' convention the caller has asked for its length first. GDI_ERROR for an unknown index, and when the printer
/// lacks what the answer needs.
DWORD DefaultDeviceCapabilities(CoreInstance& core, WORD capability, void* output);

}  // namespace vms
