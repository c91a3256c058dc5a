// The driver's own heap, for raw buffers. It lives from process attach to process detach.
#pragma once

#include <memory>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

bool CreatePrivateHeap();
void DestroyPrivateHeap();

// Null while there is none.
HANDLE PrivateHeap();

// A zeroed buffer on the private heap, aligned for any record. It is empty when the memory could not be had.
class HeapBuffer {
public:
    HeapBuffer() = default;
    explicit HeapBuffer(size_t size);

    explicit operator bool() const { return data_ != nullptr; }
    uint8_t* Data() const { return data_.get(); }
    size_t Size() const { return data_ ? size_ : 0; }
    ByteSpan Span() const { return {Data(), Size()}; }

    // For a buffer that outside code holds for a while. FreeReleased takes it back, and ignores null.
    [[nodiscard]] uint8_t* Release() { return data_.release(); }
    static void FreeReleased(void* data) { Free()(static_cast<uint8_t*>(data)); }

    // The record at the start of the buffer; null when the buffer is too small for one.
    template <typename Record>
    Record* As() const {
        return Size() >= sizeof(Record) ? reinterpret_cast<Record*>(Data()) : nullptr;
    }

private:
    struct Free {
        void operator()(uint8_t* data) const;
    };

    std::unique_ptr<uint8_t, Free> data_;
    size_t size_ = 0;
};

}  // namespace vms
