#include "platform/memory.h"

#include <cstdint>

#include "platform/windows.h"

// The C++ runtime's own, for leak checkers; declared in none of its headers.
namespace __gnu_cxx {
void __freeres() noexcept;  // NOLINT(bugprone-reserved-identifier): the runtime's name, which is reserved to it
}  // namespace __gnu_cxx

namespace vms {

void ReleaseRuntimeReserve() {
    __gnu_cxx::__freeres();
}

bool IsReadableMemory(const void* address, size_t size) {
    constexpr uintptr_t kLowestAddress = 0x10000;  // Windows never maps the first 64 KB.
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

    auto position = reinterpret_cast<uintptr_t>(address);
    if (position < kLowestAddress || size > UINTPTR_MAX - position) return false;

    const uintptr_t end = position + size;
    while (position < end) {
        MEMORY_BASIC_INFORMATION region;
        if (!VirtualQuery(reinterpret_cast<const void*>(position), &region, sizeof region)) return false;
        if (region.State != MEM_COMMIT || !(region.Protect & kReadable) || (region.Protect & PAGE_GUARD)) return false;
        position = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

}  // namespace vms
