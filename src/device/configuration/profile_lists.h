#pragma once

#include <span>

#include "device/record/device_info_record.h"
#include "platform/windows.h"

namespace vms {

// Both store the device's colour profiles in the printer's data, and fail when that cannot be written.

/// For PostScript, which names its profiles: all that were added to the device.
bool ApplyIccProfileList(HANDLE printer, std::span<const ProfileRow> profiles);
/// For the other languages, which number them: the added RGB source profiles.
bool ApplyDownloadedProfileNames(HANDLE printer, std::span<const ProfileRow> profiles);

}  // namespace vms
