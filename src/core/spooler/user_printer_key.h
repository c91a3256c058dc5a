// The current user's own values for one printer, below Software\Vemra\<product>\<printer>\<subkey>.
#pragma once

#include <string>
#include <string_view>

#include "base/registry.h"
#include "vocabulary/pdl_family.h"

namespace vms {

/// The subkey and the value in which each user keeps the page composer's lock button.
inline constexpr wchar_t kUserCoreDataKey[] = L"CoreData";
inline constexpr wchar_t kLockButtonValue[] = L"LockButtonStatus";

/// Whether a printer's or driver's name shows the "TORVLX" edition of the language that is also sold as "KEZ II".
bool IsTorvLxName(std::wstring_view name);

/// The current user's key of a page description language, with a final backslash; empty for a language that has none.
/// This driver's own language keeps its product's values there.
std::wstring GetPdlRegistryRoot(PdlFamily family, bool torvLxEdition = false);

struct UserPrinterKey {
    std::wstring_view product;
    std::wstring_view printerName;
    std::wstring_view subKey;
};

/// Reads from the hive of the user whom the thread acts for.
std::optional<Bytes> ReadUserPrinterValue(const UserPrinterKey& key, const std::wstring& name);
bool WriteUserPrinterValue(const UserPrinterKey& key, const std::wstring& name, DWORD type, ByteView data);
/// For the user whom the thread impersonates, which in the spooler is not the process's.
bool DeleteUserPrinterKey(const UserPrinterKey& key);

}  // namespace vms
