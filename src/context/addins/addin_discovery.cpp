/*
 * Finds the add-ins installed with a printer driver and puts them in the order in which they are
 * to be called. The candidates are the .CPI files among the driver's dependent files; an INI file
 * beside the driver can switch each one off per device, and the .CPI file itself, read as an INI
 * file, gives the module name and call order. The overload taking a context only gathers the
 * inputs for the one that does the work. Trouble with paths or names gives an empty list, not an
 * error.
 */
#include "context/addins/addin_discovery.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/spooler/spooler.h"

namespace vms {
namespace {

constexpr wchar_t kAddinSection[] = L"Add-Ins";
constexpr size_t kMaxSwitchLength = 15;
// Others keep these names in fields of MAX_PATH characters, with one to spare.
constexpr size_t kMaxNameLength = MAX_PATH - 2;

std::wstring ReadIniValue(const std::wstring& file, const wchar_t* section, const wchar_t* key, size_t maxLength) {
    // The extra character is for the NUL, which the returned count leaves out. A missing file or
    // key gives an empty text, and a longer value is cut to `maxLength`.
    std::wstring value(maxLength + 1, L'\0');
    value.resize(GetPrivateProfileStringW(section, key, L"", value.data(), value.size(), file.c_str()));
    return value;
}

// The file that switches add-ins on and off: AB123X.DLL has ABADZ123X.ini beside it.
std::wstring SwitchFileOf(const std::wstring& driverPath) {
    std::wstring name(FileNameOf(driverPath));
    name.resize(name.size() - ExtensionOf(name).size());
    // The insertion below needs two characters to go behind; a shorter name has no switch file,
    // and so no add-ins.
    if (name.size() < 2) return {};
    return JoinPath(FolderOf(driverPath), name.insert(2, L"ADZ") + L".ini");
}

AddinCandidate ReadCandidate(const std::wstring& cpiPath) {
    AddinCandidate candidate{cpiPath, ReadAddinValue(cpiPath, kAddinFileKeys[0], MAX_PATH - 1)};
    // Without a module name the call order keeps its default.
    if (!candidate.moduleName.empty()) {
        candidate.callOrder =
            GetPrivateProfileIntW(kAddinSection, L"CallOrderOfUIAdd-in", candidate.callOrder, cpiPath.c_str());
    }
    return candidate;
}

}  // namespace

std::wstring ReadAddinValue(const std::wstring& cpiPath, const wchar_t* key, size_t maxLength) {
    return ReadIniValue(cpiPath, kAddinSection, key, maxLength);
}

std::vector<AddinCandidate> AddinDiscover(const std::wstring& driverPath, std::span<const std::wstring> dependentFiles,
                                          const std::wstring& deviceName) {
    const std::wstring switches = SwitchFileOf(driverPath);
    if (switches.empty() || switches.size() >= MAX_PATH) return {};

    std::vector<AddinCandidate> addins;
    for (const std::wstring& file : dependentFiles) {
        if (!EqualsIgnoringCase(ExtensionOf(file), L".CPI")) continue;
        // One unusable path drops the whole list. A folder is required because the INI functions
        // look for a bare file name in the Windows directory.
        if (file.size() >= MAX_PATH || FolderOf(file).empty()) return {};
        const std::wstring name(FileNameOf(file));
        // The section is the device and the key the file name. Only OFF, in any case, disables an
        // add-in; with no entry it stays on.
        if (!EqualsIgnoringCase(ReadIniValue(switches, deviceName.c_str(), name.c_str(), kMaxSwitchLength), L"OFF")) {
            addins.push_back(ReadCandidate(file));
        }
    }
    // The add-ins that were installed last win.
    if (addins.size() > kMaxAddins) addins.erase(addins.begin(), addins.end() - kMaxAddins);
    // Stable, so add-ins with equal call orders stay in the order of the dependent files.
    std::ranges::stable_sort(addins, {}, &AddinCandidate::callOrder);

    const auto tooLong = [](const AddinCandidate& addin) {
        return std::max(addin.cpiPath.size(), addin.moduleName.size()) > kMaxNameLength;
    };
    // Paths and module names can be up to 259 characters here, so it is exactly that length, one
    // over the 258 allowed, that empties the list.
    if (std::ranges::any_of(addins, tooLong)) return {};
    return addins;
}

std::vector<AddinCandidate> AddinDiscover(DriverContext& context) {
    const auto driver = GetDriverInfo3(context.GetPrinterHandle());
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!driver || !driver->pDriverPath || !description) return {};
    return AddinDiscover(driver->pDriverPath, SplitNameList(driver->pDependentFiles), description->identity.modelName);
}

std::vector<std::wstring> GetAddinNames(DriverContext& context) {
    std::vector<std::wstring> names;
    // The list is a temporary of this loop, so its paths can be moved out; they keep the call
    // order.
    for (AddinCandidate& addin : AddinDiscover(context)) names.push_back(std::move(addin.cpiPath));
    return names;
}

}  // namespace vms
