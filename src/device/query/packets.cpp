#include "device/query/packets.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/flags.h"

namespace vms {
namespace {

using wire::ItemProperty;
using wire::Operation;

constexpr std::uint8_t kItemCount = 10;
constexpr std::size_t kMaxNamePairs = 10;

wire::ObjectId ObjectOf(Operation operation) {
    switch (operation) {
        case Operation::SourceName: return wire::kSourceNamesObject;
        case Operation::ItemProperties: return wire::kEngineObject;
        case Operation::DepartmentByName: return wire::kSystemObject;
        case Operation::NamePairs: break;
    }
    return 0;
}

PacketRequest MakePacket(Operation operation, Bytes header, std::initializer_list<std::string_view> names = {}) {
    for (std::string_view name : names) {
        name = name.substr(0, UINT8_MAX);
        header.push_back(static_cast<std::uint8_t>(name.size()));
        header.insert(header.end(), name.begin(), name.end());
    }
    return {ObjectOf(operation), operation, std::move(header)};
}

ByteReader OpenReply(const wire::Packet& reply, Operation operation) {
    ByteReader reader(wire::ItemsOf(reply.data, reply.length));
    if (reply.operation != operation || reply.object != ObjectOf(operation)) reader.Fail();
    return reader;
}

ByteView ReadCounted(ByteReader& reader) {
    return reader.ReadBytes(reader.Read<std::uint8_t>());
}

void StoreProperty(ItemProperties& item, ItemProperty property, bool isText, ByteView value) {
    if (isText) {
        if (property == ItemProperty::Text) item.text = TextOf(value);
        return;
    }
    if (value.size() < sizeof(std::uint32_t)) return;
    const auto number = ByteReader(value).ReadBigEndian<std::uint32_t>();
    if (property == ItemProperty::First) item.first = number;
    if (property == ItemProperty::Second) item.second = number;
    if (property == ItemProperty::Last) item.last = number;
}

}  // namespace

std::string TextOf(ByteView bytes) {
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

std::string PadDepartmentName(std::string name) {
    if (name.size() < kDepartmentNameLength) name.insert(0, kDepartmentNameLength - name.size(), '0');
    return name;
}

PacketRequest BuildItemPropertiesPacket(ItemProperty property) {
    const std::uint32_t isText = property == ItemProperty::Text;
    ByteWriter writer;
    writer.WriteBytes(Bytes{0, 0, 0, 0, 1, kItemCount});
    for (std::uint32_t item = 1; item <= kItemCount; ++item) {
        // The device expects the constant words as they are.
        for (const std::uint32_t word : {700U, 0U, 20U, 1U, ToRaw(property), item, isText, 0U}) {
            writer.Write(__builtin_bswap32(word));
        }
    }
    return MakePacket(Operation::ItemProperties, writer.Take());
}

PacketRequest BuildSourceNamePacket(std::string_view key) {
    return MakePacket(Operation::SourceName, {1, 0}, {key});
}

PacketRequest BuildNamePairPacket(std::string_view first, std::string_view second) {
    return MakePacket(Operation::NamePairs, {0, 1}, {first, second});
}

std::optional<PacketRequest> BuildDepartmentPacket(std::string_view name) {
    constexpr std::size_t kMaxNameLength = 15;
    if (name.size() > kMaxNameLength) return std::nullopt;
    return MakePacket(Operation::DepartmentByName, Bytes(10), {name});
}

bool DecodeItemProperties(const wire::Packet& reply, ItemProperty property, std::vector<ItemProperties>& items) {
    constexpr std::size_t kElementHeader = 12;
    constexpr std::size_t kMaxValueLength = 31;
    constexpr std::uint32_t kTextType = 1;

    ByteReader reader = OpenReply(reply, Operation::ItemProperties);
    reader.Skip(3);
    const std::size_t count = std::min(reader.Read<std::uint8_t>(), kItemCount);
    if (reader.Ok()) items.resize(count);
    for (std::size_t i = 0; i < count && reader.Ok(); ++i) {
        reader.Skip(kElementHeader);
        const auto error = reader.ReadBigEndian<std::uint32_t>();
        const auto type = reader.ReadBigEndian<std::uint32_t>();
        const ByteView value = reader.ReadBytes(reader.ReadBigEndian<std::uint32_t>());
        if (error == 0 && !value.empty() && value.size() <= kMaxValueLength) {
            StoreProperty(items[i], property, type == kTextType, value);
        }
    }
    return reader.Ok();
}

bool DecodeSourceName(const wire::Packet& reply, SourceNames& names) {
    constexpr std::size_t kMaxValueLength = 32;

    ByteReader reader = OpenReply(reply, Operation::SourceName);
    reader.Skip(2);
    const std::string key = TextOf(ReadCounted(reader));
    reader.Skip(2);
    const ByteView value = ReadCounted(reader);

    const auto* row = std::ranges::find(kSourceNameKeys, key, &SourceNameKey::key);
    if (row != std::end(kSourceNameKeys) && !value.empty() && value.size() <= kMaxValueLength) {
        names[static_cast<std::size_t>(row - kSourceNameKeys)] = TextOf(value).substr(0, row->maxLength);
    }
    return reader.Ok();
}

bool DecodeNamePairs(const wire::Packet& reply, std::vector<NamePair>& pairs) {
    ByteReader reader = OpenReply(reply, Operation::NamePairs);
    for (auto count = reader.ReadBigEndian<std::uint16_t>(); count > 0 && pairs.size() < kMaxNamePairs; --count) {
        NamePair pair{TextOf(ReadCounted(reader)), TextOf(ReadCounted(reader)), reader.Read<std::uint8_t>()};
        if (!reader.Ok()) break;
        pairs.push_back(std::move(pair));
    }
    return reader.Ok();
}

std::optional<Bytes> ParseCalibrationData(ByteView buffer) {
    ByteReader reader(buffer);
    const auto header = reader.Read<wire::CalibrationHeader>();
    reader.Seek(header.offset);
    const ByteView data = reader.ReadBytes(header.size);
    if (!reader.Ok()) return std::nullopt;
    return header.present ? Bytes(data.begin(), data.end()) : Bytes();
}

std::optional<DepartmentReply> DecodeDepartment(const wire::Packet& reply) {
    ByteReader reader = OpenReply(reply, Operation::DepartmentByName);
    const DepartmentReply department{reader.ReadBigEndian<std::uint32_t>(), reader.ReadBigEndian<std::uint32_t>(),
                                     reader.ReadBigEndian<std::uint16_t>()};
    return reader.Ok() ? std::optional(department) : std::nullopt;
}

}  // namespace vms
