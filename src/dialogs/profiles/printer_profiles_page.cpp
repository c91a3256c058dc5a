/*
 * Runs the page on which an administrator arranges the printer's profiles and sets what users may
 * do with them. Commands on the selected entry go through ExecuteOn to the list object, after
 * which ShowList refills the list box and updates the buttons to match. The selection, the order
 * and the permission wait for OnApply, whereas added, edited, imported and deleted profiles go to
 * the store at once. Without a store there is no list object, and commands go to the base class.
 */
#include "context/ui/dialog_controls.h"
#include "dialogs/profiles/printer_profile_list.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/profiles/profile_settings.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"
#include "sheets/framework/modal_dialogs.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

class PriProfileProc : public ProfileProc {
public:
    using ProfileProc::ProfileProc;

private:
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnApply() override;

    /// Every handler that reaches the list has first made sure that there is one.
    PrinterProfileList& List() { return *list_; }  // NOLINT(bugprone-unchecked-optional-access): see above
    const std::vector<PrinterProfileItem>& Items() { return List().Items(); }
    // The list box is filled from Items in order, so the selection is also an index into Items.
    std::optional<size_t> Selected() const { return GetSelection(IDC_SHARED_PROFILE_LIST); }
    bool MayChange() const { return User().GetPermission() != Permission::NoChanges; }
    bool IsChecked(int id) const { return IsDlgButtonChecked(Dialog(), id) == BST_CHECKED; }

    void ShowList(std::optional<size_t> selected);
    void UpdateControls();
    bool ExecuteOn(size_t selected, int commandId);
    bool EditInSheet(size_t base, bool isNew);
    bool Delete(size_t index);
    bool Import();
    bool Move(size_t from, size_t to);
    bool StoreAndShow(const std::wstring& oldName, const FullDevmode& settings, ProfileRecord record);

    std::optional<PrinterProfileList> list_;  ///< Nothing for a caller without profiles.
    // The entry found as current at the start or applied last. A selection counts as a change only
    // by comparison with it.
    std::optional<size_t> current_;
};

bool PriProfileProc::OnInitDialog() {
    ProfileProc::OnInitDialog();
    if (!Store()) return true;
    const Permission permission = User().ReadPermission();
    // Two boxes show the permission: Neither ticks none, SelectOnly the first, and SelectAndEdit
    // both.
    CheckDlgButton(Dialog(), IDC_PERMIT_PROFILE_SELECTION, permission != Permission::Neither);
    CheckDlgButton(Dialog(), IDC_PERMIT_PROFILE_EDITING, permission == Permission::SelectAndEdit);

    // Has to exist before ShowList, which reaches it without a test.
    list_.emplace(User());
    for (const int id : {IDC_MOVE_PROFILE_UP, IDC_MOVE_PROFILE_DOWN, IDC_DEFAULTS}) {
        ShowDlgItem(Dialog(), id, list_->IsPseudoPrinter());
    }
    if (list_->IsPseudoPrinter()) AddMoveButtonTips();
    InitProfileList(IDC_SHARED_PROFILE_LIST);
    current_ = list_->FindCurrent();
    ShowList(current_);
    return true;
}

void PriProfileProc::ShowList(std::optional<size_t> selected) {
    // With nothing to select, the first entry is taken.
    FillProfileList(IDC_SHARED_PROFILE_LIST, ProfileTable(Items().begin(), Items().end()), selected.value_or(0));
    UpdateControls();
}

