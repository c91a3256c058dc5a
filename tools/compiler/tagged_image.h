/*
 * Collects tags and data in two separate buffers, and Finish joins them behind a header, all tags
 * first and then the pool. Nothing but the order of the calls links a tag to its data.
 */
#pragma once

#include <string_view>
#include <vector>

#include "base/byte_writer.h"
#include "core/description/description_format.h"

namespace vms {

/// Builds the container of descriptions and configuration record files.
class TaggedImage {
public:
    TaggedImage& Tag(DescriptionTag tag) {
        tags_.Write(tag);
        return *this;
    }

    // Finish does not add this tag, so the caller has to.
    TaggedImage& End() { return Tag(kEndTag); }

    TaggedImage& Data(ByteView bytes) {
        pool_.WriteBytes(bytes);
        return *this;
    }

    TaggedImage& Value(DescriptionTag tag, std::string_view text) {
        // The text is stored with a zero behind it.
        return Tag(tag).Data(BytesOfElements(text)).Data(BytesOf('\0'));
    }

    /// Fills in the header's offsets and marker.
    Bytes Finish(DescriptionHeader header = {}) const {
        // Each offset builds on the one before. With 10 bytes of tags and 6 of data, the pool
        // begins 10 bytes behind the header and ends 16 behind it.
        header.tagOffset = sizeof header;
        header.poolOffset = static_cast<std::uint32_t>(header.tagOffset + tags_.Size());
        header.poolEnd = static_cast<std::uint32_t>(header.poolOffset + pool_.Size());
        header.marker = kDescriptionMarker;

        ByteWriter file;
        file.Write(header);
        file.WriteBytes(tags_.View());
        file.WriteBytes(pool_.View());
        return file.Take();
    }

private:
    ByteWriter tags_;
    ByteWriter pool_;
};

}  // namespace vms
