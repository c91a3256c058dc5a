/*
 * Saves the current settings as a profile of the user's own, under a new name or over an existing
 * profile. OK goes through Save, which has the name judged by MayUseName, packs a cleaned copy of
 * the settings into a record and gives that to the store. The live settings are touched only after
 * the store has accepted the record, and only then does the base class see the command.
 */
#include "base/text.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/profiles/profile_proc.h"
#include "dialogs/profiles/profile_settings.h"
#include "presets/profiles/working_profiles.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"
#include "sheets/framework/modal_dialogs.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Cleared twice: in the copy before it is packed, and in the live settings once the profile is
// stored.
constexpr Flags<GeneralFlag> kClearedBySaving =
    kProfileKindFlags | Flags{GeneralFlag::ProfileModified, GeneralFlag::JobOptionA, GeneralFlag::JobOptionB};

class AddProfileProc : public ProfileProc {
public:
    using ProfileProc::ProfileProc;

private:
    bool OnInitDialog() override {
        ProfileProc::OnInitDialog();
        InitAttributeControls();
        // While defaults may be saved, the fields start with the attributes of the current
        // built-in profile, ready to be saved over. The kind of the record found is checked again,
        // so no other kind fills them.
        if (Store() && Store()->IsSaveDefaultOn()) {
            const std::wstring current(FieldText(Settings().profile.name));
            if (const auto builtIn = Store()->ReadProfileRecord(current, ProfileKind::BuiltIn)) {
                if (builtIn->kind == ProfileKind::BuiltIn) ShowAttributes(AttributesOf(*builtIn));
            }
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_VIEW_SETTINGS) {
            ShowPageGroupSheet(Context(), Dialog(), PageGroup::ProfileSummary);
            return false;
        }
        if (command.id == IDOK && !(Store() && Save(ReadAttributes()))) return false;
        return ProfileProc::OnCommand(command);
    }

    bool Reject(MessageId id) {
        RejectEntry(IDC_PROFILE_NAME, id);
        return false;
    }

    /// May ask the user.
    bool MayUseName(const std::wstring& name) {
        // The loop finishes before the user is asked anything, so a reserved name is refused
        // without a question about overwriting first.
        if (const auto fault = FindNameFault(name)) return Reject(*fault);
        size_t ownProfiles = 0;
        bool replaces = false;
        for (const ProfileEntry& entry : Store()->GetNodeList()) {
            ownProfiles += entry.kind == ProfileKind::PerUser;
            if (!IsSameProfileName(entry.name, name)) continue;
            if (Store()->IsSupplied(entry.kind) && !Store()->IsSaveDefaultOn())
                return Reject(MessageId::ProfileNameReserved);
            replaces |= entry.kind == ProfileKind::PerUser;
        }
        // Overwriting is settled before the limit is looked at, because it adds no profile. With
        // kMaxUserProfiles profiles in the list, an existing name can still be saved over, while a
        // new one is rejected.
        if (replaces) return ShowMessage(MessageId::ConfirmOverwriteProfile) == IDYES;
        return ownProfiles < kMaxUserProfiles || Reject(MessageId::TooManyProfiles);
    }

    bool Save(const ProfileAttributes& attributes) {
        if (!MayUseName(attributes.name)) return false;
        // Working on a copy leaves the live settings as they were if packing or storing fails.
        const auto saved = std::make_unique<FullDevmode>(Settings());
        saved->job.generalFlags.Clear(kClearedBySaving);
        ForgetDestination(*saved);

        ProfileRecord record{{attributes.name, ProfileKind::PerUser, attributes.icon}, attributes.comment};
        if (!Store()->PackSettings(*saved, record) || !Store()->AddProfile(std::move(record))) {
            ReportNotSaved();
            return false;
        }
        Settings().job.generalFlags.Clear(kClearedBySaving);
        CopyText(Settings().profile.name, attributes.name);
        return true;
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeAddProfileDialog(const DialogInit& init) {
    return std::make_unique<AddProfileProc>(init);
}

}  // namespace vms
