#include "device/device_members.h"

#include "device/configuration/configuration.h"
#include "device/fonts/printer_font.h"
#include "device/stores/account.h"
#include "device/stores/account_management_data.h"

namespace vms {

void CreateDeviceMembers(UserData& userData, Flags<MemberKind> wanted) {
    DriverContext& context = userData.Context();
    UserDataMembers& members = userData.Members();
    if (wanted.Has(MemberKind::Fonts)) members.fonts = std::make_unique<PCFont>(context);
    if (wanted.Has(MemberKind::Configuration)) {
        members.configuration = std::make_unique<PCConfiguration>(context);
        members.identityQuery = members.configuration.Get();
        members.mediaQuestions = members.configuration.Get();
    }
    if (wanted.Has(MemberKind::Account)) {
        members.account = std::make_unique<Account>(context);
        members.accountCheck = members.account.Get();
    }
    if (wanted.Has(MemberKind::AccountManagement)) {
        members.accountManagement = std::make_unique<AccountManagementData>(context);
    }
}

}  // namespace vms
