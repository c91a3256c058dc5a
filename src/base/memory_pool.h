// The allocator of the driver's objects.
#pragma once

#include <cstddef>
#include <new>

#include "platform/handles.h"

namespace vms {

// Thrown when the system has no memory for another chunk.
class PoolExhausted : public std::bad_alloc {
public:
    explicit PoolExhausted(DWORD error) : error_(error) {}
    DWORD Error() const { return error_; }

private:
    DWORD error_;
};

struct PoolChunk;

// Hands out blocks from chunks of virtual memory by advancing an offset. Each chunk lies between two guard pages.
// Freed space is never reused; a chunk goes back to the system with its last block. Any thread may call.
class MemoryPool : Immovable {
public:
    MemoryPool();
    ~MemoryPool();

    // A zeroed block aligned to 8 bytes; null for a size of 0. Throws PoolExhausted.
    void* PoolAlloc(size_t size);

    // Ignores a pointer that is not the pool's.
    void PoolFree(void* block);

    // Gives back the chunks that hold no live block, or with `all` every chunk, whatever still lives in it.
    void PoolReleaseChunks(bool all);

    size_t CountChunks() const;

private:
    mutable CRITICAL_SECTION lock_;
    PoolChunk* newest_ = nullptr;
};

// The process-wide pool. It is made before, and destroyed after, every other static object of the module.
MemoryPool& GlobalPool();

// The base of classes whose objects live in the pool.
class PoolObject {
public:
    static void* operator new(size_t size) { return GlobalPool().PoolAlloc(size); }
    static void operator delete(void* block) { GlobalPool().PoolFree(block); }

    // The pool cannot align beyond 8 bytes.
    static void* operator new(size_t, std::align_val_t) = delete;
};

}  // namespace vms
