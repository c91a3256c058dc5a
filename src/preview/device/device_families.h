#pragma once

#include "preview/device/compact_device.h"
#include "preview/device/line_device.h"

namespace vms {

/// The picture of a model: exactly one of the two is set.
struct DeviceFamily {
    ModelSet models;
    const LineDevice* line = nullptr;
    const CompactDevice* compact = nullptr;
};

/// A general office machine for a model without a picture of its own.
const DeviceFamily& GetDeviceFamily(ModelNumber model);

}  // namespace vms
