#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "core/devmode/stream/stream_field.h"

namespace vms {

/// The three dialects of the stream. They differ in what they forgive.
enum class Grammar {
    Blocks,  ///< nothing
    Model,   ///< the type code of a record or a raw field is not looked at, and arrays may have any number type
    Older,   ///< also unknown ids and number types are passed over, and the excess of an array is dropped
};

/// Reads the two areas of a stored DEVMODE. The first fault stops it for good; what was read before stays in place.
class StreamReader {
public:
    /// `version` is the stream's private version, which decides the fields that it can have.
    StreamReader(ByteView tags, ByteView data, uint32_t version) : tags_(tags), data_(data), version_(version) {}

    /// The areas that follow a header which ends at `tagsOffset`. Nothing when the tags do not fit.
    static std::optional<StreamReader> Behind(ByteView devmode, size_t tagsOffset, size_t tagSize, uint32_t version);

    bool Ok() const { return tags_.Ok() && data_.Ok(); }
    void Fail() { tags_.Fail(); }
    size_t TagPosition() const { return tags_.Position(); }

    /// kEndTag once the reader has failed.
    uint8_t ReadTag() { return Ok() ? tags_.Read<uint8_t>() : kEndTag; }
    ByteReader& Data() { return data_; }

    /// Reads what follows the id of a field into the struct whose bytes are given.
    bool ReadField(const StreamField& field, ByteSpan object, Grammar grammar);

private:
    void ReadRecord(StreamFields fields, ByteSpan object, Grammar grammar);
    void ReadRecords(const StreamField& field, ByteSpan elements, Grammar grammar);
    void ReadNumber(TypeCode type, ByteSpan destination, Grammar grammar);
    void ReadElements(TypeCode type, size_t count, size_t width, ByteSpan destination, Grammar grammar);
    size_t ReadCount();
    const StreamField* Find(StreamFields fields, uint8_t id) const;

    ByteReader tags_;
    ByteReader data_;
    uint32_t version_;
};

}  // namespace vms
