#pragma once

#include <random>

#include "base/bytes.h"
#include "device/protocol/library_interface.h"
#include "device/protocol/wire_memory.h"
#include "sim/printer/equipment.h"

namespace vms::sim {

struct Reply {
    std::int32_t status = wire::kComplete;
    const void* answer = nullptr;
    wire::Memory memory;
};

/// The printer behind both stand-in modules: it answers requests from its equipment.
class SimulatedDevice {
public:
    explicit SimulatedDevice(Equipment equipment);

    /// The first line with that keyword, or an empty one.
    const EquipmentLine& Setting(std::string_view keyword) const;

    Reply Answer(const wire::ObjectAttributesRequest& request);
    Reply Answer(const wire::AttributesRequest& request);
    Reply Answer(const wire::AttributeTableRequest& request);
    Reply Answer(const wire::ObjectIdsRequest& request);
    Reply Answer(const wire::IdListRequest& request);
    Reply Answer(const wire::CountsRequest& request);
    Reply Answer(const wire::TypedListsRequest& request);
    Reply Answer(const wire::ValueRequest& request);
    Reply Answer(const wire::Packet& request);
    bool ReadCalibration(wire::ObjectId id, ByteSpan buffer);

private:
    // Under "fault garble=SEED" these damage what they hand out.
    bool Garbles(unsigned oneIn);
    EquipmentLine Garbled(EquipmentLine line);
    Equipment Lines(std::string_view keyword);
    template <typename Count = std::uint8_t, typename T>
    wire::List<T, Count> List(const std::vector<T>& items);

    template <typename Count = std::uint8_t, typename Make>
    auto ListOf(std::string_view keyword, Make make);
    template <typename T>
    wire::List<T> Values(const EquipmentLine& line, std::string_view key);
    template <typename T>
    const void* Keep(const T& value);
    template <typename T>
    Reply Finish(const T& answer, std::int32_t status = wire::kComplete);
    template <typename Shape, typename T>
    Reply FinishPart(Shape part, std::vector<T> all, std::uint16_t first);
    template <typename Value>
    std::vector<const void*> MediaElements(bool ofSources);

    wire::CountedText Text(const std::string& text);
    wire::Unit UnitOf(const EquipmentLine& line);
    std::vector<wire::ObjectId> ObjectsOf(std::uint16_t objectClass);
    std::optional<EquipmentLine> FindObject(wire::ObjectId id);
    const void* DeviceValue(wire::Attribute attribute);
    const void* ObjectValue(const EquipmentLine& line, wire::Attribute attribute);
    wire::List<wire::AttributeEntry, std::uint16_t> Entries(wire::ObjectId id, std::span<const wire::Attribute> wanted);

    Equipment equipment_;
    EquipmentLine missing_;
    bool garbling_ = false;  ///< the equipment asks for garbled answers
    std::mt19937 garbler_;
    wire::Memory memory_;
};

}  // namespace vms::sim
