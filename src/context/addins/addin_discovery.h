// Finding the add-ins of a printer: each is announced by a .CPI file among the driver's dependent files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vms {

class DriverContext;

inline constexpr size_t kMaxAddins = 8;

/// The keys of a .CPI file that name its files. The first is the add-in category, and names the module that is loaded.
inline constexpr const wchar_t* kAddinFileKeys[] = {
    L"{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}",
    L"{77E1121F-EF92-40C3-9811-640DFC95F427}",
    L"{DF5D9AF5-9413-43D3-B1D6-004F9E0C7C26}",
};

struct AddinCandidate {
    std::wstring cpiPath;
    std::wstring moduleName;  ///< Empty when the .CPI file names none.
    uint32_t callOrder = 500;
};

/// The add-ins that are switched on for the printer, at most kMaxAddins, in the order in which they are called.
std::vector<AddinCandidate> AddinDiscover(DriverContext& context);
std::vector<AddinCandidate> AddinDiscover(const std::wstring& driverPath, std::span<const std::wstring> dependentFiles,
                                          const std::wstring& deviceName);

/// Their .CPI paths. The number of add-ins is this list's size.
std::vector<std::wstring> GetAddinNames(DriverContext& context);

/// A value of a .CPI file's "Add-Ins" section, cut to `maxLength` characters; empty when missing.
std::wstring ReadAddinValue(const std::wstring& cpiPath, const wchar_t* key, size_t maxLength);

}  // namespace vms
