// The language DLL of a CoreInstance, and what it knows about the user and the host program.

#include <cwchar>

#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/instance/core_instance.h"
#include "core/resources/resource_chooser.h"
#include "core/resources/string_cache.h"
#include "platform/library.h"

namespace vms {
namespace {

// Reads hexadecimal text, so "00000409" gives 0x409. The digits are checked first because wcstoull
// would also take spaces, a sign or "0x". Missing or refused text gives 0.
LCID ReadUserLocale() {
    constexpr size_t kMaxDigits = 9;
    const std::wstring text =
        RegReadStringOrDefault(HKEY_CURRENT_USER, L"Control Panel\\International", L"Locale", L"");
    if (text.size() > kMaxDigits || text.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos) return 0;
    return static_cast<LCID>(std::wcstoull(text.c_str(), nullptr, 16));
}

// Lowers A to Z only, whatever the locale. Just the last extension goes: "Viewer.Main.EXE" becomes
// "viewer.main". A name without a dot stays whole, since substr takes npos as its length.
std::wstring LowerCaseStem(std::wstring_view path) {
    const std::wstring_view name = FileNameOf(path);
    std::wstring stem(name.substr(0, name.rfind(L'.')));
    for (wchar_t& character : stem) {
        if (character >= L'A' && character <= L'Z') character += L'a' - L'A';
    }
    return stem;
}

}  // namespace

const std::wstring& CoreInstance::GetResourceModuleName() {
    // An empty name means not yet known, so a hook that gives no language is asked again at the
    // next call.
    if (resourceModuleName_.empty()) {
        if (const std::optional<uint32_t> language = hooks_->GetResourceLanguage(*this)) {
            resourceModuleName_ = BuildResourceModuleName(GetDriverFileName(), *language);
        }
    }
    return resourceModuleName_;
}

HMODULE CoreInstance::LoadResourceModule() {
    if (!languageModule_) {
        // The instance keeps the handle after the first success; a load that fails is tried again
        // at the next call.
        const std::wstring path = GetDriverFilePath(GetResourceModuleName());
        if (!path.empty()) languageModule_ = LoadLibraryByPath(path);
    }
    return languageModule_.Get();
}

std::wstring CoreInstance::LoadResourceString(UINT id) {
    // The module goes in as a callback, so this line by itself loads no DLL.
    return GetCachedString(GetDriverFilePath(GetResourceModuleName()), id, [&] { return LoadResourceModule(); });
}

ByteView CoreInstance::LoadResourceData(UINT id, const wchar_t* type) {
    const HMODULE module = LoadResourceModule();
    return module ? LoadModuleData(module, id, type) : ByteView();
}

LCID CoreInstance::GetUserLocale() {
    // 0 stands for not yet read, so a failed read is repeated at each call.
    if (userLocale_ == 0) userLocale_ = ReadUserLocale();
    return userLocale_;
}

const std::wstring& CoreInstance::GetHostModuleStem() {
    if (hostModuleStem_.empty()) hostModuleStem_ = LowerCaseStem(GetModulePath(nullptr));
    return hostModuleStem_;
}

bool CoreInstance::TestAppCompatFlag(Flags<AppCompatFlag> mask) {
    // The result is kept even when no row matches, as an empty set, so the table is walked once.
    // Without a table the optional stays empty and every mask tests false.
    if (!appCompatFlags_ && info_.appCompatTable) {
        const AppCompatRow* row = info_.appCompatTable;
        while (row->stem && !EqualsIgnoringCase(row->stem, GetHostModuleStem())) ++row;
        appCompatFlags_ = row->stem ? row->flags : Flags<AppCompatFlag>{};
    }
    return appCompatFlags_ && appCompatFlags_->HasAny(mask);
}

}  // namespace vms
