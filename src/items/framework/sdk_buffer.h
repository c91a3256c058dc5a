#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace vms {

/// Another program's buffer for a request. It may be null or unaligned, and is as large as the size query said.
class SdkBuffer {
public:
    constexpr SdkBuffer(void* data = nullptr) : data_(static_cast<std::byte*>(data)) {}

    constexpr explicit operator bool() const { return data_ != nullptr; }
    constexpr void* Data() const { return data_; }

    /// Element `index` of an array of `Value`.
    template <class Value>
    Value Read(size_t index = 0) const {
        Value value;
        std::memcpy(&value, data_ + index * sizeof value, sizeof value);
        return value;
    }

    /// The type is always spelled out, since it fixes how many of the caller's bytes change.
    template <class Value>
    void Write(const std::type_identity_t<Value>& value, size_t index = 0) const {
        std::memcpy(data_ + index * sizeof value, &value, sizeof value);
    }

private:
    std::byte* data_;
};

}  // namespace vms
