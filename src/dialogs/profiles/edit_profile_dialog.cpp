/*
 * Lets the user rename, reorder, delete, import and export profiles in a working list that reaches
 * the store only with OK. The index of the shown profile ties together the list selection, the
 * working list and the fields. A command first passes the filter; unless it is typing in the name
 * field, cancel or help, the shown name must then be acceptable before the command is carried out.
 * While the dialog fills its own controls or reports a bad name, a busy flag makes the filter drop
 * the notifications this causes.
 */
#include "base/text.h"
#include "context/ui/dialog_controls.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/profiles/profile_proc.h"
#include "presets/profiles/profile_tables.h"
#include "presets/profiles/working_profiles.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"
#include "vocabulary/full_devmode.h"

#include <windowsx.h>

namespace vms {
namespace {

/// This list draws the configured profile's bitmap two pixels left of the icons; the printer's list does not.
constexpr int kConfiguredIconLeft = 6;

class EditProfileProc : public ProfileProc {
public:
    using ProfileProc::ProfileProc;

private:
    bool OnInitDialog() override;
    bool FilterCommand(const Command& command) override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

    const std::vector<ProfileNode>& Nodes() const { return working_.Nodes(); }
    // Null when the list is empty. The pointer leads into the working list, so do not keep it
    // across a change of that list.
    const ProfileNode* Shown() const { return shown_ < Nodes().size() ? &Nodes()[shown_] : nullptr; }
    bool IsCurrent(const ProfileNode& node) const;
    void ShowList(size_t selected);
    void ShowProfile(size_t index);
    void TakeAttributes(const ProfileNode& shown, int controlId);
    std::optional<MessageId> FindFaultOfShownName() const;
    bool MayLeaveName();
    void Execute(const Command& command);
    void Delete();
    void Import();
    void Move(size_t to);
    bool Commit();

