#pragma once

#include "device/query/device_channel.h"
#include "device/query/query_library.h"

namespace vms {

/// A printer on a USB port, through the USB device module of its driver directory.
class UsbSession final : public DeviceChannel {
public:
    UsbSession() = default;
    ~UsbSession() override;

    DeviceQueryStatus Open(const QueryTarget& target) override;
    Queried<Answers<wire::AnswerList>> RequestAttributes(std::span<const AttributeRequest> requests) override;
    bool GetCalibrationData(wire::ObjectId id, ByteSpan buffer) override;

private:
    bool ResolveFunctions();

    QueryLibrary library_;
    wire::LmFunctions functions_{};
    void* handle_ = nullptr;
    bool open_ = false;
};

}  // namespace vms
