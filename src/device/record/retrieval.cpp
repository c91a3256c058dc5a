#include "device/record/retrieval.h"

#include <algorithm>
#include <functional>

namespace vms {
namespace {

using wire::Attribute;

struct AcceptedProduct {
    ModelSet models;
    std::string_view name;
};

// Devices that are sold under a second name in some regions.
constexpr AcceptedProduct kAcceptedProducts[] = {
    {"1002", "Vemra Production Plus"},
    {"1005", "Vemra Colour Office Plus"},
    {"1006", "Vemra Colour Studio 60"},
    {"1006", "Vemra Colour Studio 70"},
    {"1006-1007", "Vemra Colour Studio 60 Pro"},
    {"1006-1007", "Vemra Colour Studio 70 Pro"},
    {"1009", "Vemra Colour Studio Plus"},
    {"1023", "Vemra Workgroup Pro Plus"},
    {"1026", "Vemra Workgroup Plus"},
    {"1030", "Vemra Workgroup Lite"},
    {"1063", "Vemra Colour Office II Plus"},
};

DeviceQueryStatus OpenChecked(DeviceQueryClient& client, const QueryTarget& target, std::string_view expectedProduct) {
    if (const DeviceQueryStatus opened = client.Open(target); !opened.Ok() || expectedProduct.empty()) return opened;
    const auto [status, product] = client.QueryProductName();
    if (!status.Ok() || product == expectedProduct || IsAcceptedProductName(target.model, product)) return status;
    return {QueryError::WrongDevice};
}

DeviceQueryStatus ReadAttributePairs(DeviceQueryClient& client, DeviceInfoRecord& record,
                                     std::span<const AttributePair> pairs) {
    std::vector<AttributeRequest> requests;
    for (const AttributePair& pair : pairs) requests.push_back({{pair.object}, {pair.attribute}});
    const auto [status, answers] = client.RequestAttributes(requests);
    StoreAttributeAnswers(record, answers);
    return status;
}

/// One packet for each key. The device may decline a key that it does not know.
template <typename Key, typename Build, typename Decode>
DeviceQueryStatus ReadDeviceData(DeviceQueryClient& client, const std::vector<Key>& keys, Build build, Decode decode) {
    for (const Key& key : keys) {
        const auto [status, reply] = client.RequestDeviceData(build(key));
        if (!status.Ok()) return status;
        if (reply && !decode(*reply, key)) return {QueryError::Failed};
    }
    return {};
}

DeviceQueryStatus ReadForms(DeviceQueryClient& client, DeviceInfoRecord& record) {
    return ReadObjectList(client, record, record.forms, wire::kFormClass, {Attribute::FormName, Attribute::FormTime});
}

DeviceQueryStatus ReadConfiguration(DeviceQueryClient& client, DeviceInfoRecord& record,
                                    const ConfigurationRequest& request) {
    using enum Attribute;
    if (request.readMailboxStorage) {
        const auto [status, present] = client.QueryPairFlag();
        if (!status.Ok()) return status;
        record.hasMailboxStorage = present;
    }

    DeviceQueryStatus status = ReadAttributePairs(client, record, request.pairs);
    if (status.Ok()) {
        status = ReadDeviceData(client, request.sourceNameKeys, BuildSourceNamePacket,
                                [&](const auto& reply, auto) { return DecodeSourceName(reply, record.sourceNames); });
    }
    if (status.Ok()) {
        status = ReadDeviceData(client, request.itemProperties, BuildItemPropertiesPacket,
                                [&](const auto& reply, wire::ItemProperty property) {
                                    return DecodeItemProperties(reply, property, record.itemProperties);
                                });
    }
    if (status.Ok() && request.listMailboxes && (record.hasMailboxStorage || !request.readMailboxStorage)) {
        status =
            ReadObjectList(client, record, record.mailboxes, wire::kMailboxClass, {BoxName, BoxNumber, BoxPurpose}, 4);
    }
    if (status.Ok() && request.listForms) status = ReadForms(client, record);
    if (status.Ok() && request.listProfiles) {
        status = ReadObjectList(client, record, record.profiles, wire::kProfileClass,
                                {ProfileName, ProfileClass, Kind, ProfileFlags, ProfileColorSpace, Format}, 2);
    }
    if (status.Ok() && request.listJobs) {
        status = ReadObjectList(client, record, record.jobs, wire::kJobClass, {JobKind, JobState});
    }
    return status;
}

}  // namespace

bool IsAcceptedProductName(ModelNumber model, std::string_view productName) {
    return std::ranges::any_of(kAcceptedProducts, [&](const AcceptedProduct& product) {
        return product.models.Has(model) && product.name == productName;
    });
}

DeviceQueryStatus ReadObjectAttributes(DeviceChannel& channel, DeviceInfoRecord& record,
                                       std::span<const wire::ObjectId> objects,
                                       std::initializer_list<Attribute> attributes, std::size_t objectsPerRequest) {
    std::vector<AttributeRequest> requests;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i % objectsPerRequest == 0) requests.push_back({.attributes = attributes});
        requests.back().objects.push_back(objects[i]);
    }
    const auto [status, answers] = channel.RequestAttributes(requests);
    if (status.Ok()) StoreAttributeAnswers(record, answers);
    return status;
}

Queried<DeviceInfoRecord> RunConfigurationRequest(const QueryTarget& target, std::string_view expectedProduct,
                                                  const ConfigurationRequest& request) {
    DeviceQueryClient client;
    Queried<DeviceInfoRecord> result{OpenChecked(client, target, request.checkProductName ? expectedProduct : "")};
    if (result.status.Ok()) result.status = ReadConfiguration(client, result.value, request);
    return result;
}

Queried<std::vector<FormRow>> RunDeviceInfoRequest(const QueryTarget& target, std::string_view expectedProduct) {
    DeviceQueryClient client;
    DeviceInfoRecord record;
    DeviceQueryStatus status = OpenChecked(client, target, expectedProduct);
    if (status.Ok()) status = ReadForms(client, record);
    return {status, std::move(record.forms)};
}

Queried<TypedListRecord> RunCodedRequests(const QueryTarget& target, std::string_view expectedProduct,
                                          std::span<const wire::ListType> types) {
    if (target.printerName.empty()) return {{QueryError::Failed}};
    DeviceQueryClient client;
    Queried<TypedListRecord> result{OpenChecked(client, target, expectedProduct)};
    for (const wire::ListType type : types) {
        if (!result.status.Ok()) break;
        const auto [status, answers] = client.RequestTypedLists(wire::kEngineObject, type);
        result.status = status;
        // A list of another type in its place would leave the wanted one looking empty.
        const auto wanted = std::ranges::count(answers, type, &wire::TypedList::type);
        if (status.Ok() && (wanted != std::ssize(answers) || !StoreTypedLists(result.value, answers))) {
            result.status.status = QueryError::Failed;
        }
    }
    return result;
}

}  // namespace vms
