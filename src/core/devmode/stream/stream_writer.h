#pragma once

#include "base/bytes.h"
#include "core/devmode/stream/stream_field.h"

namespace vms {

/// What a field adds to each area. It depends on the table alone, never on the values.
struct StreamSize {
    size_t tags = 0;
    size_t data = 0;

    StreamSize& operator+=(const StreamSize& other) {
        tags += other.tags;
        data += other.data;
        return *this;
    }
};

/// What WriteField adds for that field, without writing it.
StreamSize MeasureField(const StreamField& field);

/// Builds the two areas of a packed DEVMODE.
struct StreamWriter {
    Bytes tags;
    Bytes data;
    bool convertible = false;  ///< a model sets it when its section means the same to an ANSI driver

    /// Writes one field of the struct whose bytes are given, with all that is nested in it.
    void WriteField(const StreamField& field, ByteView object);

private:
    void WriteRecord(StreamFields fields, ByteView object);
};

}  // namespace vms
