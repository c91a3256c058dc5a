/*
 * Gives the settings pages their shared behaviour: the strip at the top with the profile and the
 * job operation, the preview, the tooltips and the warnings at apply. A change by command runs
 * through OnCommand, where first the strip and then the items handle it; if either reports a
 * change, the warnings become due again and the preview is updated. Other changes reach the same
 * result through NoteSettingChanged. The item manager may be absent, so each use of it is guarded.
 * Flags kept between calls hold off a second filling of a new page and endless repetition when
 * list entries are removed.
 */
#include "sheets/band/band_page.h"

#include <algorithm>

#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "device/configuration/configuration.h"
#include "items/controls/lists.h"
#include "items/item_manager.h"
#include "pcitems/band/job_operation_items.h"
#include "presets/watermarks/watermark_store.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/profiles/pdl_data.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "sheets/band/apply_warnings.h"
#include "sheets/band/choice_filters.h"
#include "sheets/framework/modal_dialogs.h"
#include "sheets/framework/sheet_utilities.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// The controls in the strip at the top. None of them is part of a profile.
constexpr int kStripControls[] = {
    IDC_PROFILE_LABEL,       IDC_PROFILE,       IDC_ADD_PROFILE,           IDC_EDIT_PROFILE,
    IDC_JOB_OPERATION_LABEL, IDC_JOB_OPERATION, IDC_JOB_OPERATION_DETAILS, IDC_BAND_SWITCH,
    IDC_FOLIAMIXER_LOCK,     IDC_FRAME_1,
};

// Losing the focus counts as closing, so that a list's tip is switched off on that notification
// too.
bool OpensOrClosesList(int code) {
    return IsOneOf(code, {CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS});
}

// Makes every check due again at the next apply, because a changed setting can bring about a
// combination that was not there when the checks last ran.
void ForgetWarnings(UserData& user) {
    if (PdlData* data = user.GetPdlDataList()) data->warningsGiven = {};
}

void ReloadStamps(UserData& user) {
    if (PDLWaterMark* watermarks = user.GetWaterMark()) watermarks->ReloadList();
}

}  // namespace

PDLSvBsProc::PDLSvBsProc(const DialogInit& init, int previewControl)
    : PDLSvProc(init),
      previewControl_(previewControl),
      profiles_(Dialog(), User(), Settings()),
      tooltip_(Context(), Dialog()) {}

// ---- The page's life

bool PDLSvBsProc::HidesBand() const {
    // OnInitDialog moves the controls up and ApplyHiddenControls hides the strip, both on this
    // answer. It must stay the same while the page lives, as the controls are moved only once.
    return Context().GetPageSet() == PageSet::Device ||
           GetPseudoPrinterWord4(Context().GetPrinterHandle()) == PseudoPrinterMode::EditProfiles;
}

bool PDLSvBsProc::OnInitDialog() {
    // This page reads every setting in afresh. Before the controls are first filled, that fills them once.
    if (CmSvConflict* manager = GetItemManager(); manager && Kind() == DialogKind::PageSetup) {
        manager->ReloadAllItems(Dialog());
    }
    PDLSvProc::OnInitDialog();

    if (Context().GetPageSet() != PageSet::Device) {
        profiles_.LoadProfileList();
        AddListTooltip(IDC_PROFILE, [this](int entry) { return profiles_.BuildProfileTooltipText(entry); });
    }
    if (HidesBand()) ShiftChildControlsUp(Dialog(), kBandHeight);

    tooltip_.AddEntry({TooltipKind::Hover, IDC_BAND_SWITCH, IDS_TIP_LOCK});
    tooltip_.AddEntry({TooltipKind::Hover, IDC_STATUS_MONITOR, IDS_TIP_STATUS_MONITOR});
    if (IsControlVisible(ItemId::JobOperation)) {
        AddListTooltip(IDC_JOB_OPERATION, [this](int entry) {
            return JobOperationTooltipText(Context(), Dialog(), IDC_JOB_OPERATION, entry);
        });
    }

    preview_.Create(Control(previewControl_), Context(), Settings(), Kind());
    // The page is activated next, and its controls have only just been filled.
    if (CmSvConflict* manager = GetItemManager()) manager->pageState.suppressActivationRefresh = true;
    // The first OnSetActive uses up this flag and then need not load the profile list again.
    filledAtInit_ = true;
    return true;
}

