#include "base/memory_pool.h"

#include <cstdint>

namespace vms {

// The header at the start of a chunk's committed area; the blocks follow it.
struct PoolChunk {
    PoolChunk* next = nullptr;
    size_t committedSize = 0;
    size_t nextFreeOffset = 0;
    size_t liveBlocks = 0;

    std::byte* Start() { return reinterpret_cast<std::byte*>(this); }
    size_t FreeBytes() const { return committedSize - nextFreeOffset; }
    bool Holds(const void* block) const {
        const uintptr_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(this);
        return offset > 0 && offset < committedSize;
    }
};

namespace {

constexpr size_t kBlockAlignment = 8;
constexpr size_t kHeaderSize = 72;
constexpr size_t kGuardSize = 4096;
constexpr size_t kReservationUnit = 65536;
// Beyond this the rounding of a request would wrap.
constexpr size_t kLargestBlock = SIZE_MAX / 2;

static_assert(sizeof(PoolChunk) <= kHeaderSize && kHeaderSize % kBlockAlignment == 0);

constexpr size_t RoundUp(size_t size, size_t unit) {
    return (size + unit - 1) / unit * unit;
}

PoolChunk* PoolNewChunk(size_t blockSize) {
    const size_t reserved = RoundUp(blockSize + kHeaderSize + 2 * kGuardSize, kReservationUnit);
    auto* base = static_cast<std::byte*>(VirtualAlloc(nullptr, reserved, MEM_RESERVE, PAGE_NOACCESS));
    if (!base) return nullptr;

    const size_t committed = reserved - 2 * kGuardSize;
    if (!VirtualAlloc(base + kGuardSize, committed, MEM_COMMIT, PAGE_READWRITE)) {
        const DWORD error = GetLastError();
        VirtualFree(base, 0, MEM_RELEASE);
        SetLastError(error);
        return nullptr;
    }
    return new (base + kGuardSize) PoolChunk{.committedSize = committed, .nextFreeOffset = kHeaderSize};
}

// Releases the chunk that `link` points to and closes the list over it.
void ReleaseChunk(PoolChunk*& link) {
    PoolChunk* chunk = std::exchange(link, link->next);
    VirtualFree(chunk->Start() - kGuardSize, 0, MEM_RELEASE);
}

[[gnu::init_priority(101)]] MemoryPool globalPool;

}  // namespace

MemoryPool::MemoryPool() {
    InitializeCriticalSection(&lock_);
}

MemoryPool::~MemoryPool() {
    PoolReleaseChunks(true);
    DeleteCriticalSection(&lock_);
}

void* MemoryPool::PoolAlloc(size_t size) {
    if (size == 0) return nullptr;
    if (size > kLargestBlock) throw PoolExhausted(ERROR_NOT_ENOUGH_MEMORY);
    size = RoundUp(size, kBlockAlignment);

    ScopedLock lock(lock_);
    PoolChunk* chunk = newest_;
    while (chunk && chunk->FreeBytes() < size) chunk = chunk->next;
    if (!chunk) {
        chunk = PoolNewChunk(size);
        if (!chunk) throw PoolExhausted(GetLastError());
        chunk->next = std::exchange(newest_, chunk);
    }

    void* block = chunk->Start() + chunk->nextFreeOffset;
    chunk->nextFreeOffset += size;
    ++chunk->liveBlocks;
    return block;
}

void MemoryPool::PoolFree(void* block) {
    if (!block) return;

    ScopedLock lock(lock_);
    PoolChunk** link = &newest_;
    while (*link && !(*link)->Holds(block)) link = &(*link)->next;
    if (*link && --(*link)->liveBlocks == 0) ReleaseChunk(*link);
}

void MemoryPool::PoolReleaseChunks(bool all) {
    ScopedLock lock(lock_);
    PoolChunk** link = &newest_;
    while (*link) {
        if (all || (*link)->liveBlocks == 0) {
            ReleaseChunk(*link);
        } else {
            link = &(*link)->next;
        }
    }
}

size_t MemoryPool::CountChunks() const {
    ScopedLock lock(lock_);
    size_t count = 0;
    for (const PoolChunk* chunk = newest_; chunk; chunk = chunk->next) ++count;
    return count;
}

MemoryPool& GlobalPool() {
    return globalPool;
}

}  // namespace vms
