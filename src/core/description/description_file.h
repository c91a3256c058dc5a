#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "core/description/device_description.h"

namespace vms {

/// Reads a description file. Null when it cannot be read or is damaged.
std::unique_ptr<DeviceDescription> LoadDeviceDescription(const std::wstring& path);

/// The same from the file's bytes.
std::unique_ptr<DeviceDescription> ParseDeviceDescription(ByteView image);

/// Whether the name ends in ".XPD", in any case.
bool IsDescriptionFileName(std::wstring_view name);

/// The ANSI code page of the 8-bit texts of a device; the system's for a language that has none.
unsigned CodePageOfLanguage(Language language);

}  // namespace vms
