/*
 * Keeps one heap for the process behind a file-level handle, which allocating and freeing buffers
 * both check first.
 */
#include "base/private_heap.h"

#include <utility>

namespace vms {
namespace {

constexpr size_t kInitialSize = 0x2000;

HANDLE heap = nullptr;

}  // namespace

bool CreatePrivateHeap() {
    // A maximum size of 0 lets the heap grow beyond its first 8 KB.
    if (!heap) heap = HeapCreate(0, kInitialSize, 0);
    return heap != nullptr;
}

void DestroyPrivateHeap() {
    if (heap) HeapDestroy(std::exchange(heap, nullptr));
}

HANDLE PrivateHeap() {
    return heap;
}

HeapBuffer::HeapBuffer(size_t size)
    : data_(heap ? static_cast<uint8_t*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, size)) : nullptr), size_(size) {}

void HeapBuffer::Free::operator()(uint8_t* data) const {
    // A buffer that outlives the heap went with it.
    if (heap && data) HeapFree(heap, 0, data);
}

}  // namespace vms
