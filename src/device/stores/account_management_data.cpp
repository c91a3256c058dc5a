#include "device/stores/account_management_data.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "device/stores/printer_key.h"
#include "psmodel/features/model_traits.h"
#include "vocabulary/core_data.h"

namespace vms {

std::wstring AccountManagementData::AccountKey() const {
    const auto key = BuildPrinterRegistryKey(context_.GetPrinterHandle(), context_.GetPrinterName());
    return key ? *key + kAccountSubkey : std::wstring();
}

AccountRecord AccountManagementData::GetAccountBlock() {
    if (!account_) account_ = ReadAccountRecord(AccountKey()).value_or(AccountRecord());
    const UserData* userData = context_.GetUserData();
    const CoreDataRecord* coreData = userData ? userData->GetCoreData() : nullptr;
    if (coreData && coreData->options.departmentPinEnabled == 0) account_->confirmAtPrint = 1;
    return *account_;
}

void AccountManagementData::SetAccountBlock(const AccountRecord& record) {
    account_ = record;
    accountChanged_ = true;
}

const SecuredPrintSettings& AccountManagementData::Load() {
    if (securedChanged_) return secured_;
    const SecuredPrintStore store(context_.GetPrinterHandle(), context_.GetPrinterName());
    const auto user = store.LoadSecuredPrintData();
    const auto confirmUserInfo = store.GetSecuredConfirmUserInfo();
    const auto confirmUserName = store.GetSecuredConfirmUserName();
    secured_ = {user.value_or(SecuredUser()), confirmUserInfo.value_or(true) ? 1U : 0U, confirmUserName.value_or(false),
                store.GetSecuredUseLastSetting().value_or(false)};
    userValid_ = user.has_value();
    confirmUserInfoValid_ = confirmUserInfo.has_value();
    confirmUserNameValid_ = confirmUserName.has_value();
    return secured_;
}

void AccountManagementData::SetUserBlock(const SecuredPrintSettings& settings) {
    secured_ = settings;
    securedChanged_ = userValid_ = confirmUserInfoValid_ = confirmUserNameValid_ = true;
}

void AccountManagementData::SetUserText(const SecuredUser& user) {
    // The switches are saved along with it, so they must be the stored ones.
    SecuredUser changed = user;
    Load();
    secured_.user = std::move(changed);
    securedChanged_ = true;
}

bool AccountManagementData::GetIrregularFlag() {
    const HANDLE printer = context_.GetPrinterHandle();
    if (!irregular_) irregular_ = !IsPseudoPrinter(printer) && GetIrregularPaperFlag(printer) == 1;
    return *irregular_;
}

void AccountManagementData::SetIrregularFlag(bool irregular) {
    irregular_ = irregular;
    irregularChanged_ = true;
}

bool AccountManagementData::SaveSecuredPrint() const {
    const SecuredPrintStore store(context_.GetPrinterHandle(), context_.GetPrinterName());
    return store.SaveSecuredPrintData(secured_.user) && store.SetSecuredConfirmUserInfo(secured_.confirmUserInfo) &&
           store.SetSecuredConfirmUserName(secured_.confirmUserName) &&
           store.SetSecuredUseLastSetting(secured_.useLastSetting);
}

bool AccountManagementData::Save() {
    if (accountChanged_ && account_ && WriteAccountRecord(AccountKey(), *account_)) {
        accountChanged_ = false;
        account_.reset();
    }
    if (securedChanged_ && SaveSecuredPrint()) securedChanged_ = false;
    if (irregularChanged_ && irregular_ && SetIrregularPaperFlag(context_.GetPrinterHandle(), *irregular_)) {
        irregularChanged_ = false;
        irregular_.reset();
    }
    return !accountChanged_ && !securedChanged_ && !irregularChanged_;
}

}  // namespace vms
