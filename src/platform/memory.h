#pragma once

#include <cstddef>

namespace vms {

// Whether `size` bytes at `address` can be read. A printer handle need not be a pointer at all.
bool IsReadableMemory(const void* address, size_t size);

}  // namespace vms
