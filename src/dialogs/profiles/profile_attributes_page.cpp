#include "context/user_data.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/profiles/profile_edit_target.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"

namespace vms {
namespace {

class AttributionProc : public ProfileProc {
public:
    using ProfileProc::ProfileProc;

private:
    ProfileEditTarget* Target() const { return User().GetDialogState().editedProfile; }

    bool OnInitDialog() override {
        ProfileProc::OnInitDialog();
        InitAttributeControls();
        if (Target()) ShowAttributes(Target()->attributes);
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_DEFAULTS && Target()) ShowAttributes(Target()->attributes);
        return ProfileProc::OnCommand(command);
    }

    bool OnApply() override {
        if (!Target()) return true;
        const ProfileAttributes entered = ReadAttributes();
        if (Accepts(entered)) {
            Target()->attributes = entered;
        } else {
            SetFocus(Control(IDC_PROFILE_NAME));
            SetMessageResult(PSNRET_INVALID);
        }
        return true;
    }

    bool Reject(MessageId id) {
        RejectEntry(IDC_PROFILE_NAME, id);
        return false;
    }

    /// May ask the user.
    bool Accepts(const ProfileAttributes& entered) {
        const ProfileEditTarget& target = *Target();
        if (const auto fault = FindNameFault(entered.name)) return Reject(*fault);
        if (entered.name == target.attributes.name) {
            return entered == target.attributes || !target.fixed || Reject(MessageId::ProfileNameReserved);
        }
        for (const PrinterProfileItem* other : target.others) {
            if (!IsSameProfileName(other->name, entered.name)) continue;
            if (other->fixed) return Reject(MessageId::ProfileNameReserved);
            return ShowMessage(MessageId::ConfirmOverwriteProfile) == IDYES;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeProfileAttributesPage(const DialogInit& init) {
    return std::make_unique<AttributionProc>(init);
}

}  // namespace vms
