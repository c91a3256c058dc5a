// Filling a DeviceInfoRecord from the device, one list at a time.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "device/query/device_query_client.h"
#include "device/record/device_info_record.h"
#include "device/record/typed_lists.h"

namespace vms {

struct AttributePair {
    wire::ObjectId object = 0;
    wire::Attribute attribute{};

    bool operator==(const AttributePair&) const = default;
};

/// What one query of the configuration asks.
struct ConfigurationRequest {
    bool query = false;  ///< false for a model whose devices cannot be asked
    bool checkProductName = false;
    bool readMailboxStorage = false;  ///< without such storage the mailboxes are not listed
    std::vector<AttributePair> pairs;
    std::vector<std::string_view> sourceNameKeys;
    std::vector<wire::ItemProperty> itemProperties;
    bool listMailboxes = false;
    bool listForms = false;
    bool listProfiles = false;
    bool listJobs = false;
    bool readCalibration = false;  ///< a step of its own, after the query
};

/// Whether a device of that model may call itself so, although its description has another name.
bool IsAcceptedProductName(ModelNumber model, std::string_view productName);

// Each of these three has a session of its own. It ends with WrongDevice, before anything is read, when the device's
// product name is neither the expected one nor an accepted one; an empty expected name accepts all.

Queried<DeviceInfoRecord> RunConfigurationRequest(const QueryTarget& target, std::string_view expectedProduct,
                                                  const ConfigurationRequest& request);
/// The forms stored on the device.
Queried<std::vector<FormRow>> RunDeviceInfoRequest(const QueryTarget& target, std::string_view expectedProduct);
/// Lists of the print engine.
Queried<TypedListRecord> RunCodedRequests(const QueryTarget& target, std::string_view expectedProduct,
                                          std::span<const wire::ListType> types);

/// Asks for the attributes of the objects, so many objects at a time, and stores the answers.
DeviceQueryStatus ReadObjectAttributes(DeviceChannel& channel, DeviceInfoRecord& record,
                                       std::span<const wire::ObjectId> objects,
                                       std::initializer_list<wire::Attribute> attributes,
                                       std::size_t objectsPerRequest = 1);

/// Replaces the rows by an empty one for each object of the class, and answers their ids.
template <typename Row>
Queried<std::vector<wire::ObjectId>> ListRows(DeviceQueryClient& client, wire::ObjectClass objectClass,
                                              std::vector<Row>& rows) {
    auto listed = client.ListObjects(objectClass);
    if (!listed.status.Ok()) return listed;
    rows.clear();
    for (const wire::ObjectId object : listed.value) rows.emplace_back().object = object;
    return listed;
}

/// Lists a class into those rows of the record and fills them.
template <typename Row>
DeviceQueryStatus ReadObjectList(DeviceQueryClient& client, DeviceInfoRecord& record, std::vector<Row>& rows,
                                 wire::ObjectClass objectClass, std::initializer_list<wire::Attribute> attributes,
                                 std::size_t objectsPerRequest = 1) {
    const auto [status, objects] = ListRows(client, objectClass, rows);
    return status.Ok() ? ReadObjectAttributes(client, record, objects, attributes, objectsPerRequest) : status;
}

}  // namespace vms
