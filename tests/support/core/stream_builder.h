#pragma once

#include <initializer_list>
#include <string_view>

#include "base/byte_writer.h"

namespace vms::test {

/// Spells out the tags and values of a stored DEVMODE, independently of the driver's own tables.
struct StreamBuilder {
    Bytes tags;
    ByteWriter data;

    StreamBuilder& Tags(std::initializer_list<uint8_t> bytes) {
        tags.insert(tags.end(), bytes);
        return *this;
    }
    template <Plain T>
    StreamBuilder& Field(uint8_t id, uint8_t type, const T& value) {
        data.Write(value);
        return Tags({id, type});
    }
    StreamBuilder& Byte(uint8_t id, uint8_t value) { return Field(id, 2, value); }
    StreamBuilder& Short(uint8_t id, int16_t value) { return Field(id, 1, value); }
    StreamBuilder& Dword(uint8_t id, uint32_t value) { return Field(id, 3, value); }
    StreamBuilder& Open(uint8_t id) { return Tags({id, 100}); }
    StreamBuilder& Close() { return Tags({0}); }

    template <typename Char>
    StreamBuilder& Text(uint8_t id, uint8_t type, std::basic_string_view<Char> text) {
        Tags({id, type});
        tags.insert(tags.end(), text.size() / 255, 255);
        data.WriteBytes(BytesOfElements(text));
        return Tags({static_cast<uint8_t>(text.size() % 255)});
    }

    /// `head` is the public part and the header; `sizesAt` is where its dmSize is.
    Bytes Behind(ByteView head, size_t sizesAt, uint16_t publicSize) const {
        ByteWriter devmode;
        devmode.WriteBytes(head);
        devmode.WriteBytes(tags);
        devmode.WriteBytes(data.View());
        devmode.WriteZeros(16);
        devmode.Patch(sizesAt, publicSize);
        devmode.Patch(sizesAt + 2, static_cast<uint16_t>(devmode.Size() - publicSize));
        return devmode.Take();
    }
};

}  // namespace vms::test