void PriProfileProc::UpdateControls() {
    const auto selected = Selected();
    SetDlgItemTextW(Dialog(), IDC_SHARED_PROFILE_NAME, selected ? Items()[*selected].name.c_str() : L"");
    SetDlgItemTextW(Dialog(), IDC_SHARED_PROFILE_COMMENT, selected ? Items()[*selected].comment.c_str() : L"");

    // Remembered before the buttons are disabled, so that the focus can be moved off one that the
    // keyboard no longer reaches.
    HWND focus = GetFocus();
    // Without a selection or the right to change anything, the default commands apply, and those
    // disable every button.
    const auto commands = selected && MayChange() ? List().GetCommands(*selected) : PrinterProfileCommands{};
    for (const int id : {IDC_ADD_SHARED_PROFILE, IDC_IMPORT_SHARED_PROFILE}) EnableDlgItem(Dialog(), id, commands.add);
    for (const int id : {IDC_EDIT_SHARED_PROFILE, IDC_EXPORT_SHARED_PROFILE})
        EnableDlgItem(Dialog(), id, commands.edit);
    EnableDlgItem(Dialog(), IDC_DELETE_SHARED_PROFILE, commands.remove);
    EnableDlgItem(Dialog(), IDC_MOVE_PROFILE_UP, commands.moveUp);
    EnableDlgItem(Dialog(), IDC_MOVE_PROFILE_DOWN, commands.moveDown);
    EnableDlgItem(Dialog(), IDC_PERMIT_PROFILE_EDITING, IsChecked(IDC_PERMIT_PROFILE_SELECTION));
    if (!MayChange()) {
        DisableControls(Dialog(), false,
                        {IDC_SHARED_PROFILE_NAME_LABEL, IDC_SHARED_PROFILE_NAME, IDC_SHARED_PROFILE_COMMENT_LABEL,
                         IDC_SHARED_PROFILE_COMMENT, IDC_PROFILE_PERMISSIONS_GROUP, IDC_PERMIT_PROFILE_SELECTION,
                         IDC_PERMIT_PROFILE_EDITING, IDC_PROFILE_PERMISSIONS_NOTE, IDC_DEFAULTS});
    }
    MoveFocusFromDisabledControl(focus, Dialog());
}

bool PriProfileProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_SHARED_PROFILE_LIST) return ProfileProc::OnDrawItem(item);
    // The list box may ask for drawing before the list object exists, or for item -1 while it is
    // empty.
    if (!list_ || item.itemID >= Items().size()) return false;
    const PrinterProfileItem& entry = Items()[item.itemID];
    DrawListEntry(item, entry, entry.fixed || list_->IsPseudoPrinter(), entry.kind == ProfileKind::Configured);
    return true;
}

bool PriProfileProc::OnCommand(const Command& command) {
    if (!list_) return ProfileProc::OnCommand(command);
    switch (command.id) {
        // Going back to the current profile returns false, since there is then no new selection to
        // apply.
        case IDC_SHARED_PROFILE_LIST: UpdateControls(); return MayChange() && Selected() != current_;
        case IDC_PERMIT_PROFILE_SELECTION:
            // Editing without selection has no permission value of its own, so the second box is
            // cleared along with the first.
            if (!IsChecked(IDC_PERMIT_PROFILE_SELECTION))
                CheckDlgButton(Dialog(), IDC_PERMIT_PROFILE_EDITING, BST_UNCHECKED);
            UpdateControls();
            return true;
        case IDC_PERMIT_PROFILE_EDITING: return true;
        case IDC_IMPORT_SHARED_PROFILE: return Import();
        case IDC_DEFAULTS:
            list_->Reset();
            // The reset may have changed every position, so the old index can no longer be used.
            current_ = list_->FindCurrent();
            ShowList(current_);
            return true;
        default: {
            const auto selected = Selected();
            // The base class also gets the command when ExecuteOn recognised it but returned
            // false, for example after a cancelled deletion.
            return (selected && ExecuteOn(*selected, command.id)) || ProfileProc::OnCommand(command);
        }
    }
}

bool PriProfileProc::ExecuteOn(size_t selected, int commandId) {
    switch (commandId) {
        case IDC_ADD_SHARED_PROFILE: return EditInSheet(selected, true);
        case IDC_EDIT_SHARED_PROFILE: return EditInSheet(selected, false);
        case IDC_DELETE_SHARED_PROFILE: return Delete(selected);
        case IDC_MOVE_PROFILE_UP: return Move(selected, selected - 1);
        case IDC_MOVE_PROFILE_DOWN: return Move(selected, selected + 1);
        case IDC_EXPORT_SHARED_PROFILE: return ExportProfileFile(Items()[selected]);
        case IDC_VIEW_SHARED_PROFILE: {
            // A pseudo printer's configured profile is whatever the sheet holds when it is applied.
            ProfileRecord shown = Items()[selected];
            if (List().IsPseudoPrinter() && shown.kind == ProfileKind::Configured)
                Store()->PackSettings(Settings(), shown);
            ShowSettingsOf(shown);
            return false;
        }
        default: return false;
    }
}