void PDLSvBsProc::OnDestroy() {
    PDLSvProc::OnDestroy();
    HideTooltips();
    preview_.Destroy();
}

bool PDLSvBsProc::OnSetActive() {
    if (!Context().GetDeviceDescription()) return false;
    // An exception page that loses its medium here is a reason to read the settings in again.
    const bool reconciled =
        HasExceptionPages(Context().GetModelNumber()) && ReconcileSheetSettings(Context(), Settings());
    // The exchange stands first so that the flag is cleared even when sheets were reconciled. The
    // first activation after filling gives true, or false if something was reconciled, and later
    // ones give false.
    justFilled_ = std::exchange(filledAtInit_, false) && !reconciled;
    PDLSvProc::OnSetActive();
    // A page just filled has its list from OnInitDialog. On a later visit the profile may have
    // changed on another page.
    if (Context().GetPageSet() != PageSet::Device && !justFilled_) profiles_.LoadProfileList();
    RefreshPageDisplay();
    return true;
}

bool PDLSvBsProc::OnKillActive() {
    preview_.CancelTracking();
    HideTooltips();
    return PDLSvProc::OnKillActive();
}

bool PDLSvBsProc::OnApply() {
    // The warnings only inform: whether the apply succeeds is up to the base class alone.
    WarnOnce();
    return PDLSvProc::OnApply();
}

// Every page of the sheet is applied, so the record of what has been checked belongs to the sheet.
void PDLSvBsProc::WarnOnce() {
    PdlData* data = User().GetPdlDataList();
    if (!data) return;
    PdlData::WarningsGiven& given = data->warningsGiven;
    // Marks a check as made and tells whether it still had to be. As it stands to the left of each
    // &&, a check runs once between two changes even if it finds nothing, and the form file is not
    // opened again for every page of the sheet.
    const auto isDue = [](bool& checked) { return !std::exchange(checked, true); };

    if (isDue(given.overlayForm) && OverlayFormMismatches(Settings())) ShowMessage(MessageId::OverlayPaperMismatch);
    if (isDue(given.overlayConflict) && OverlayConflictsWithComposer(Settings()))
        ShowMessage(MessageId::OverlayIgnoredInPreview);
    if (isDue(given.bookCover) && NeedsBookCoverWarning(Settings())) OpenSubDialog(DialogKind::BookCoverWarning);
    if (isDue(given.largeScaling) && HasLargeScaling(Settings())) ShowMessage(MessageId::LargeScaling);
    if (isDue(given.spoolSetting) && CoreData() && NeedsHostSpooling(Settings(), *CoreData()))
        ShowMessage(MessageId::SpoolingLimitsLayout);
}

// ---- Commands

bool PDLSvBsProc::FilterCommand(const Command& command) {
    // FollowOpenList depends on these notifications, so they get a true here without asking the
    // base class.
    return (OpensOrClosesList(command.code) && std::ranges::count(listsWithTips_, command.id) != 0) ||
           PDLSvProc::FilterCommand(command);
}

bool PDLSvBsProc::OnCommand(const Command& command) {
    // Opening or closing a list changes no setting, so it must not reach the code below that marks
    // the profile and makes the warnings due.
    if (FollowOpenList(command)) return false;
    // A refused entry is dealt with before either handler can take it over into the settings.
    if (SkipRefusedChoice(command.id)) return true;

    // Neither a profile nor the defaults bring back a warning that the user has switched off.
    Flags<SourceFlag>& flags = Settings().model.source.flags;
    // The state is copied before the handlers run, since they can replace the settings. `flags` is
    // a reference and shows the new values afterwards.
    const bool keepWarningOff =
        IsOneOf(command.id, {IDC_DEFAULTS, IDC_PROFILE}) && flags.Has(SourceFlag::BookCoverWarningOff);

    // Both handlers must see the command. If the calls were joined by ||, the items would miss
    // each command that the strip reports as a change.
    const bool bandChanged = HandleBandCommand(command);
    const bool itemChanged = PDLSvProc::OnCommand(command);
    if (keepWarningOff) flags.Set(SourceFlag::BookCoverWarningOff);
    if (!bandChanged && !itemChanged) return false;

    if (command.id == IDC_JOB_OPERATION) OnJobOperationChosen();
    // A new job operation arrives with itemChanged set but leaves the profile unmarked, because
    // its list is in the strip. The warnings and the preview follow it all the same.
    if (itemChanged && std::ranges::count(kStripControls, command.id) == 0) profiles_.MarkProfileModified();
    ForgetWarnings(User());
    preview_.UpdateView();
    return true;
}

