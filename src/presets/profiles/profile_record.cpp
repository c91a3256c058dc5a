#include "presets/profiles/profile_record.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/text.h"
#include "presets/preset.h"

namespace vms {
namespace {

void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

size_t RecordSizeForDriver(const ProfileRecord& record, size_t devmodeSize) {
    return sizeof(ProfileRecordHeader) + std::max(record.devmode.size(), devmodeSize);
}

enum class NameEnd : bool { Required, MayFillField };

std::optional<ProfileRecord> ParseRecord(ByteView bytes, NameEnd nameEnd) {
    ByteReader reader(bytes);
    const auto header = reader.Read<ProfileRecordHeader>();
    if (header.size <= sizeof header) return std::nullopt;
    const ByteView devmode = reader.ReadBytes(header.size - sizeof header);

    std::wstring_view name = FieldText(header.name);
    if (nameEnd == NameEnd::MayFillField) name = name.substr(0, kMaxProfileNameLength);
    ProfileRecord record{{std::wstring(name), header.kind, header.icon},
                         std::wstring(FieldText(header.comment)),
                         header.flags,
                         Bytes(devmode.begin(), devmode.end())};
    if (!reader.Ok() || record.name.size() > kMaxProfileNameLength ||
        record.comment.size() > kMaxProfileCommentLength) {
        return std::nullopt;
    }
    return record;
}

}  // namespace

ProfileKind KindFromFlags(Flags<GeneralFlag> flags) {
    if (flags.Has(GeneralFlag::BuiltInProfile)) return ProfileKind::BuiltIn;
    if (flags.Has(GeneralFlag::PrinterProfile)) return ProfileKind::PrinterWide;
    return flags.Has(GeneralFlag::ConfiguredProfile) ? ProfileKind::Configured : ProfileKind::PerUser;
}

bool IsSameProfileName(std::wstring_view a, std::wstring_view b) {
    return EqualsIgnoringCase(a, b);
}

bool IsStorableProfileName(std::wstring_view name) {
    return !name.empty() && name.size() <= kMaxProfileNameLength && !ContainsBackslash(name);
}

Bytes WriteProfileRecord(const ProfileRecord& record) {
    ProfileRecordHeader header{};
    header.size = static_cast<std::uint16_t>(sizeof header + record.devmode.size());
    CopyText(header.name, record.name);
    CopyText(header.comment, record.comment);
    header.icon = record.icon;
    header.kind = record.kind;
    header.flags = record.flags;

    Bytes bytes;
    Append(bytes, BytesOf(header));
    Append(bytes, record.devmode);
    return bytes;
}

std::optional<ProfileRecord> ParseProfileRecord(ByteView bytes) {
    return ParseRecord(bytes, NameEnd::Required);
}

Bytes WriteProfileTable(const ProfileTable& table) {
    Bytes bytes;
    for (const ProfileEntry& entry : table) {
        ProfileTableEntry stored{.kind = entry.kind, .icon = entry.icon};
        CopyText(stored.name, entry.name);
        Append(bytes, BytesOf(stored));
    }
    Append(bytes, BytesOf(ProfileTableEntry{}));
    return bytes;
}

ProfileTable ParseProfileTable(ByteView bytes) {
    ProfileTable table;
    ByteReader reader(bytes);
    for (ProfileTableEntry stored{}; reader.Read(stored) && stored.name[0] != 0;) {
        table.push_back(
            {std::wstring(FieldText(stored.name).substr(0, kMaxProfileNameLength)), stored.kind, stored.icon});
    }
    return table;
}

ProfileTable TableOf(std::span<const ProfileRecord> records) {
    return ProfileTable(records.begin(), records.end());
}

Bytes WriteProfileBlob(std::span<const ProfileRecord> records, size_t devmodeSize) {
    Bytes bytes;
    for (const ProfileRecord& record : records) {
        const size_t end = bytes.size() + RecordSizeForDriver(record, devmodeSize);
        Append(bytes, WriteProfileRecord(record));
        bytes.resize(end);
    }
    return bytes;
}

std::vector<ProfileRecord> ParseProfileBlob(ByteView bytes, size_t count, size_t devmodeSize) {
    std::vector<ProfileRecord> records;
    while (records.size() < count) {
        // The configuration's maker and a pseudo printer's list fill a name's field to its end; the driver cuts it.
        auto record = ParseRecord(bytes, NameEnd::MayFillField);
        if (!record) break;
        bytes = bytes.subspan(std::min(bytes.size(), RecordSizeForDriver(*record, devmodeSize)));
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace vms
