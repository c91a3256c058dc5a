#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <type_traits>

namespace vms::rules {

/// A bump allocator that is released as a whole. Nothing in it is freed singly, so nothing in it can dangle.
class ZULArena {
public:
    void* Allocate(size_t bytes, size_t alignment) {
        used_ += bytes;
        return memory_.allocate(bytes, alignment);
    }

    template <typename T>
    std::span<T> NewArray(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        if (count == 0) return {};
        T* items = static_cast<T*>(Allocate(sizeof(T[1]) * count, alignof(T)));
        std::uninitialized_value_construct_n(items, count);
        return {items, count};
    }

    template <typename T>
    T& New() {
        return NewArray<T>(1).front();
    }

    /// For containers that only grow.
    std::pmr::memory_resource* Resource() { return &memory_; }

    size_t Used() const { return used_; }

    void Release() {
        memory_.release();
        used_ = 0;
    }

private:
    static constexpr size_t kFirstBlockSize = 0x2000;

    std::pmr::monotonic_buffer_resource memory_{kFirstBlockSize, std::pmr::new_delete_resource()};
    size_t used_ = 0;
};

}  // namespace vms::rules
