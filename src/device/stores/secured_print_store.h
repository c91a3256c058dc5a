#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/account/account_record.h"
#include "platform/windows.h"

namespace vms {

inline constexpr std::size_t kMaxSecuredUserNameLength = 32;

/// What the printer asks for before it releases a secured job.
struct SecuredUser {
    std::wstring userName;
    std::wstring pin;  ///< decimal digits; leading zeros count

    bool operator==(const SecuredUser&) const = default;
};

/// The current user's secured-print values for one printer; the name and the PIN are stored so that only that user can
/// read them. A reader answers nothing when the value is missing or damaged. A writer refuses a name that is too long
/// and a PIN that PackPin refuses, and then keeps what is stored.
class SecuredPrintStore {
public:
    SecuredPrintStore(HANDLE printer, std::wstring_view printerName);

    /// What the user has saved.
    std::optional<SecuredUser> LoadSecuredPrintData() const;
    bool SaveSecuredPrintData(const SecuredUser& user) const;
    /// What the last secured job carried.
    std::optional<SecuredUser> LoadSecuredLastData() const;
    bool SaveSecuredLastData(const SecuredUser& user) const;

    /// Counts as true when it is not stored.
    std::optional<bool> GetSecuredConfirmUserInfo() const;
    /// Only a flag of 1 is stored as on: the printer's default word may hold other values.
    bool SetSecuredConfirmUserInfo(std::uint32_t flag) const;
    std::optional<bool> GetSecuredConfirmUserName() const;
    bool SetSecuredConfirmUserName(bool confirm) const;
    std::optional<bool> GetSecuredUseLastSetting() const;
    bool SetSecuredUseLastSetting(bool use) const;

private:
    std::optional<SecuredUser> LoadUser(const wchar_t* name) const;
    bool SaveUser(const wchar_t* name, const SecuredUser& user) const;
    std::optional<std::uint32_t> ReadSwitch(const wchar_t* name) const;
    bool WriteSwitch(const wchar_t* name, bool on) const;

    std::optional<std::wstring> key_;
};

/// Nothing unless the text is at most 16 digits whose value UnpackPin gives back.
std::optional<AccountPinArea> PackPin(std::wstring_view text);
std::wstring UnpackPin(const AccountPinArea& pin);

}  // namespace vms
