#include "entry/events/driver_events.h"

#include <algorithm>

#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "context/crash_report.h"
#include "core/spooler/spooler.h"
#include "platform/driver_interface.h"
#include "platform/handles.h"

namespace vms {
namespace {

constexpr wchar_t kUpdateExtension[] = L".UPD";
constexpr wchar_t kEventSourcesKey[] = L"SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\";

bool IsUpdateFile(std::wstring_view path) {
    return EqualsIgnoringCase(ExtensionOf(path), kUpdateExtension);
}

// Updates leave numbered copies of the listed file beside it, of which the spooler knows nothing.
void DeleteStaleUpdateFiles(const DRIVER_INFO_3W& driver) {
    const std::vector<std::wstring> files = SplitNameList(driver.pDependentFiles);
    const auto listed = std::ranges::find_if(files, IsUpdateFile);
    // A name without a folder would be looked for in the spooler's current directory.
    if (listed == files.end() || listed->size() >= MAX_PATH || FolderOf(*listed).empty()) return;

    const std::wstring pattern =
        listed->substr(0, listed->size() - ExtensionOf(*listed).size()) + L'*' + kUpdateExtension;
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW(pattern.c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        // The pattern also matches longer extensions, through their short names.
        if (IsUpdateFile(found.cFileName)) DeleteFileW(JoinPath(FolderOf(*listed), found.cFileName).c_str());
    }
}

void RegisterEventLogSource(std::wstring_view driverPath) {
    const std::wstring_view directory = FolderOf(driverPath);
    const std::wstring messageFile = JoinPath(directory, L"VMXP0LOG.DLL");
    if (directory.empty() || std::max(driverPath.size(), messageFile.size()) >= MAX_PATH) return;

    const std::wstring key = std::wstring(kEventSourcesKey) + kEventSourceStem + directory.back();
    if (RegWriteJoinedKey({HKEY_LOCAL_MACHINE, {key}}, L"EventMessageFile", REG_EXPAND_SZ,
                          BytesOfElements(messageFile + L'\0'))) {
        RegWriteDword(HKEY_LOCAL_MACHINE, key, L"TypesSupported", EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE);
    }
}

}  // namespace

void HandleDriverEvent(DWORD event, DWORD level, const BYTE* information) {
    if (!information) return;
    if (event == DRIVER_EVENT_DELETE && level == 3) {
        DeleteStaleUpdateFiles(*reinterpret_cast<const DRIVER_INFO_3W*>(information));
    }
    // These levels all begin like the second.
    if (level >= 2 && level <= 6) {
        RegisterEventLogSource(TextOrEmpty(reinterpret_cast<const DRIVER_INFO_2W*>(information)->pDriverPath));
    }
}

}  // namespace vms
