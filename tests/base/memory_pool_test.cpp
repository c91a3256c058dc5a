#include "base/memory_pool.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/critical_section.h"
#include "base/private_heap.h"
#include "platform/memory.h"
#include "support/import_hook.h"

namespace vms {
namespace {

constexpr size_t kRoomInOneChunk = 57272;

TEST(MemoryPool, BlocksAreZeroedAlignedAndNeverReused) {
    MemoryPool pool;
    EXPECT_EQ(pool.PoolAlloc(0), nullptr);
    EXPECT_EQ(pool.CountChunks(), 0u);

    auto* kept = static_cast<uint8_t*>(pool.PoolAlloc(1));
    auto* freed = static_cast<uint8_t*>(pool.PoolAlloc(9));
    std::memset(freed, 0xFF, 9);
    pool.PoolFree(freed);
    auto* next = static_cast<uint64_t*>(pool.PoolAlloc(8));

    EXPECT_EQ(reinterpret_cast<uintptr_t>(kept) % 8, 0u);
    EXPECT_EQ(freed, kept + 8);
    EXPECT_EQ(static_cast<void*>(next), freed + 16);
    EXPECT_EQ(*next, 0u);
}

TEST(MemoryPool, AChunkLiesBetweenGuardPagesAndGoesWithItsLastBlock) {
    MemoryPool pool;
    auto* full = static_cast<uint8_t*>(pool.PoolAlloc(kRoomInOneChunk));
    EXPECT_TRUE(IsReadableMemory(full, kRoomInOneChunk));
    EXPECT_FALSE(IsReadableMemory(full, kRoomInOneChunk + 1));
    EXPECT_FALSE(IsReadableMemory(full - 73, 1));

    void* large = pool.PoolAlloc(kRoomInOneChunk + 1);
    void* small = pool.PoolAlloc(8);  // fits behind the large one
    int foreign = 0;
    pool.PoolFree(&foreign);
    pool.PoolFree(large);
    EXPECT_EQ(pool.CountChunks(), 2u);

    pool.PoolFree(full);
    EXPECT_FALSE(IsReadableMemory(full, 1));
    pool.PoolFree(small);
    EXPECT_EQ(pool.CountChunks(), 0u);
}

TEST(MemoryPool, ReleasingChunksKeepsThoseInUseUnlessAllAreToGo) {
    MemoryPool pool;
    auto* small = static_cast<uint8_t*>(pool.PoolAlloc(8));
    auto* large = static_cast<uint8_t*>(pool.PoolAlloc(kRoomInOneChunk + 1));
    pool.PoolReleaseChunks(false);
    EXPECT_EQ(pool.CountChunks(), 2u);
    EXPECT_TRUE(IsReadableMemory(small, 8) && IsReadableMemory(large, kRoomInOneChunk + 1));

    pool.PoolReleaseChunks(true);
    EXPECT_EQ(pool.CountChunks(), 0u);
    EXPECT_FALSE(IsReadableMemory(small, 1) || IsReadableMemory(large, 1));
    pool.PoolFree(small);  // no longer the pool's
    EXPECT_NE(pool.PoolAlloc(1), nullptr);
}

TEST(MemoryPool, ExhaustionThrowsAndLeavesThePoolUsableByOtherThreads) {
    MemoryPool pool;
    for (size_t size : {SIZE_MAX, SIZE_MAX - 70000, size_t{1} << 60}) {
        try {
            pool.PoolAlloc(size);
            ADD_FAILURE() << size;
        } catch (const PoolExhausted& exhausted) {
            EXPECT_NE(exhausted.Error(), 0u);
        }
    }
    std::thread([&] { pool.PoolFree(pool.PoolAlloc(8)); }).join();
    EXPECT_EQ(pool.CountChunks(), 0u);
}

TEST(MemoryPool, ThreadsShareItAndLeaveNoChunk) {
    MemoryPool pool;
    const auto work = [&](uint8_t mark) {
        for (int round = 0; round < 50; ++round) {
            std::vector<ByteSpan> blocks;
            for (size_t size = 1; size < 3000; size += 29) {
                blocks.push_back(WritableBytesAt(pool.PoolAlloc(size), size));
                std::memset(blocks.back().data(), mark, size);
            }
            for (ByteSpan block : blocks) {
                ASSERT_TRUE(block.front() == mark && block.back() == mark);
                pool.PoolFree(block.data());
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (uint8_t mark = 1; mark <= 8; ++mark) threads.emplace_back(work, mark);
    }
    EXPECT_EQ(pool.CountChunks(), 0u);
}

TEST(MemoryPool, PoolObjectsComeFromTheGlobalPool) {
    struct Large : PoolObject {
        uint8_t bytes[200000] = {};
    };
    const size_t before = GlobalPool().CountChunks();
    auto object = std::make_unique<Large>();
    EXPECT_EQ(GlobalPool().CountChunks(), before + 1);
    object.reset();
    EXPECT_EQ(GlobalPool().CountChunks(), before);
}

TEST(PrivateHeap, ABufferIsZeroedOrEmpty) {
    const HeapBuffer buffer(8);
    EXPECT_EQ(*buffer.As<uint64_t>(), 0u);
    EXPECT_EQ(buffer.As<RECT>(), nullptr);
    EXPECT_TRUE(HeapValidate(PrivateHeap(), 0, buffer.Data()));
    EXPECT_TRUE(HeapBuffer(size_t{1} << 60).Span().empty());
}

TEST(CriticalSection, ReportsOutOfMemory) {
    CriticalSection section;
    HRESULT result = S_OK;
    {
        const test::ImportHook noMemory(
            nullptr, "InitializeCriticalSection",
            +[](CRITICAL_SECTION*) { RaiseException(STATUS_NO_MEMORY, 0, 0, nullptr); });
        result = section.Init();
    }
    EXPECT_EQ(result, E_OUTOFMEMORY);
    EXPECT_FALSE(section.IsInitialized());
    EXPECT_EQ(section.Init(), S_OK);
}

TEST(CriticalSection, PassesOnAnyOtherException) {
    constexpr DWORD kOtherFault = 0xE0564D53;
    CRITICAL_SECTION section;
    DWORD caught = 0;
    const test::ImportHook fault(
        nullptr, "InitializeCriticalSection", +[](CRITICAL_SECTION*) { RaiseException(kOtherFault, 0, 0, nullptr); });
    __try {
        InitCriticalSectionSafe(section);
    } __except (caught = GetExceptionCode(), EXCEPTION_EXECUTE_HANDLER) {
    }
    EXPECT_EQ(caught, kOtherFault);
}

}  // namespace
}  // namespace vms
