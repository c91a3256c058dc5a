#pragma once

#include <cstddef>

namespace vms {

// Whether `size` bytes at `address` can be read. A printer handle need not be a pointer at all.
bool IsReadableMemory(const void* address, size_t size);

// Gives back what the C++ runtime linked into this module keeps for the whole life of the process: its reserve for
// throwing when memory runs out. A library that is loaded and unloaded again and again must call it as it unloads,
// after the last exception; the runtime then throws without the reserve.
void ReleaseRuntimeReserve();

}  // namespace vms