/// A new profile starts from the settings of the entry `base`.
bool PriProfileProc::EditInSheet(size_t base, bool isNew) {
    const PrinterProfileItem& item = Items()[base];
    const auto settings = MergeProfileSettings(User(), item);
    if (!settings) return false;
    settings->job.operation = JobOperation::Print;

    ProfileEditTarget target;
    if (!isNew) target = {AttributesOf(item), item.fixed};
    for (const PrinterProfileItem& other : Items()) {
        // When an entry is edited, it is left out of the others. A new profile has them all,
        // including the one it starts from. These are pointers into the list, so the list must not
        // change while the sheet is open.
        if (isNew || &other != &item) target.others.push_back(&other);
    }
    {
        const StandInSettings standIn(User(), *settings);
        User().GetDialogState().editedProfile = &target;
        const ScopeExit detach([this] { User().GetDialogState().editedProfile = nullptr; });
        if (!ShowPageGroupSheetEx(Context(), Dialog(), PageGroup::ProfileSettings).confirmed) return false;
    }
    const auto& [name, comment, icon] = target.attributes;
    // For a new profile the old name equals the new one, so nothing is renamed. The name is copied
    // because the entry it comes from is replaced while the profile is being stored.
    const std::wstring oldName = isNew ? name : item.name;
    return StoreAndShow(oldName, *settings, {{name, ProfileKind::PrinterWide, icon}, comment});
}

bool PriProfileProc::Delete(size_t index) {
    // A copy is taken because Refresh replaces the entries.
    const ProfileEntry entry = Items()[index];
    if (entry.kind == ProfileKind::BuiltIn || ShowMessage(MessageId::ConfirmDeleteProfile) != IDYES) return false;
    if (!Store()->DeleteProfile(entry.name, entry.kind)) {
        ReportNotSaved();
        return false;
    }
    List().Refresh();
    ShowList(index > 0 ? index - 1 : 0);
    // Deleting may leave an entry that cannot be deleted, which disables the button just pressed.
    // The focus then goes to the list.
    if (!IsWindowEnabled(Control(IDC_DELETE_SHARED_PROFILE))) SetFocus(Control(IDC_SHARED_PROFILE_LIST));
    return true;
}

bool PriProfileProc::Import() {
    const auto record = ImportProfileFile();
    if (!record) return false;
    const auto settings = Store()->ExpandSettings(*record);
    if (!settings) return false;
    ForgetDestination(*settings);
    // The general flags in the file belong to the settings it was exported from, so the shared
    // profile starts with none.
    settings->job.generalFlags = {};

    // The name is compared with entries of every kind. A fixed entry refuses the import, and any
    // other is overwritten only if the user agrees.
    if (const auto same = List().FindItemByName(record->name)) {
        if (Items()[*same].fixed) {
            ShowMessage(MessageId::ProfileNameReserved);
            return false;
        }
        if (ShowMessage(MessageId::ConfirmOverwriteProfile) != IDYES) return false;
    }
    return StoreAndShow(record->name, *settings, *record);
}

bool PriProfileProc::StoreAndShow(const std::wstring& oldName, const FullDevmode& settings, ProfileRecord record) {
    // The list gets a copy of the record, whose name is needed again below.
    if (!Store()->PackSettings(settings, record) || !List().Store(oldName, record)) {
        ReportNotSaved();
        return false;
    }
    // The entry is looked up by name, because storing it may have changed its position.
    ShowList(List().FindItemByName(record.name));
    return true;
}

bool PriProfileProc::Move(size_t from, size_t to) {
    // Also catches a move up from the first entry, where 0 - 1 wraps to the largest size_t.
    if (to >= Items().size()) return false;
    List().Swap(from, to);
    ShowList(to);
    return true;
}

bool PriProfileProc::OnApply() {
    // Without a list or the right to change it there is nothing to write, and the sheet may go on.
    if (!list_ || !MayChange()) return true;
    Permission permission = Permission::Neither;
    if (IsChecked(IDC_PERMIT_PROFILE_SELECTION)) {
        permission = IsChecked(IDC_PERMIT_PROFILE_EDITING) ? Permission::SelectAndEdit : Permission::SelectOnly;
    }
    if (list_->Apply(Selected(), permission)) {
        // What was applied is now the current profile, against which later selections are
        // compared.
        current_ = Selected();
    } else {
        ShowMessage(MessageId::SettingsNotSaved);
        // Tells the property sheet to stay open and return to this page. The result below is still
        // true, because the notification has been handled.
        SetMessageResult(PSNRET_INVALID);
    }
    return true;
}

}  // namespace

std::unique_ptr<CmProc> MakePrinterProfilesPage(const DialogInit& init) {
    return std::make_unique<PriProfileProc>(init);
}

}  // namespace vms
