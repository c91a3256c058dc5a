#include "support/core/config_image.h"

#include "base/flags.h"
#include "base/text.h"

namespace vms::test {

ConfigImage& ConfigImage::Tag(uint16_t tag, ByteView data) {
    tags_.Write(tag);
    data_.WriteBytes(data);
    return *this;
}

ConfigImage& ConfigImage::Record(ConfigRecordId id, ConfigRecordType type, ByteView data) {
    return Tag(ToRaw(id)).Tag(ToRaw(type), data);
}

ConfigImage& ConfigImage::Block(ConfigRecordId id, ByteView bytes) {
    data_.Write(static_cast<uint32_t>(bytes.size()));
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
    constexpr uint32_t kHeaderSize = 80;
    const auto dataOffset = static_cast<uint32_t>(kHeaderSize + tags_.Size());
    char name[28];
    CopyText(name, headerName_);

    ByteWriter file;
    file.Write(static_cast<uint32_t>(dataOffset + data_.Size()));
    file.Write(kHeaderSize);
    file.Write(dataOffset);
    file.WriteZeros(36);
    file.Write(name);
    file.Write(uint32_t{0xFFFFFFFF});
    file.WriteBytes(tags_.View());
    file.WriteBytes(data_.View());
    return file.Take();
}

}  // namespace vms::test
