#include "device/user/user_identity.h"

#include "base/byte_reader.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "platform/handles.h"

#include <lm.h>

namespace vms {
namespace {

constexpr std::size_t kMaxNameLength = 63;

constexpr wchar_t kLogonUiKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI";
constexpr wchar_t kWinlogonKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr wchar_t kPolicyKey[] = L"SOFTWARE\\Vemra\\PrinterDriver\\JobOwner";

enum class OwnerPlace : DWORD { Registry = 0, File = 1 };

struct OwnerFile {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t codePage;
    wchar_t owner[kMaxNameLength + 1];
    wchar_t domain[kMaxNameLength + 1];
};
static_assert(sizeof(OwnerFile) == 268);

constexpr std::uint32_t kOwnerFileMagic = 0x434A4F44;
constexpr std::uint32_t kOwnerFileVersion = 256;
constexpr std::uint32_t kUtf16CodePage = 1200;

constexpr std::wstring_view kTitlePrefixes[] = {L"Microsoft Word - ", L"Microsoft PowerPoint - ",
                                                L"Microsoft Office Outlook - ", L"Microsoft Outlook - "};

std::optional<Bytes> ReadTyped(HKEY root, std::wstring_view key, const wchar_t* name, DWORD wantedType) {
    DWORD type = REG_NONE;
    std::optional<Bytes> value = RegQueryJoinedKey({root, {key}}, name, &type);
    return type == wantedType ? value : std::nullopt;
}

/// Empty when it is missing or no text.
std::wstring ReadText(HKEY root, std::wstring_view key, const wchar_t* name) {
    return TextFromBytes(ReadTyped(root, key, name, REG_SZ).value_or(Bytes()));
}

/// Nothing without a user.
std::optional<UserIdentity> MakeIdentity(std::wstring_view user, std::wstring_view domain) {
    if (user.empty()) return std::nullopt;
    return UserIdentity{std::wstring(user.substr(0, kMaxNameLength)), std::wstring(domain.substr(0, kMaxNameLength))};
}

std::optional<UserIdentity> MakeLogonIdentity(std::wstring_view user, std::wstring_view domain) {
    return MakeIdentity(user, IsRemoteDomainName(domain) ? domain : L"");
}

HKEY FindRootKey(std::wstring_view name) {
    const std::pair<std::wstring_view, HKEY> roots[] = {
        {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},         {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},       {L"HKEY_USERS", HKEY_USERS},
        {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA}, {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
        {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
    };
    for (const auto& [rootName, root] : roots) {
        if (EqualsIgnoringCase(name, rootName)) return root;
    }
    return nullptr;
}

bool RunsAsSystem() {
    wchar_t name[UNLEN + 1];
    DWORD size = std::size(name);
    return GetUserNameW(name, &size) && EqualsIgnoringCase(name, L"SYSTEM");
}

}  // namespace

bool IsRemoteDomainName(std::wstring_view domain) {
    if (domain.empty() || domain == L".") return false;
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = std::size(computer);
    return !GetComputerNameW(computer, &size) || !EqualsIgnoringCase(domain, computer);
}

UserIdentity GetLoggedOnUserName() {
    const std::wstring last = ReadText(HKEY_LOCAL_MACHINE, kLogonUiKey, L"LastLoggedOnUser");
    const std::size_t split = last.rfind(L'\\');
    auto identity = split == std::wstring::npos ? MakeIdentity(last, L"")
                                                : MakeLogonIdentity(last.substr(split + 1), last.substr(0, split));
    if (!identity) {
        identity = MakeLogonIdentity(ReadText(HKEY_LOCAL_MACHINE, kWinlogonKey, L"DefaultUserName"),
                                     ReadText(HKEY_LOCAL_MACHINE, kWinlogonKey, L"DefaultDomainName"));
    }
    return identity.value_or(UserIdentity{L"Unknown User"});
}

std::wstring GetWorkstationLogonDomain() {
    UniqueHandle<BYTE*, NetApiBufferFree> buffer;
    if (NetWkstaUserGetInfo(nullptr, 1, buffer.Put()) != NERR_Success || !buffer) return {};
    const std::wstring_view domain =
        TextOrEmpty(reinterpret_cast<WKSTA_USER_INFO_1*>(buffer.Get())->wkui1_logon_domain);
    return IsRemoteDomainName(domain) ? std::wstring(domain.substr(0, kMaxNameLength)) : std::wstring();
}

std::optional<UserIdentity> GetJobOwnerFromPolicy() {
    const std::optional<Bytes> type = ReadTyped(HKEY_LOCAL_MACHINE, kPolicyKey, L"DataType", REG_DWORD);
    if (!type) return std::nullopt;
    const std::wstring path = ReadText(HKEY_LOCAL_MACHINE, kPolicyKey, L"DataPath");
    const std::optional<OwnerPlace> place = ReadAt<OwnerPlace>(*type, 0);

    std::optional<UserIdentity> owner;
    if (place == OwnerPlace::Registry) owner = ReadJobOwnerFromRegistry(path);
    if (place == OwnerPlace::File) owner = ReadJobOwnerFromFile(path);
    if (owner && owner->domain.empty()) {
        owner->domain = RunsAsSystem() ? GetLoggedOnUserName().domain : GetWorkstationLogonDomain();
    }
    return owner;
}

std::optional<UserIdentity> ReadJobOwnerFromRegistry(std::wstring_view keyPath) {
    const std::size_t split = keyPath.find(L'\\');
    const HKEY root = FindRootKey(keyPath.substr(0, split));
    if (!root) return std::nullopt;
    const std::wstring_view key = split == std::wstring_view::npos ? L"" : keyPath.substr(split + 1);
    return MakeIdentity(ReadText(root, key, L"Owner"), ReadText(root, key, L"Domain"));
}

std::optional<UserIdentity> ReadJobOwnerFromFile(const std::wstring& path) {
    if (path.empty()) return std::nullopt;
    const UniqueKernelHandle file(CreateFileAsPrinterSelf(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    OwnerFile content{};
    DWORD read = 0;
    if (!file || !ReadFile(file.Get(), &content, sizeof content, &read, nullptr) || content.magic != kOwnerFileMagic ||
        content.version != kOwnerFileVersion || content.codePage != kUtf16CodePage) {
        return std::nullopt;
    }
    return MakeIdentity(FieldText(content.owner), FieldText(content.domain));
}

std::wstring_view StripApplicationTitlePrefix(std::wstring_view title) {
    for (const std::wstring_view prefix : kTitlePrefixes) {
        if (title.starts_with(prefix)) return title.substr(prefix.size());
    }
    return title;
}

}  // namespace vms
