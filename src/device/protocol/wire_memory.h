#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace vms::wire {

/// Owns whatever the pointers of a request or an answer lead to. Moving it moves nothing that it holds.
class Memory {
public:
    /// A copy with one zeroed element more, which terminates a text. Null for no items.
    template <typename T>
    T* Keep(std::span<const T> items) {
        if (items.empty()) return nullptr;
        const auto& block = blocks_.emplace_back(std::make_unique<std::byte[]>(items.size_bytes() + sizeof(T)));
        return static_cast<T*>(std::memcpy(block.get(), items.data(), items.size_bytes()));
    }

    template <typename T>
    T* KeepOne(const T& item) {
        return Keep(std::span(&item, 1));
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

}  // namespace vms::wire
