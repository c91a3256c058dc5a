#include "core/spooler/user_printer_key.h"

#include "base/registry.h"
#include "platform/handles.h"

namespace vms {
namespace {

struct LanguageKey {
    PdlFamily family;
    std::wstring_view subkey;
};

constexpr LanguageKey kLanguageKeys[] = {
    {PdlFamily::Torv4, L"TORV4\\"}, {PdlFamily::Pcl5e, L"PCL5e\\"},     {PdlFamily::Pcl5c, L"PCL5c\\"},
    {PdlFamily::Pcl6, L"PCL6\\"},   {PdlFamily::PostScript3, L"ZO3\\"}, {PdlFamily::TorvLx, L"KEZ II\\"},
};
constexpr std::wstring_view kTorvLxEditionSubkey = L"TORVLX\\";

std::wstring ProductKey(const UserPrinterKey& key) {
    return std::wstring(kMakerKey).append(key.product);
}

// A shared printer, \\server\name, becomes a key for the server with one for the printer below it.
std::wstring_view PrinterKey(const UserPrinterKey& key) {
    return key.printerName.substr(key.printerName.starts_with(L"\\\\") ? 2 : 0);
}

// The hive of the user whom the thread acts for. The predefined key stays the process's user's, which in the spooler
// is not the caller.
UniqueKey OpenCallersHive() {
    UniqueKey user;
    if (RegOpenCurrentUser(KEY_ALL_ACCESS, user.Put()) != ERROR_SUCCESS) return {};
    return user;
}

// Whether the thread impersonates a client, whose hive is then not the predefined key's. The caller's error stays.
bool ActsForAClient() {
    const DWORD error = ::GetLastError();
    UniqueKernelHandle token;
    const bool client =
        OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()) || ::GetLastError() != ERROR_NO_TOKEN;
    ::SetLastError(error);
    return client;
}

}  // namespace

bool IsTorvLxName(std::wstring_view name) {
    return name.find(L"TORVLX") != std::wstring_view::npos || name.find(L"MELDO2") != std::wstring_view::npos;
}

std::wstring GetPdlRegistryRoot(PdlFamily family, bool torvLxEdition) {
    if (family == PdlFamily::TorvLx && torvLxEdition) return std::wstring(kMakerKey).append(kTorvLxEditionSubkey);
    for (const LanguageKey& language : kLanguageKeys) {
        if (language.family == family) return std::wstring(kMakerKey).append(language.subkey);
    }
    return {};
}

std::optional<Bytes> ReadUserPrinterValue(const UserPrinterKey& key, const std::wstring& name) {
    // Every instance reads here, and opening the thread's user's hive takes many more system calls than asking whether
    // it impersonates: a thread that acts for nobody acts for its process's user, whose hive the predefined key is.
    UniqueKey client;
    if (ActsForAClient()) {
        client = OpenCallersHive();
        if (!client) return std::nullopt;
    }
    const HKEY user = client ? client.Get() : HKEY_CURRENT_USER;
    return RegQueryJoinedKey({user, {ProductKey(key), PrinterKey(key), key.subKey}}, name);
}

bool WriteUserPrinterValue(const UserPrinterKey& key, const std::wstring& name, DWORD type, ByteView data) {
    return RegWriteJoinedKey({HKEY_CURRENT_USER, {ProductKey(key), PrinterKey(key), key.subKey}}, name, type, data);
}

bool DeleteUserPrinterKey(const UserPrinterKey& key) {
    const UniqueKey user = OpenCallersHive();
    return user && RegDeleteJoinedKey({user.Get(), {ProductKey(key), PrinterKey(key)}}, std::wstring(key.subKey));
}

}  // namespace vms
