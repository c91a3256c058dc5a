// The byte packets that some questions travel in. Their numbers are big-endian.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "device/protocol/library_interface.h"

namespace vms {

struct PacketRequest {
    wire::ObjectId object = 0;
    wire::Operation operation{};
    Bytes data;
};

/// The settings of the device that name what its sources and trays hold, with the bytes that are kept of each.
struct SourceNameKey {
    std::string_view key;
    std::size_t maxLength;
};
inline constexpr SourceNameKey kSourceNameKeys[] = {
    {"TRAY-NAME", 63},      {"CASSETTE1-NAME", 63}, {"CASSETTE2-NAME", 63}, {"CASSETTE3-NAME", 63},
    {"CASSETTE4-NAME", 63}, {"CASSETTE5-NAME", 63}, {"CASSETTE6-NAME", 63}, {"ENVELOPE-NAME", 23},
    {"NAMED-STACK", 31},    {"BIN1-NAME", 23},      {"BIN2-NAME", 23},      {"BIN3-NAME", 23},
    {"BIN4-NAME", 23},      {"BIN5-NAME", 23},      {"BIN6-NAME", 23},      {"BIN7-NAME", 23},
};
/// The first keys are those of the tray and the cassettes, in the order of the paper sources.
inline constexpr std::size_t kNamedSourceCount = 7;
using SourceNames = std::array<std::string, std::size(kSourceNameKeys)>;

struct ItemProperties {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::string text;
    std::uint32_t last = 0;
};

struct NamePair {
    std::string first;
    std::string second;
    std::uint32_t flag = 0;
};

struct DepartmentReply {
    std::uint32_t number = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
};

/// Devices keep department names in this many characters, filled with leading zeros.
inline constexpr std::size_t kDepartmentNameLength = 8;
std::string PadDepartmentName(std::string name);

/// Names are cut to 255 bytes.
PacketRequest BuildItemPropertiesPacket(wire::ItemProperty property);
PacketRequest BuildSourceNamePacket(std::string_view key);
PacketRequest BuildNamePairPacket(std::string_view first, std::string_view second);
/// Nothing for a name of more than 15 bytes.
std::optional<PacketRequest> BuildDepartmentPacket(std::string_view name);

// A decoder fails when the reply is that of another operation or is shorter than it says. It passes over values that it
// has no place for.
bool DecodeItemProperties(const wire::Packet& reply, wire::ItemProperty property, std::vector<ItemProperties>& items);
bool DecodeSourceName(const wire::Packet& reply, SourceNames& names);
bool DecodeNamePairs(const wire::Packet& reply, std::vector<NamePair>& pairs);
std::optional<DepartmentReply> DecodeDepartment(const wire::Packet& reply);

/// The data that follow a wire::CalibrationHeader, which may be none. Nothing when they lie outside the buffer.
std::optional<Bytes> ParseCalibrationData(ByteView buffer);

/// Up to the first NUL.
std::string TextOf(ByteView bytes);

}  // namespace vms
