/*
 * Builds the bytes of a configuration file from records, each written as a tag for its id and a
 * tag for its type that owns the data. Build adds the header and leaves the image as it is.
 */
#include "support/core/config_image.h"

#include "base/flags.h"
#include "base/text.h"

namespace vms::test {

ConfigImage& ConfigImage::Tag(uint16_t tag, ByteView data) {
    image_.Tag(tag).Data(data);
    return *this;
}

ConfigImage& ConfigImage::Record(ConfigRecordId id, ConfigRecordType type, ByteView data) {
    return Tag(ToRaw(id)).Tag(ToRaw(type), data);
}

ConfigImage& ConfigImage::Block(ConfigRecordId id, ByteView bytes) {
    // The 32-bit byte count goes in ahead of the record's tags, so a block of ten bytes has the
    // number 10 before it.
    image_.Data(BytesOf(static_cast<uint32_t>(bytes.size())));
    return Record(id, ConfigRecordType::Block, bytes);
}

ConfigImage& ConfigImage::Number(ConfigRecordId id, uint32_t number) {
    return Record(id, ConfigRecordType::Number, BytesOf(number));
}

ConfigImage& ConfigImage::Text(ConfigRecordId id, std::string_view text) {
    return Record(id, ConfigRecordType::AnsiText, BytesOfElements(std::string(text) + '\0'));
}

ConfigImage& ConfigImage::Text(ConfigRecordId id, std::wstring_view text) {
    return Record(id, ConfigRecordType::WideText, BytesOfElements(std::wstring(text) + L'\0'));
}

Bytes ConfigImage::Build() const {
    DescriptionHeader header;
    CopyText(header.name, headerName_);
    return image_.Finish(header);
}

}  // namespace vms::test
