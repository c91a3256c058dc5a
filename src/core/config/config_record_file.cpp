#include "core/config/config_record_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/byte_reader.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/text.h"
#include "core/description/description_format.h"

namespace vms {
namespace {

/// Moves past a text and its terminator.
template <typename Char>
void SkipText(ByteReader& data) {
    while (data.Read<Char>() != 0) {
    }
}

/// Moves past a value and answers where its bytes begin.
size_t SkipValue(ByteReader& data, ConfigRecordType type) {
    const size_t start = data.Position();
    switch (type) {
        case ConfigRecordType::Block: data.Skip(data.Read<uint32_t>()); return start + sizeof(uint32_t);
        case ConfigRecordType::AnsiText: SkipText<char>(data); break;
        case ConfigRecordType::WideText: SkipText<wchar_t>(data); break;
        case ConfigRecordType::Number: data.Skip(sizeof(uint32_t)); break;
        case ConfigRecordType::Unsupported: data.Fail(); break;
        default: break;
    }
    return start;
}

}  // namespace

std::optional<ConfigRecordFile> ConfigRecordFile::Open(const std::wstring& path) {
    std::optional<Bytes> image = ReadWholeFile(path);
    return image ? FromImage(std::move(*image)) : std::nullopt;
}

std::optional<ConfigRecordFile> ConfigRecordFile::FromImage(Bytes image) {
    ConfigRecordFile file;
    file.image_ = std::move(image);
    if (!file.Index()) return std::nullopt;
    return file;
}

bool ConfigRecordFile::Index() {
    ByteReader data(image_);
    const auto header = data.Read<DescriptionHeader>();
    if (header.poolEnd == 0 || header.marker != kDescriptionMarker) return false;
    headerName_ = FieldText(header.name);

    data.Seek(header.tagOffset);
    ByteReader tags(data.ReadBytes((header.poolOffset - header.tagOffset) & 0xFFFE));
    data.Seek(header.poolOffset);

    int depth = 0;
    while (data.Ok() && !tags.AtEnd()) {
        const auto tag = tags.Read<uint16_t>();
        if (tag == kEndTag) {
            depth = std::max(depth - 1, 0);
        } else if (tag <= kLastValueTag) {
            SkipText<char>(data);
        } else if (tag < kFirstConfigRecord) {
            if (++depth > kMaxSectionDepth) return false;
        } else if (tag <= kLastConfigRecord) {
            Record& record = records_[tag - kFirstConfigRecord];
            if (std::exchange(record.seen, true) || !tags.Read(record.type)) return false;
            record.offset = SkipValue(data, record.type);
            record.size = static_cast<uint32_t>(data.Position() - record.offset);
        } else {
            tags.Skip(sizeof(ConfigRecordType));
        }
    }
    return data.Ok();
}

const ConfigRecordFile::Record* ConfigRecordFile::Find(ConfigRecordId id) const {
    if (ToRaw(id) < kFirstConfigRecord || ToRaw(id) > kLastConfigRecord) return nullptr;
    const Record& record = records_[ToRaw(id) - kFirstConfigRecord];
    return record.size != 0 ? &record : nullptr;
}

ByteView ConfigRecordFile::GetRecord(ConfigRecordId id) const {
    const Record* record = Find(id);
    return record ? ByteView(image_).subspan(record->offset, record->size) : ByteView();
}

uint32_t ConfigRecordFile::GetRecordSize(ConfigRecordId id) const {
    return static_cast<uint32_t>(GetRecord(id).size());
}

ConfigRecordType ConfigRecordFile::GetRecordType(ConfigRecordId id) const {
    const Record* record = Find(id);
    return record ? record->type : ConfigRecordType::None;
}

bool ConfigRecordFile::ReadRecord(ConfigRecordId id, ByteSpan buffer) const {
    const ByteView record = GetRecord(id);
    if (record.empty() || record.size() > buffer.size()) return false;
    std::ranges::copy(record, buffer.begin());
    return true;
}

std::optional<uint32_t> ConfigRecordFile::ReadNumber(ConfigRecordId id) const {
    const ByteView record = GetRecord(id);
    return record.size() == sizeof(uint32_t) ? ReadAt<uint32_t>(record, 0) : std::nullopt;
}

std::wstring ConfigRecordFile::ReadText(ConfigRecordId id) const {
    const ByteView record = GetRecord(id);
    if (GetRecordType(id) != ConfigRecordType::AnsiText) return TextFromBytes(record);
    // A record may keep its text in the ANSI code page; it then ends with a 0 byte, not a 0 character.
    const std::string_view text(reinterpret_cast<const char*>(record.data()), record.size());
    return AnsiToWideACP(text.substr(0, text.find('\0')));
}

std::vector<BinIdPair> ConfigRecordFile::ReadBinMap() const {
    ByteReader reader(GetRecord(ConfigRecordId::BinMap));
    std::vector<BinIdPair> pairs;
    for (BinIdPair pair; reader.Read(pair);) pairs.push_back(pair);
    return pairs;
}

}  // namespace vms