bool PDLSvBsProc::FollowOpenList(const Command& command) {
    if (!OpensOrClosesList(command.code) || std::ranges::count(listsWithTips_, command.id) == 0) return false;
    // The tip is on only between CBN_DROPDOWN and the next closing notification.
    tooltip_.EnableEntry(command.id, command.code == CBN_DROPDOWN);
    return true;
}

bool PDLSvBsProc::SkipRefusedChoice(int controlId) {
    CmSvConflict* manager = GetItemManager();
    // Without the filter, or for a list that it does not cover, the user's choice stands as it is.
    if (!manager || !Context().GetDisableFilter() || !IsFilteredList(controlId)) return false;
    return CmSvComboBox::SkipRefusedEntry(
        *manager, Dialog(), GroupOfControl(controlId), controlId,
        [&](const CmSvChoice& choice) { return AcceptsChoice(Context(), controlId, choice); });
}

bool PDLSvBsProc::HandleBandCommand(const Command& command) {
    // True tells OnCommand that settings may have changed. The summary and the status monitor
    // return false, so they neither make warnings due nor update the preview.
    switch (command.id) {
        case IDC_PROFILE: return command.code == CBN_SELCHANGE && OnProfileChosen();
        case IDC_ADD_PROFILE: return OpenProfileDialog(DialogKind::AddProfile);
        case IDC_EDIT_PROFILE: return OpenProfileDialog(DialogKind::EditProfile);
        case IDC_JOB_OPERATION_DETAILS: return OpenJobOperationDetails();
        case IDC_VIEW_SETTINGS: OpenSettingsSummary(); return false;
        case IDC_STATUS_MONITOR:
            if (const PCConfiguration* configuration = User().GetConfiguration())
                configuration->CheckDeviceInfoLibrary();
            return false;
        default: return false;
    }
}

bool PDLSvBsProc::OnProfileChosen() {
    if (!profiles_.OnProfileSelChange()) return false;
    // The stamps and the items are read in again before the page is shown, so that the display
    // starts from the new profile's values.
    ReloadStamps(User());
    ReloadAll();
    ShowAllAfresh();
    return true;
}

bool PDLSvBsProc::OpenProfileDialog(DialogKind kind) {
    // A dialog that is not confirmed ends here, and nothing is reloaded.
    if (!RunDialogByKind(Context(), Dialog(), kind).confirmed) return false;
    if (kind == DialogKind::AddProfile) {
        // The stamp now belongs to the profile, and no longer follows the listed one that it was made from.
        if (Settings().watermark.flags.Has(WatermarkFlag::On)) std::ranges::fill(Settings().watermark.name, L'\0');
        ReloadStamps(User());
    }
    ShowAllAfresh();
    return true;
}

void PDLSvBsProc::ShowAllAfresh() {
    // OnInitDialog sets this to hold off a refresh. Here the refresh is wanted, so the flag has to
    // be cleared before the page is activated by hand.
    if (CmSvConflict* manager = GetItemManager()) manager->pageState.suppressActivationRefresh = false;
    OnSetActive();
}

void PDLSvBsProc::OpenSettingsSummary() {
    using enum DialogKind;
    // In the order of the summary's pages, of which those that the printer lacks are counted too.
    constexpr DialogKind kPages[] = {PageSetup, Finishing, PaperSource, Quality, Color, ExceptionSettings};
    // The position in the array is the page to open: Quality gives 3. A kind that is not listed
    // opens the first page.
    const auto* page = std::ranges::find(kPages, Kind());
    ShowPageGroupSheet(Context(), Dialog(), PageGroup::Summary,
                       page == std::end(kPages) ? 0 : static_cast<int>(page - kPages));
}

