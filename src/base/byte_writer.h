#pragma once

#include <cstring>
#include <utility>

#include "base/bytes.h"

namespace vms {

// Overwrites the value at an offset; false, with nothing written, when it does not lie wholly within the bytes.
template <Plain T>
bool WriteAt(ByteSpan bytes, size_t offset, const T& value) {
    if (offset > bytes.size() || sizeof value > bytes.size() - offset) return false;
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return true;
}

// Builds a byte string of little-endian numbers and stored layouts.
class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }
    ByteView View() const { return bytes_; }
    Bytes Take() { return std::exchange(bytes_, {}); }

    void WriteBytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void WriteZeros(size_t count) { bytes_.resize(bytes_.size() + count); }

    template <Plain T>
    void Write(const T& value) {
        WriteBytes(BytesOf(value));
    }

    // Fills in a size or offset that was not known when its place was written.
    template <Plain T>
    bool Patch(size_t offset, const T& value) {
        return WriteAt(bytes_, offset, value);
    }

private:
    Bytes bytes_;
};

}  // namespace vms
