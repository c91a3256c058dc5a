// Whose job it is. In the spooler the process belongs to "SYSTEM", so the person has to be found elsewhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vms {

/// Each name has at most 63 characters.
struct UserIdentity {
    std::wstring user;
    std::wstring domain;  ///< empty for a local account

    bool operator==(const UserIdentity&) const = default;
};

/// False for "." and for this computer's name.
bool IsRemoteDomainName(std::wstring_view domain);

/// Who logged on at the computer last; "Unknown User" when Windows does not say.
UserIdentity GetLoggedOnUserName();

/// The logon domain of the workstation's user; empty for a local account.
std::wstring GetWorkstationLogonDomain();

/// The owner that an administrator imposes on all jobs of this computer, if any.
std::optional<UserIdentity> GetJobOwnerFromPolicy();
/// The two places to which the policy can point. The key's path begins with the name of its root.
std::optional<UserIdentity> ReadJobOwnerFromRegistry(std::wstring_view keyPath);
std::optional<UserIdentity> ReadJobOwnerFromFile(const std::wstring& path);

/// A document's title without the name that an office application puts before it.
std::wstring_view StripApplicationTitlePrefix(std::wstring_view title);

}  // namespace vms
