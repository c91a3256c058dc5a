#include "device/query/device_query_client.h"

#include <algorithm>

#include "device/query/pending_request.h"
#include "device/query/printer_port.h"
#include "device/record/device_info_record.h"

namespace vms {
namespace {

using Library = wire::DeviceInfoInterface;

constexpr std::size_t kMaxObjectIdParts = 128;
constexpr std::size_t kMaxIdListParts = 100;
constexpr std::size_t kMaxTypedListParts = 450;
constexpr std::uint16_t kMaxObjectIdsInPart = 128;

template <typename Shape>
bool AsksForMore(std::int32_t status) {
    return status == wire::kMoreParts || (std::is_same_v<Shape, wire::TypedList> && status == wire::kMoreListParts);
}

template <typename Shape>
Queried<std::vector<std::uint32_t>> CollectNumbers(const Queried<Answers<Shape>>& parts) {
    Queried<std::vector<std::uint32_t>> numbers{parts.status};
    for (const Shape& part : parts.value)
        numbers.value.insert(numbers.value.end(), part.items, part.items + part.count);
    return numbers;
}

}  // namespace

DeviceQueryStatus DeviceQueryClient::Open(const QueryTarget& target) {
    if (const QueryError error = library_.Initialize(target.printerName); error != QueryError::None) return {error};

    DeviceQueryStatus status{QueryError::NotRun};
    if (const auto address = GetDeviceAddress(target.model, target.printer, target.printerName)) {
        wire::Session session = nullptr;
        const auto result = library_.Interface()->openDevice(address->text.c_str(), address->withIpAddress, &session);
        if (result == 0) session_ = session;
        status = {.detail = static_cast<DeviceCode>(result)};
    }
    if (!session_) Close();
    return status;
}

void DeviceQueryClient::Close() {
    if (session_) library_.Interface()->closeDevice(*session_);
    session_.reset();
    library_.Unload();
    requests_ = {};
}

template <typename Shape, typename Record>
Queried<std::optional<Answer<Shape>>> DeviceQueryClient::Send(Operation<Record> operation, const Record& record) {
    if (!session_) return {{QueryError::NotRun}};
    wire::Request<Record>* const call = library_.Interface()->*operation;
    if (!call) return {{QueryError::NotSupported}};

    Queried<std::optional<Answer<Shape>>> result;
    PendingRequest pending([&](const void* answer) { result.value = CopyAnswer(*static_cast<const Shape*>(answer)); });
    const std::int32_t accepted = call(*session_, PendingRequest::Complete, requests_.KeepOne<std::uint64_t>(0),
                                       requests_.KeepOne(record), pending.Ticket());
    result.status = pending.Wait(accepted);
    if (std::is_same_v<Shape, wire::Value> && accepted >= 0 && IsFailure(result.status.detail)) {
        result.status.value = static_cast<std::int32_t>(std::exchange(result.status.detail, DeviceCode::None));
    }
    if (result.status.status == QueryError::TimedOut) PinModuleAt(reinterpret_cast<const void*>(call));
    return result;
}

template <typename Shape, typename Record>
Queried<Answers<Shape>> DeviceQueryClient::SendEach(Operation<Record> operation, const std::vector<Record>& records) {
    Queried<Answers<Shape>> result{{.value = wire::kComplete}};
    for (const Record& record : records) {
        auto [status, answer] = Send<Shape>(operation, record);
        // Taking a missing answer for "nothing installed" would wipe out the stored options.
        if (status.Ok() && !answer) status.status = QueryError::Failed;
        result.status = status;
        if (!status.Ok() || !answer) break;
        result.value.push_back(std::move(*answer));
    }
    return result;
}

template <typename Shape, typename Record>
Queried<Answers<Shape>> DeviceQueryClient::SendInParts(Operation<Record> operation, Record record,
                                                       std::size_t maxParts) {
    Queried<Answers<Shape>> result;
    for (std::size_t parts = 0; parts < maxParts; ++parts) {
        auto [status, part] = Send<Shape>(operation, record);
        // Only an empty list comes without a part.
        if (status.Ok() && !part && status.value != wire::kComplete) status.status = QueryError::Failed;
        result.status = status;
        if (!status.Ok() || !part) return result;

        if constexpr (std::is_same_v<Shape, wire::ObjectIds>) part->count = std::min(part->count, kMaxObjectIdsInPart);
        record.phase = wire::Phase::Continue;
        record.resumeMark = part->resumeMark;
        record.itemTotal += part->count;
        result.value.push_back(std::move(*part));
        if (!AsksForMore<Shape>(status.value)) return result;
    }
    result.status.status = QueryError::TooManyParts;
    return result;
}

Queried<Answers<wire::AnswerList>> DeviceQueryClient::RequestAttributes(std::span<const AttributeRequest> requests) {
    std::vector<wire::ObjectAttributesRequest> records;
    for (const AttributeRequest& request : requests) records.push_back(MakeWireRequest(requests_, request));
    return SendEach<wire::AnswerList>(&Library::getObjectAttributes, records);
}

bool DeviceQueryClient::GetCalibrationData(wire::ObjectId id, ByteSpan buffer) {
    std::uint32_t filled = 0;
    return session_ && library_.Interface()->getCalibrationData(*session_, 1, id, 0, buffer.data(),
                                                                static_cast<DWORD>(buffer.size()), &filled) >= 0;
}

Queried<Answers<wire::AttributeList>> DeviceQueryClient::RequestAttributeLists(
    std::span<const AttributeRequest> requests, std::uint16_t option) {
    std::vector<wire::AttributesRequest> records;
    for (const AttributeRequest& request : requests) {
        const auto [count, attributes] = KeepList<wire::Attribute>(requests_, request.attributes);
        for (const wire::ObjectId object : request.objects) {
            records.push_back({.option = option, .object = object, .attributeCount = count, .attributes = attributes});
        }
    }
    return SendEach<wire::AttributeList>(&Library::getAttributes, records);
}

Queried<Answers<wire::AttributeTable>> DeviceQueryClient::RequestAttributeTables(const AttributeRequest& request) {
    constexpr std::size_t kObjectsInRequest = 4;
    constexpr std::size_t kLastStart = 100;

    const auto attributes = KeepList<wire::Attribute>(requests_, request.attributes);
    std::vector<wire::AttributeTableRequest> records;
    for (std::size_t sent = 0; sent < request.objects.size() && sent <= kLastStart; sent += kObjectsInRequest) {
        const std::size_t count = std::min(kObjectsInRequest, request.objects.size() - sent);
        records.push_back({KeepList(requests_, std::span(request.objects).subspan(sent, count)), attributes});
    }
    return SendEach<wire::AttributeTable>(&Library::getAttributeTable, records);
}

Queried<std::optional<Answer<wire::Packet>>> DeviceQueryClient::RequestDeviceData(const PacketRequest& packet) {
    const auto [length, data] = KeepList<std::uint8_t>(requests_, packet.data);
    return Send<wire::Packet>(&Library::exchangePacket, wire::Packet{packet.object, packet.operation, data, length});
}

Queried<std::vector<wire::ObjectId>> DeviceQueryClient::ListObjects(wire::ObjectClass objectClass) {
    const wire::ObjectIdsRequest record{.objectClass = objectClass.id, .parameter = objectClass.parameter};
    return CollectNumbers(SendInParts<wire::ObjectIds>(&Library::getObjectIds, record, kMaxObjectIdParts));
}

Queried<std::vector<std::uint32_t>> DeviceQueryClient::RequestIdList(std::uint32_t first, std::uint16_t second) {
    const wire::IdListRequest record{.first = first, .second = second};
    return CollectNumbers(SendInParts<wire::IdList>(&Library::getIdList, record, kMaxIdListParts));
}

Queried<Answers<wire::TypedList>> DeviceQueryClient::RequestTypedLists(wire::ObjectId object, wire::ListType type) {
    const wire::TypedListsRequest record{.object = object, .type = static_cast<std::uint16_t>(type)};
    return SendInParts<wire::TypedList>(&Library::getTypedLists, record, kMaxTypedListParts);
}

Queried<std::vector<std::uint32_t>> DeviceQueryClient::RequestCounts(std::uint16_t code) {
    return CollectNumbers(SendEach<wire::CountList, wire::CountsRequest>(&Library::getCounts, {{.code = code}}));
}

Queried<std::optional<wire::Value>> DeviceQueryClient::RequestValue(std::uint32_t first, std::uint32_t second) {
    const auto [status, answer] = Send<wire::Value>(&Library::getValue, wire::ValueRequest{first, second});
    return {status, answer};
}

template <typename Value, typename Read>
auto DeviceQueryClient::QueryAttribute(wire::ObjectId object, wire::Attribute attribute, AttributeRoute route,
                                       Read read) {
    Queried<std::invoke_result_t<Read, const Value&>> result;
    const auto take = [&](std::span<const wire::AttributeEntry> entries) {
        for (const wire::AttributeEntry& entry : entries) {
            if (entry.id == attribute && entry.value) result.value = read(*static_cast<const Value*>(entry.value));
        }
    };
    const AttributeRequest request[] = {{{object}, {attribute}}};
    if (route == AttributeRoute::Direct) {
        const auto answers = RequestAttributeLists(request, wire::kDirectOption);
        for (const wire::AttributeList& answer : answers.value) take(answer.entries.Items());
        result.status = answers.status;
    } else {
        const auto answers = RequestAttributes(request);
        for (const wire::AnswerList& answer : answers.value) {
            for (const wire::ObjectAnswer& answered : answer.objects.Items()) take(answered.Items());
        }
        result.status = answers.status;
    }
    return result;
}

Queried<std::string> DeviceQueryClient::QueryProductName(AttributeRoute route) {
    return QueryAttribute<wire::CountedText>(wire::kSystemObject, wire::Attribute::ProductName, route,
                                             [](const auto& name) { return ReadDeviceText(name.Items()); });
}

Queried<bool> DeviceQueryClient::QueryPairFlag(AttributeRoute route) {
    return QueryAttribute<wire::List<wire::BytePair>>(
        wire::kJobServiceObject, wire::Attribute::StorageStates, route, [](const auto& states) {
            return std::ranges::count(states.Items(), wire::BytePair{wire::kMailboxStorage, wire::kPresent}) != 0;
        });
}

Queried<bool> DeviceQueryClient::QueryEntryFlag() {
    return QueryAttribute<wire::List<wire::DataEntry, std::uint16_t>>(
        wire::kSystemObject, wire::Attribute::DataEntries, AttributeRoute::Objects, [](const auto& entries) {
            return std::ranges::count(entries.Items(), wire::DataKind::DepartmentNames, &wire::DataEntry::kind) != 0;
        });
}

Queried<std::array<Bytes, 3>> DeviceQueryClient::QueryByteLists() {
    return QueryAttribute<wire::ThreeLists>(wire::kJobServiceObject, wire::Attribute::JobCapabilities,
                                            AttributeRoute::Objects, ReadCapabilityLists);
}

Queried<std::int32_t> DeviceQueryClient::QueryDeviceValue(std::uint32_t department, std::uint32_t pin) {
    auto [status, answer] = RequestValue(department, pin);
    if (status.Ok() && !answer) status.status = QueryError::Failed;
    return {status, status.Ok() && answer ? answer->verdict : 0};
}

Queried<std::optional<std::uint32_t>> DeviceQueryClient::QueryDeviceValueByName(std::string_view name) {
    const auto packet = BuildDepartmentPacket(name);
    if (!packet) return {{QueryError::NotRun}};
    auto [status, reply] = RequestDeviceData(*packet);
    if (!status.Ok() || status.value > wire::kComplete) return {status};

    const auto department = reply && status.value == wire::kComplete ? DecodeDepartment(*reply) : std::nullopt;
    if (department) return {status, department->number};
    status.status = QueryError::Failed;
    return {status};
}

}  // namespace vms
