#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace vms {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

// A number or a stored layout, whose bytes are all there is to it.
template <typename T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

inline ByteView BytesAt(const void* data, size_t size) {
    return {static_cast<const uint8_t*>(data), size};
}

inline ByteSpan WritableBytesAt(void* data, size_t size) {
    return {static_cast<uint8_t*>(data), size};
}

template <Plain T>
ByteView BytesOf(const T& value) {
    return BytesAt(&value, sizeof value);
}

template <Plain T>
ByteSpan WritableBytesOf(T& value) {
    return WritableBytesAt(&value, sizeof value);
}

// The bytes of the elements of a vector, span or string.
template <typename Range>
ByteView BytesOfElements(const Range& range) {
    return BytesAt(std::data(range), std::size(range) * sizeof *std::data(range));
}

}  // namespace vms