    // Empty until OnInitDialog copies the store's profiles in, and it stays empty without a store.
    WorkingProfiles working_{{}};
    size_t shown_ = 0;  ///< The profile whose attributes the controls hold.
    // Opens profiles that are not the user's own for editing, and lets a user's profile share the
    // name of a supplied one.
    bool saveDefault_ = false;
    bool busy_ = false;  ///< The notifications come from the dialog's own doing.
};

bool EditProfileProc::OnInitDialog() {
    ProfileProc::OnInitDialog();
    InitAttributeControls();
    InitProfileList(IDC_PROFILE_LIST);
    AddMoveButtonTips();
    CheckDlgButton(Dialog(), IDC_PROFILE_KEEPS_PAPER, Settings().job.generalFlags.HasAny(kProfileKeepsPaper));
    if (Store()) {
        working_ = WorkingProfiles(Store()->GetNodeList());
        saveDefault_ = Store()->IsSaveDefaultOn();
    }
    const auto current = std::ranges::find_if(Nodes(), [this](const ProfileNode& node) { return IsCurrent(node); });
    // If no entry is current, the first one is shown. With an empty list index 0 is past the end,
    // and Shown gives null.
    ShowList(current != Nodes().end() ? current - Nodes().begin() : 0);
    return true;
}

bool EditProfileProc::IsCurrent(const ProfileNode& node) const {
    // The stored name is compared, not the edited one, so a profile renamed here is still
    // recognised as the current one. An entry without a stored name never counts as current.
    return node.kind == KindFromFlags(Settings().job.generalFlags) && !node.storedName.empty() &&
           IsSameProfileName(node.storedName, FieldText(Settings().profile.name));
}

void EditProfileProc::ShowList(size_t selected) {
    FillProfileList(IDC_PROFILE_LIST, ProfileTable(Nodes().begin(), Nodes().end()), selected);
    ShowProfile(selected);
}

void EditProfileProc::ShowProfile(size_t index) {
    // Filling the fields raises the same notifications as typing in them, which would otherwise be
    // taken for user input. The former value is put back instead of false, so an outer busy
    // section stays in force.
    const ScopeExit done([this, was = std::exchange(busy_, true)] { busy_ = was; });
    shown_ = index;
    const ProfileNode* node = Shown();
    ShowAttributes(node ? AttributesOf(*node) : ProfileAttributes{});

    // Taken before anything is disabled: Windows leaves the focus on a control that becomes
    // disabled, and the keyboard would then reach nothing.
    HWND focus = GetFocus();
    const bool open = node && (node->kind == ProfileKind::PerUser || saveDefault_);
    for (const int id : {IDC_PROFILE_NAME, IDC_PROFILE_COMMENT}) Edit_SetReadOnly(Control(id), !open);
    for (const int id : {IDC_PROFILE_ICON, IDC_DELETE_PROFILE, IDC_EXPORT_PROFILE}) EnableDlgItem(Dialog(), id, open);
    EnableDlgItem(Dialog(), IDC_MOVE_PROFILE_UP, node && shown_ > 0);
    // No test for a node is needed here: with an empty list 0 + 1 < 0 is false, and with a single
    // entry 1 < 1 is false.
    EnableDlgItem(Dialog(), IDC_MOVE_PROFILE_DOWN, shown_ + 1 < Nodes().size());
    RedrawWindow(Control(IDC_PROFILE_ICON), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    MoveFocusFromDisabledControl(focus, Dialog());
}

bool EditProfileProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_PROFILE_LIST) return ProfileProc::OnDrawItem(item);
    // An empty list box can ask for item -1, which as an unsigned number is beyond any size and
    // ends here.
    if (item.itemID >= Nodes().size()) return false;
    const ProfileNode& node = Nodes()[item.itemID];
    DrawListEntry(item, node, node.kind != ProfileKind::PerUser,
                  node.kind == ProfileKind::Configured && Store()->ListsConfiguredProfiles(), kConfiguredIconLeft);
    return true;
}

// A name is judged as soon as the user goes on to something else. A click into a list is judged by its selection: a
// message box in the middle of the click would leave the list tracking the mouse.
bool EditProfileProc::FilterCommand(const Command& command) {
    if (busy_) return false;
    switch (command.id) {
        case IDC_PROFILE_NAME: return command.code == EN_CHANGE;
        // Entering the comment field counts as a command too, although it changes nothing, so that
        // the name just typed is judged.
        case IDC_PROFILE_COMMENT: return command.code == EN_CHANGE || command.code == EN_SETFOCUS;
        case IDC_PROFILE_LIST:
        case IDC_PROFILE_ICON:
            // GetKeyState is negative while the button is down, so gaining the focus counts only
            // without a click, for example through the Tab key.
            return command.code == LBN_SELCHANGE || (command.code == LBN_SETFOCUS && GetKeyState(VK_LBUTTON) >= 0);
        // An owner-drawn button reports every second quick click as a double click.
        case IDC_MOVE_PROFILE_UP:
        case IDC_MOVE_PROFILE_DOWN: return command.code == BN_CLICKED || command.code == BN_DOUBLECLICKED;
        default: return ProfileProc::FilterCommand(command);
    }
}

bool EditProfileProc::OnCommand(const Command& command) {
    // Cancel and help skip the name check, so an unacceptable name cannot keep the user in the
    // dialog.
    if (!Store() || command.id == IDCANCEL || command.id == IDC_HELP_BUTTON) return ProfileProc::OnCommand(command);
    // Typing in the name field is exempt, since a name may be unacceptable halfway through being
    // entered.
    if (command.id != IDC_PROFILE_NAME && !MayLeaveName()) return false;
    if (command.id == IDOK) return Commit() && ProfileProc::OnCommand(command);
    Execute(command);
    return false;
}

void EditProfileProc::Execute(const Command& command) {
    switch (command.id) {
        case IDC_IMPORT_PROFILE: return Import();
        case IDC_PROFILE_KEEPS_PAPER: {
            // The mark is flipped here by hand, and the flag goes straight into the settings, not
            // into the working list.
            const bool keep = !IsDlgButtonChecked(Dialog(), IDC_PROFILE_KEEPS_PAPER);
            CheckDlgButton(Dialog(), IDC_PROFILE_KEEPS_PAPER, keep);
            return Settings().job.generalFlags.Set(kProfileKeepsPaper, keep);
        }
        case IDC_PROFILE_LIST:
            // The list also reports gaining the focus. That needs no action of its own; the name
            // check has already run by then.
            if (command.code == LBN_SELCHANGE) ShowProfile(GetSelection(IDC_PROFILE_LIST).value_or(0));
            return;
        default: break;
    }
    // The commands above work with an empty list, those below need a shown profile.
    const ProfileNode* shown = Shown();
    if (!shown) return;
    switch (command.id) {
        case IDC_PROFILE_NAME:
        case IDC_PROFILE_ICON:
        case IDC_PROFILE_COMMENT: return TakeAttributes(*shown, command.id);
        case IDC_DELETE_PROFILE: return Delete();
        case IDC_MOVE_PROFILE_UP: return Move(shown_ - 1);
        case IDC_MOVE_PROFILE_DOWN: return Move(shown_ + 1);
        case IDC_VIEW_SETTINGS: return ShowSettingsOf(*shown);
        case IDC_EXPORT_PROFILE: {
            // A copy, so that clearing the flags for the exported file leaves the working entry
            // alone.
            ProfileRecord record = *shown;
            record.flags = 0;
            ExportProfileFile(record);
            return;
        }
        default: return;
    }
}

void EditProfileProc::TakeAttributes(const ProfileNode& shown, int controlId) {
    const ProfileAttributes entered = ReadAttributes();
    // The icon is taken over only when the icon list itself sent the command. While a name or
    // comment is typed, the profile keeps the icon it has.
    const bool iconChosen = controlId == IDC_PROFILE_ICON && GetSelection(IDC_PROFILE_ICON);
    if (working_.Update(shown_, entered.name, entered.comment, iconChosen ? entered.icon : shown.icon)) {
        // Only the list is refilled. Going through ShowList would also rewrite the fields in which
        // the user is typing.
        FillProfileList(IDC_PROFILE_LIST, ProfileTable(Nodes().begin(), Nodes().end()), shown_);
    }
}

std::optional<MessageId> EditProfileProc::FindFaultOfShownName() const {
    const ProfileNode* node = Shown();
    // Only the user's own profiles are judged; the name of any other kind passes as it is.
    if (!node || node->kind != ProfileKind::PerUser) return std::nullopt;
    if (const auto fault = FindNameFault(node->name)) return fault;
    for (const ProfileNode& other : Nodes()) {
        if (&other == node || !IsSameProfileName(other.name, node->name)) continue;
        if (other.kind == ProfileKind::PerUser) return MessageId::ImportedProfileExists;
        // A supplied profile's name is free for use while defaults may be saved, the same rule as
        // when a profile is added.
        if (Store()->IsSupplied(other.kind) && !saveDefault_) return MessageId::ProfileNameReserved;
    }
    return std::nullopt;
}

bool EditProfileProc::MayLeaveName() {
    const auto fault = FindFaultOfShownName();
    if (!fault) return true;
    // The message and the focus changes around it raise notifications that would have the same
    // name judged again.
    const ScopeExit done([this, was = std::exchange(busy_, true)] { busy_ = was; });
    ShowAttributes(AttributesOf(*Shown()));
    RejectEntry(IDC_PROFILE_NAME, *fault);
    // A click in the list has already moved the selection, so it is set back to the profile whose
    // name was refused.
    ListBox_SetCurSel(Control(IDC_PROFILE_LIST), shown_);
    return false;
}

void EditProfileProc::Delete() {
    if (IsCurrent(*Shown())) {
        ShowMessage(MessageId::ProfileInUse);
    } else if (ShowMessage(MessageId::ConfirmDeleteProfile) == IDYES && working_.Remove(shown_)) {
        // The entry above the deleted one is shown next: after deleting index 3 that is 2, and
        // after deleting index 0 it is the new first entry.
        ShowList(shown_ > 0 ? shown_ - 1 : 0);
    }
}

void EditProfileProc::Import() {
    // The limit is checked before a file is asked for, so the user does not choose one in vain.
    if (working_.CountUserNodes() >= kMaxUserProfiles) {
        ShowMessage(MessageId::TooManyProfiles);
        return;
    }
    auto record = ImportProfileFile();
    if (!record) return;
    // Whatever kind the file gave, the profile becomes the user's own. This has to come before the
    // search for a duplicate, which is given the record.
    record->kind = ProfileKind::PerUser;
    if (ContainsProfile(Nodes(), *record)) {
        ShowMessage(MessageId::ImportedProfileExists);
    } else if (working_.Append(std::move(*record))) {
        ShowList(Nodes().size() - 1);
    }
}

void EditProfileProc::Move(size_t to) {
    // Moving the first entry up arrives here as 0 - 1, which wraps to the largest size_t and is
    // turned away by this test too.
    if (to >= Nodes().size()) return;
    working_.Swap(shown_, to);
    ShowList(to);
}

bool EditProfileProc::Commit() {
    if (!Store()->SaveAllNodes(working_)) {
        ReportNotSaved();
        return false;
    }
    const auto current = std::ranges::find_if(Nodes(), [this](const ProfileNode& node) { return IsCurrent(node); });
    // If the current profile was renamed, the settings must follow. A profile stored as "Draft"
    // and now called "Fast" is found through "Draft", and "Fast" is written to the settings.
    if (current != Nodes().end()) CopyText(Settings().profile.name, current->name);
    return true;
}

}  // namespace

std::unique_ptr<CmProc> MakeEditProfileDialog(const DialogInit& init) {
    return std::make_unique<EditProfileProc>(init);
}

}  // namespace vms
