#pragma once

#include "base/bytes.h"
#include "core/devmode/stream/stream_field.h"

namespace vms {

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
