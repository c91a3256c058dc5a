#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace vms {

/// A few values held inside a constant table row. Giving more than the capacity fails to compile.
template <class Value, size_t Capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<Value> values) {
        for (const Value& value : values) push_back(value);
    }

    constexpr void push_back(const Value& value) { values_.at(size_++) = value; }

    constexpr const Value* begin() const { return values_.data(); }
    constexpr const Value* end() const { return values_.data() + size_; }
    constexpr const Value* data() const { return values_.data(); }
    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Value& operator[](size_t index) const { return values_[index]; }

private:
    std::array<Value, Capacity> values_{};
    unsigned size_ = 0;
};

}  // namespace vms
