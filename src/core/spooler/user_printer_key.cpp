#include "core/spooler/user_printer_key.h"

#include "base/registry.h"
#include "platform/handles.h"

namespace vms {
namespace {

std::wstring ProductKey(const UserPrinterKey& key) {
    return std::wstring(kMakerKey).append(key.product);
}

// A shared printer, \\server\name, becomes a key for the server with one for the printer below it.
std::wstring_view PrinterKey(const UserPrinterKey& key) {
    return key.printerName.substr(key.printerName.starts_with(L"\\\\") ? 2 : 0);
}

}  // namespace

std::optional<Bytes> ReadUserPrinterValue(const UserPrinterKey& key, const std::wstring& name) {
    return RegQueryJoinedKey({HKEY_CURRENT_USER, {ProductKey(key), PrinterKey(key), key.subKey}}, name);
}

bool WriteUserPrinterValue(const UserPrinterKey& key, const std::wstring& name, DWORD type, ByteView data) {
    return RegWriteJoinedKey({HKEY_CURRENT_USER, {ProductKey(key), PrinterKey(key), key.subKey}}, name, type, data);
}

bool DeleteUserPrinterKey(const UserPrinterKey& key) {
    UniqueKey user;
    return RegOpenCurrentUser(KEY_ALL_ACCESS, user.Put()) == ERROR_SUCCESS &&
           RegDeleteJoinedKey({user.Get(), {ProductKey(key), PrinterKey(key)}}, std::wstring(key.subKey));
}

}  // namespace vms
