// The identity of the device that the user's printer talked to last, which the rendering half reads.
#pragma once

#include <optional>
#include <string_view>

#include "device/protocol/attribute_values.h"
#include "platform/windows.h"

namespace vms {

/// Nothing when none is stored.
std::optional<wire::IdentityValue> LoadDeviceIdentity(HANDLE printer, std::wstring_view printerName);
bool SaveDeviceIdentity(HANDLE printer, std::wstring_view printerName, const wire::IdentityValue& identity);

}  // namespace vms
