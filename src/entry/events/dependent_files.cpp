#include "entry/events/dependent_files.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/registry.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "platform/handles.h"

namespace vms {
namespace {

using NameList = std::vector<std::wstring>;

NameList ReadNames(HKEY key, const wchar_t* value) {
    const Bytes stored = RegReadValue(key, L"", value).value_or(Bytes());
    // With terminators to spare, in case the stored list lacks its own.
    std::wstring names(stored.size() / sizeof(wchar_t) + 3, L'\0');
    std::ranges::copy(stored, reinterpret_cast<uint8_t*>(names.data()));
    return SplitNameList(names.c_str());
}

// Appends the names that the list lacks, and answers it as stored.
std::optional<NameList> AddMissingNames(HKEY key, const wchar_t* value, const NameList& added) {
    NameList names = ReadNames(key, value);
    for (const std::wstring& name : added) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    std::wstring joined;
    for (const std::wstring& name : names) joined += name + L'\0';
    joined += L'\0';
    const ByteView bytes = BytesOfElements(joined);
    if (RegSetValueExW(key, value, 0, REG_MULTI_SZ, bytes.data(), bytes.size()) != ERROR_SUCCESS) return std::nullopt;
    return names;
}

}  // namespace

bool RegisterDependentConfigFile(HANDLE printer, const std::wstring& fileName) {
    const auto driver = GetDriverInfo2(printer);
    if (!driver || !driver->pEnvironment || !driver->pName) return false;
    const std::wstring path =
        FormatText(L"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\%s\\Drivers\\Version-%d\\%s",
                   driver->pEnvironment, driver->cVersion, driver->pName);
    UniqueKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_WRITE, key.Put()) != ERROR_SUCCESS)
        return false;

    const auto configFiles = AddMissingNames(key.Get(), L"Dependent ConfigFiles", {fileName});
    return configFiles && AddMissingNames(key.Get(), L"Dependent Files", *configFiles);
}

}  // namespace vms
