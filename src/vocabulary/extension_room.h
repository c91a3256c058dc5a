#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace vms {

/// The room behind a DEVMODE's model part, owned out of line: bytes with the members of a vector that the DEVMODE code
/// uses. Its address is kept in 4-byte pieces, so that a FullDevmode has a DEVMODE's alignment and a DEVMODE that an
/// extension module keeps on any 4-byte boundary may be read as one.
class ExtensionRoom {
public:
    ExtensionRoom() = default;
    ExtensionRoom(const ExtensionRoom& other) { assign(other.begin(), other.end()); }
    ExtensionRoom(ExtensionRoom&& other) noexcept { Swap(other); }
    ExtensionRoom& operator=(const ExtensionRoom& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    ExtensionRoom& operator=(ExtensionRoom&& other) noexcept {
        if (this != &other) {
            clear();
            Swap(other);
        }
        return *this;
    }
    ~ExtensionRoom() { delete[] Address(); }

    std::uint8_t* data() { return Address(); }
    const std::uint8_t* data() const { return Address(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t* begin() { return data(); }
    std::uint8_t* end() { return data() + size_; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size_; }
    std::uint8_t& operator[](std::size_t index) { return data()[index]; }
    std::uint8_t operator[](std::size_t index) const { return data()[index]; }

    /// Keeps the bytes that the new size still holds; added ones are 0.
    void resize(std::size_t size) {
        if (size == size_) return;
        std::uint8_t* bytes = size != 0 ? new std::uint8_t[size]() : nullptr;
        std::copy_n(begin(), std::min<std::size_t>(size, size_), bytes);
        Replace(bytes, size);
    }
    void clear() { Replace(nullptr, 0); }
    /// Copies in place when the size stays, which allocates nothing.
    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        const auto size = static_cast<std::size_t>(std::distance(first, last));
        if (size == size_) {
            std::copy(first, last, begin());
            return;
        }
        std::uint8_t* bytes = size != 0 ? new std::uint8_t[size] : nullptr;
        std::copy(first, last, bytes);
        Replace(bytes, size);
    }

    friend bool operator==(const ExtensionRoom& a, const ExtensionRoom& b) { return std::ranges::equal(a, b); }

private:
    std::uint8_t* Address() const {
        std::uint8_t* bytes = nullptr;
        std::memcpy(&bytes, address_, sizeof bytes);
        return bytes;
    }
    void Replace(std::uint8_t* bytes, std::size_t size) {
        delete[] Address();
        std::memcpy(address_, &bytes, sizeof bytes);
        size_ = static_cast<std::uint32_t>(size);
    }
    void Swap(ExtensionRoom& other) noexcept {
        std::swap(address_, other.address_);
        std::swap(size_, other.size_);
    }

    std::uint32_t address_[sizeof(std::uint8_t*) / sizeof(std::uint32_t)] = {};
    std::uint32_t size_ = 0;
};

static_assert(alignof(ExtensionRoom) == alignof(std::uint32_t));

}  // namespace vms
