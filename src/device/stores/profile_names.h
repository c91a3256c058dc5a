// The colour profiles that were downloaded to a device whose language refers to them by number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms {

/// A row of the printer data "DLProfileName".
struct DownloadedProfileName {
    std::int16_t id = 0;
    wchar_t name[128]{};
};
static_assert(sizeof(DownloadedProfileName) == 258);

std::vector<DownloadedProfileName> LoadDownloadedProfileNames(HANDLE printer);
/// No rows delete the value.
bool SaveDownloadedProfileNames(HANDLE printer, std::span<const DownloadedProfileName> rows);

/// The rows for the names that the device reports now. A name keeps its id, since stored settings refer to it, and a
/// new name gets one above all stored ones.
std::vector<DownloadedProfileName> MergeDownloadedProfileNames(std::span<const DownloadedProfileName> stored,
                                                               std::span<const std::wstring> names);

/// A downloaded profile for an id above 0, a built-in one for an id below. Empty for an unknown id.
std::wstring GetProfileNameById(HANDLE printer, std::int16_t id);

}  // namespace vms
