/*
 * Fills the record with one system query after another. A query that fails leaves its member empty
 * and does not stop the others, so the caller gets a record in any case and must test the members
 * it needs.
 */
#include "core/environment/system_environment.h"

#include <lm.h>

#include <span>

#include "platform/handles.h"
#include "platform/library.h"

namespace vms {
namespace {

constexpr wchar_t kBuildId[] = L"VUVORAZA_4374.2166";

std::wstring ReadVariable(const wchar_t* name) {
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    // The first call counts the terminator, the second does not: for "8" they answer 2 and 1. An
    // unset variable gives 0 twice, and one that grew in between answers a length that does not
    // fit; both end as an empty string.
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::vector<std::wstring> ReadLocalGroups(const std::wstring& user) {
    if (user.empty()) return {};
    BYTE* buffer = nullptr;
    DWORD count = 0;
    DWORD total = 0;
    const NET_API_STATUS status = NetUserGetLocalGroups(nullptr, user.c_str(), 0, LG_INCLUDE_INDIRECT, &buffer,
                                                        MAX_PREFERRED_LENGTH, &count, &total);
    // Owns the buffer before the status is tested, so each return below frees it. The names point
    // into it and are therefore copied into strings.
    const UniqueHandle<void*, NetApiBufferFree> owner(buffer);
    if (status != NERR_Success || !buffer) return {};

    std::vector<std::wstring> groups;
    for (const auto& group : std::span(reinterpret_cast<const LOCALGROUP_USERS_INFO_0*>(buffer), count)) {
        groups.emplace_back(group.lgrui0_name);
    }
    return groups;
}

}  // namespace

SystemEnvironmentRecord CreateSystemEnvironmentRecord(HANDLE printer) {
    SystemEnvironmentRecord record{
        .printer = GetPrinterInfo2(printer),
        .hostPath = GetModulePath(nullptr),
        .computerName = ReadVariable(L"COMPUTERNAME"),
        .processorCount = ReadVariable(L"NUMBER_OF_PROCESSORS"),
        .processorArchitecture = ReadVariable(L"PROCESSOR_ARCHITECTURE"),
        .userName = ReadVariable(L"USERNAME"),
        .buildId = kBuildId,
    };
    if (OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version}; GetVersionExW(&version))
        record.version = version;
    GlobalMemoryStatus(&record.memory);
    // Relies on the user name read above; an empty one gives no groups.
    record.localGroups = ReadLocalGroups(record.userName);
    GetLocalTime(&record.date);
    // One clock reading serves both, so date and time cannot fall on different sides of midnight.
    record.time = record.date;
    return record;
}

}  // namespace vms
