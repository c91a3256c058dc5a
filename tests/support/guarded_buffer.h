#pragma once

#include <algorithm>
#include <new>

#include "base/bytes.h"
#include "platform/handles.h"

namespace vms::test {

// Places bytes directly before an unreadable page, so that the first access past their end crashes.
class GuardedBuffer : Immovable {
public:
    explicit GuardedBuffer(size_t capacity) : room_((capacity / kPageSize + 1) * kPageSize) {
        start_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, room_ + kPageSize, MEM_RESERVE, PAGE_NOACCESS));
        if (!start_ || !VirtualAlloc(start_, room_, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
    }
    ~GuardedBuffer() { VirtualFree(start_, 0, MEM_RELEASE); }

    // The last `size` bytes before the guard.
    ByteSpan Last(size_t size) const { return ByteSpan(start_, room_).last(size); }

    ByteSpan Place(ByteView bytes) const {
        const ByteSpan placed = Last(bytes.size());
        std::ranges::copy(bytes, placed.begin());
        return placed;
    }

private:
    static constexpr size_t kPageSize = 4096;

    size_t room_;
    uint8_t* start_ = nullptr;
};

}  // namespace vms::test