bool PDLSvBsProc::OpenJobOperationDetails() {
    const Flags<JobOperation> operation = Settings().job.operation;
    // Print is taken out before comparing, so Store opens the mailbox settings with or without it.
    // Secured and Hold must stand alone.
    if (operation.Without(JobOperation::Print) == JobOperation::Store)
        return OpenSubDialog(DialogKind::MailBoxSettings);
    if (operation == JobOperation::Secured) return OpenSubDialog(DialogKind::SecuredPrintConfirm);
    return operation == JobOperation::Hold && OpenSubDialog(DialogKind::HoldQueue);
}

void PDLSvBsProc::OnJobOperationChosen() {
    const Flags<JobOperation> operation = Settings().job.operation;
    // This comparison is exact, unlike the one in OpenJobOperationDetails: Store combined with
    // Print brings no question here.
    if (operation == JobOperation::Store) {
        if (Kind() == DialogKind::PaperSource) ReloadAll();
        // The preview is updated before the message boxes, because OnCommand does not get to its
        // own update until they are closed.
        preview_.UpdateView();
        if (IsControlVisible(ItemId::JobNote)) ShowMessage(MessageId::JobNoteIgnoredInMailBox);
        if (ShowMessage(MessageId::ConfirmMailBoxSettings) == IDYES) OpenJobOperationDetails();
    } else if (operation == JobOperation::Secured) {
        // The details are offered only when the core data is present, its SetUserName option is
        // set and the printer is not a pseudo printer. Otherwise the user gets a notice and the
        // details button is disabled.
        if (CoreData() && CoreData()->options.options.Has(DeviceOption::SetUserName) &&
            !IsPseudoPrinter(Context().GetPrinterHandle())) {
            if (ShowMessage(MessageId::ConfirmSecuredPrintSettings) == IDYES) OpenJobOperationDetails();
        } else {
            ShowMessage(MessageId::SecuredPrintNotice);
            EnableDlgItem(Dialog(), IDC_JOB_OPERATION_DETAILS, false);
        }
    } else if (operation == JobOperation::Foliamixer) {
        // The settings are changed directly and not through a control, so the overlay item must be
        // reloaded afterwards to show that the overlay is off.
        Settings().model.form.useLocation = FormLocation::Host;
        std::ranges::fill(Settings().overlay.path, '\0');
        Settings().overlay.mode = OverlayMode::Off;
        ReloadItems({ItemId::OverlayChoice});
    }
}

bool PDLSvBsProc::OnPreviewAction(const PrivateNotifyRecord& record) {
    if (!PDLSvProc::OnPreviewAction(record)) return false;
    NoteSettingChanged();
    return true;
}

// ---- Drawing and tips

bool PDLSvBsProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    CmSvConflict* manager = GetItemManager();
    if (id == IDC_PROFILE) {
        // Profiles are drawn without the item manager, which a filtered list needs; without one,
        // such a list is left to the base class.
        profiles_.DrawProfileItem(item);
    } else if (manager && IsFilteredList(id)) {
        // The test is the one that SkipRefusedChoice passes on, so drawing and choosing judge an
        // entry by the same rule.
        CmSvComboBox::DrawEntryFiltered(*manager, GroupOfControl(id), item,
                                        [&](const CmSvChoice& choice) { return AcceptsChoice(Context(), id, choice); });
    } else {
        PDLSvProc::OnDrawItem(item);
    }
    return true;
}

void PDLSvBsProc::AddListTooltip(int controlId, std::function<std::wstring(int entry)> text) {
    tooltip_.AddEntry({TooltipKind::OpenList, controlId, 0, std::move(text)});
    // The entry starts switched off, and FollowOpenList turns it on when the list opens. It finds
    // the list through listsWithTips_, so a control left out of that vector would never show its
    // tip.
    tooltip_.EnableEntry(controlId, false);
    listsWithTips_.push_back(controlId);
}

bool PDLSvBsProc::OnMouseMove(POINT point) {
    return tooltip_.TrackPoint(point);
}

bool PDLSvBsProc::OnActivate(bool active) {
    if (!active) {
        HideTooltips();
        preview_.CancelTracking();
    }
    return false;
}

bool PDLSvBsProc::OnBeforeMessageBox() {
    HideTooltips();
    return false;
}

