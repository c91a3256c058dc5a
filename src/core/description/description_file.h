#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/description/device_description.h"

namespace vms {

/// Reads a description file. Null when it cannot be read or is damaged.
std::unique_ptr<DeviceDescription> LoadDeviceDescription(const std::wstring& path);

/// Whether the name ends in ".XPD", in any case.
bool IsDescriptionFileName(std::wstring_view name);

}  // namespace vms
