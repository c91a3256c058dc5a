#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "device/query/device_channel.h"
#include "device/query/info_library.h"
#include "device/query/packets.h"

namespace vms {

/// Which of the library's two operations a small query goes through.
enum class AttributeRoute { Objects, Direct };

/// A session with a device through the device-information library, whose asynchronous requests it makes synchronous.
/// It serves one task on one thread. Every request stops at its first failure, and answers NotRun while no session is
/// open.
class DeviceQueryClient final : public DeviceChannel {
public:
    DeviceQueryClient() = default;
    ~DeviceQueryClient() override { Close(); }

    DeviceQueryStatus Open(const QueryTarget& target) override;
    void Close();

    Queried<Answers<wire::AnswerList>> RequestAttributes(std::span<const AttributeRequest> requests) override;
    bool GetCalibrationData(wire::ObjectId id, ByteSpan buffer) override;

    /// One answer for each object of each request.
    Queried<Answers<wire::AttributeList>> RequestAttributeLists(std::span<const AttributeRequest> requests,
                                                                std::uint16_t option = wire::kUsualOption);
    /// Asks about the first 104 objects at most.
    Queried<Answers<wire::AttributeTable>> RequestAttributeTables(const AttributeRequest& request);
    /// Nothing when the device declines the packet; the status's value then says why.
    Queried<std::optional<Answer<wire::Packet>>> RequestDeviceData(const PacketRequest& packet);

    // The device answers these three in parts.
    Queried<std::vector<wire::ObjectId>> ListObjects(wire::ObjectClass objectClass);
    Queried<std::vector<std::uint32_t>> RequestIdList(std::uint32_t first, std::uint16_t second);
    Queried<Answers<wire::TypedList>> RequestTypedLists(wire::ObjectId object, wire::ListType type);

    Queried<std::vector<std::uint32_t>> RequestCounts(std::uint16_t code);
    /// Unlike the other requests, this one reports the failure code of its callback as the status's value.
    Queried<std::optional<wire::Value>> RequestValue(std::uint32_t first, std::uint32_t second);

    // Small queries. An attribute that the device does not have reads as empty or false.

    Queried<std::string> QueryProductName(AttributeRoute route = AttributeRoute::Objects);
    /// Whether the device has storage for mailboxes.
    Queried<bool> QueryPairFlag(AttributeRoute route = AttributeRoute::Objects);
    /// Whether departments are looked up by name.
    Queried<bool> QueryEntryFlag();
    Queried<std::array<Bytes, 3>> QueryByteLists();

    /// The device's verdict on a department's PIN.
    Queried<std::int32_t> QueryDeviceValue(std::uint32_t department, std::uint32_t pin);
    /// A department's number; nothing when the device declines, and the status's value then says why.
    Queried<std::optional<std::uint32_t>> QueryDeviceValueByName(std::string_view name);

private:
    template <typename Record>
    using Operation = wire::Request<Record>* wire::DeviceInfoInterface::*;

    template <typename Shape, typename Record>
    Queried<std::optional<Answer<Shape>>> Send(Operation<Record> operation, const Record& record);
    template <typename Shape, typename Record>
    Queried<Answers<Shape>> SendEach(Operation<Record> operation, const std::vector<Record>& records);
    template <typename Shape, typename Record>
    Queried<Answers<Shape>> SendInParts(Operation<Record> operation, Record record, std::size_t maxParts);
    template <typename Value, typename Read>
    auto QueryAttribute(wire::ObjectId object, wire::Attribute attribute, AttributeRoute route, Read read);

    /// What requests point to. The library may still read one that it has not answered, so this outlives the library.
    wire::Memory requests_;
    DeviceInfoLibrary library_;
    std::optional<wire::Session> session_;
};

}  // namespace vms
