#pragma once

#include <cstring>
#include <optional>

#include "base/bytes.h"

namespace vms {

// Reads bytes that came from outside, never past their end. The first read that does not fit fails the reader for
// good: it and all later reads give zeroes, so a parser can read a whole record and ask Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }

    size_t Position() const { return position_; }
    size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
    bool AtEnd() const { return Remaining() == 0; }

    bool Seek(size_t position) {
        ok_ = ok_ && position <= bytes_.size();
        if (ok_) position_ = position;
        return ok_;
    }

    bool Skip(size_t count) {
        ReadBytes(count);
        return ok_;
    }

    // The next `count` bytes, still in the reader's buffer; empty on failure.
    ByteView ReadBytes(size_t count) {
        ok_ = ok_ && count <= Remaining();
        if (!ok_) return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    // Fills `destination`, or leaves it alone and fails.
    bool ReadInto(ByteSpan destination) {
        const ByteView source = ReadBytes(destination.size());
        if (!source.empty()) std::memcpy(destination.data(), source.data(), source.size());
        return ok_;
    }

    // A little-endian number or a stored layout, at any alignment.
    template <Plain T>
    bool Read(T& value) {
        // A copy of a known size, which the compiler makes a move of a register.
        const ByteView source = ReadBytes(sizeof value);
        if (ok_) std::memcpy(&value, source.data(), sizeof value);
        return ok_;
    }

    template <Plain T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    template <std::unsigned_integral T>
    T ReadBigEndian() {
        T value = 0;
        for (uint8_t byte : ReadBytes(sizeof(T))) value = static_cast<T>(value << 8 | byte);
        return value;
    }

private:
    ByteView bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

// The value at an offset, when it lies wholly within the bytes.
template <Plain T>
std::optional<T> ReadAt(ByteView bytes, size_t offset) {
    ByteReader reader(bytes);
    T value{};
    if (!reader.Seek(offset) || !reader.Read(value)) return std::nullopt;
    return value;
}

}  // namespace vms
