#pragma once

#include <optional>

#include "base/memory_pool.h"
#include "core/account/account_record.h"
#include "device/stores/secured_print_store.h"

namespace vms {

class DriverContext;

struct SecuredPrintSettings {
    SecuredUser user;
    /// Option word 120 when the user has none stored, and then it may be other than 0 or 1.
    std::uint32_t confirmUserInfo = 1;
    bool confirmUserName = false;
    bool useLastSetting = false;

    bool operator==(const SecuredPrintSettings&) const = default;
};

/// Holds what the dialogs of a sheet change in the user's department account, in the secured-print store and in the
/// printer's "IrregularPaper" switch, until the sheet is applied.
class AccountManagementData : public PoolObject {
public:
    explicit AccountManagementData(DriverContext& context) : context_(context) {}

    /// Always asks at print time while the printer does not allow a PIN to be kept.
    AccountRecord GetAccountBlock();
    void SetAccountBlock(const AccountRecord& record);

    /// The changed values, else the stored ones.
    const SecuredPrintSettings& Load();
    void SetUserBlock(const SecuredPrintSettings& settings);
    /// Leaves the three switches as they are.
    void SetUserText(const SecuredUser& user);
    /// Whether the user has a value of their own, as of the last Load or SetUserBlock; else the printer's default
    /// holds.
    bool IsSecuredDataValid() const { return userValid_; }
    bool IsConfirmUserInfoValid() const { return confirmUserInfoValid_; }
    bool IsConfirmUserNameValid() const { return confirmUserNameValid_; }

    bool GetIrregularFlag();
    void SetIrregularFlag(bool irregular);

    /// Writes what was changed. What could not be written stays changed, and the answer is false.
    bool Save();

private:
    std::wstring AccountKey() const;
    bool SaveSecuredPrint() const;

    DriverContext& context_;

    std::optional<AccountRecord> account_;
    bool accountChanged_ = false;

    SecuredPrintSettings secured_;
    bool securedLoaded_ = false;
    bool securedChanged_ = false;
    bool userValid_ = false;
    bool confirmUserInfoValid_ = false;
    bool confirmUserNameValid_ = false;

    std::optional<bool> irregular_;
    bool irregularChanged_ = false;
};

}  // namespace vms
