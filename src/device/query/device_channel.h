#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "device/query/answers.h"
#include "device/query/query_status.h"
#include "platform/handles.h"
#include "vocabulary/model_number.h"

namespace vms {

/// The printer whose device is to be asked. The handle stays the caller's.
struct QueryTarget {
    ModelNumber model = 0;
    HANDLE printer = nullptr;
    std::wstring printerName;
};

/// These attributes of each of these objects.
struct AttributeRequest {
    std::vector<wire::ObjectId> objects;
    std::vector<wire::Attribute> attributes;
};

/// What both ways to a device, the device-information library and the USB module, can do.
class DeviceChannel : Immovable {
public:
    virtual ~DeviceChannel() = default;

    /// A channel that fails to open holds nothing; one that opens is closed when it goes.
    virtual DeviceQueryStatus Open(const QueryTarget& target) = 0;
    /// One answer for each request, up to the first failure.
    virtual Queried<Answers<wire::AnswerList>> RequestAttributes(std::span<const AttributeRequest> requests) = 0;
    /// Fills the buffer with a wire::CalibrationHeader and its data.
    virtual bool GetCalibrationData(wire::ObjectId id, ByteSpan buffer) = 0;
};

/// A list of a request, whose items the memory keeps.
template <typename T>
wire::List<T, std::uint16_t> KeepList(wire::Memory& memory, std::span<const T> items) {
    return {static_cast<std::uint16_t>(items.size()), memory.Keep(items)};
}

inline wire::ObjectAttributesRequest MakeWireRequest(wire::Memory& memory, const AttributeRequest& request) {
    return {.objects = KeepList<wire::ObjectId>(memory, request.objects),
            .attributes = KeepList<wire::Attribute>(memory, request.attributes)};
}

}  // namespace vms