bool PDLSvBsProc::OnPaletteChanged(HWND changer) {
    preview_.OnPaletteChanged(changer);
    return false;
}

// ---- What is taken away

void PDLSvBsProc::ApplyDisabledControls() {
    // Either condition is enough to disable the profile list: one of the two permissions, or a
    // layout mode other than Normal.
    if (IsOneOf(User().GetPermission(), {Permission::Neither, Permission::NoChanges}) ||
        User().GetLayoutMode() != LayoutMode::Normal) {
        DisableControls(Dialog(), false, {IDC_PROFILE_LABEL, IDC_PROFILE});
    }
    PDLSvProc::ApplyDisabledControls();
}

void PDLSvBsProc::ApplyHiddenControls() {
    std::vector<int> showingAnother;
    if (CmSvConflict* manager = GetItemManager(); manager && Context().GetHideFilter()) {
        for (const int id : {IDC_JOB_OPERATION, IDC_PRINTING, IDC_FINISH_METHOD, IDC_COLOR}) {
            // The cast gives null for an item that is not a choice list, and such an item is
            // passed over.
            const auto* item = dynamic_cast<CmSvChoiceList*>(manager->FindControlItem(GroupOfControl(id), id));
            // The control is tested as well, because a page need not contain all four lists. Lists
            // that now show another entry are only noted, since choosing runs this method again
            // and has to wait until the hiding below is done.
            if (item && Control(id) && RemoveHiddenChoices(Context(), *item, Control(id))) showingAnother.push_back(id);
        }
    }
    PDLSvProc::ApplyHiddenControls();

    // The items show their controls at every refresh, also above the top of the page.
    if (HidesBand()) HideControls(Dialog(), false, kStripControls);
    HWND lock = Control(IDC_FOLIAMIXER_LOCK);
    // The switch follows the lock's own WS_VISIBLE style. IsWindowVisible would also say no while
    // the page itself is not yet on screen. This comes after the strip is hidden, so that the
    // switch disappears along with the lock.
    ShowDlgItem(Dialog(), IDC_BAND_SWITCH, lock && (GetWindowLongW(lock, GWL_STYLE) & WS_VISIBLE) != 0);

    // A list that has lost the entry of the job's value shows its first entry, and the job must do what the page shows,
    // so that entry becomes the user's choice. Choosing runs this again; should the rules take a value back to a
    // removed entry there, it is left so rather than chosen without end.
    if (showingAnother.empty() || std::exchange(takingShownChoices_, true)) return;
    // Only the outermost run gets this far and lowers the flag again, also when an exception is
    // thrown. A nested run returns above and leaves the flag raised.
    const ScopeExit lower([this] { takingShownChoices_ = false; });
    for (const int id : showingAnother) HandleComboSelection(id);
}

// ---- For the pages

void PDLSvBsProc::NoteSettingChanged() {
    // Does for a change made outside OnCommand, such as one in the preview, what a command does at
    // its end. Without it the profile would seem unchanged and checks already made would not run
    // again.
    profiles_.MarkProfileModified();
    ForgetWarnings(User());
    preview_.UpdateView();
}

bool PDLSvBsProc::IsLocked() const {
    // Every permission other than SelectAndEdit locks the page, which is stricter than the test
    // that disables the profile list.
    return User().GetPermission() != Permission::SelectAndEdit;
}

void PDLSvBsProc::ReloadAll() {
    if (CmSvConflict* manager = GetItemManager()) manager->ReloadAll(Dialog(), Group());
}

void PDLSvBsProc::ReloadItems(std::initializer_list<ItemId> ids) {
    // Takes the values from the settings for the named items alone, where ReloadAll covers the
    // page's whole group.
    if (CmSvConflict* manager = GetItemManager()) manager->ReloadItems(Settings(), ids);
}

void PDLSvBsProc::ReinitializeGroup() {
    if (CmSvConflict* manager = GetItemManager()) manager->ReinitializeGroup(Dialog(), Group());
}

bool PDLSvBsProc::IsControlVisible(ItemId id) const {
    // Without an item manager no control counts as visible, so OnInitDialog then adds no tip for
    // the job operation.
    return GetItemManager() && GetItemManager()->IsControlVisible(id);
}

}  // namespace vms
