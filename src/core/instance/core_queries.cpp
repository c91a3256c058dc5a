/*
 * Answers questions about the device from the instance's description. Each member fetches the
 * description anew and hands it to the free function of the same name, which needs the vms::
 * prefix because the member hides it. Without a description the result is 0, nullopt or a default
 * DeviceAnswer, and Report is not reached.
 */
#include "core/description/description_queries.h"
#include "core/description/device_attributes.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

DeviceAnswer Report(CoreInstance& core, DeviceAnswer answer) {
    // Only a buffer that is too small becomes a last error here; any other status reaches the
    // caller in the answer alone.
    if (answer.status == DeviceAnswer::Status::BufferTooSmall) core.SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return answer;
}

}  // namespace

uint64_t CoreInstance::GetDeviceAttribute(DeviceAttributeId id) {
    const DeviceDescription* description = GetDeviceDescription();
    return description ? vms::GetDeviceAttribute(*description, id) : 0;
}

std::optional<bool> CoreInstance::TestDeviceCapability(DeviceCapabilityId id) {
    const DeviceDescription* description = GetDeviceDescription();
    return description ? vms::TestDeviceCapability(*description, id) : std::nullopt;
}

DeviceAnswer CoreInstance::GetDeviceValue(DeviceValueId id, ByteSpan buffer) {
    const DeviceDescription* description = GetDeviceDescription();
    return description ? Report(*this, vms::GetDeviceValue(*description, id, buffer)) : DeviceAnswer{};
}

DeviceAnswer CoreInstance::CopyDeviceList(DeviceListKind kind, DeviceListSelection selection, ByteSpan buffer) {
    const DeviceDescription* description = GetDeviceDescription();
    return description ? Report(*this, vms::CopyDeviceList(*description, kind, selection, buffer)) : DeviceAnswer{};
}

}  // namespace vms
