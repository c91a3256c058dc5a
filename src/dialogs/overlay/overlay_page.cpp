/*
 * Runs the page on which a job uses or creates an overlay form, kept in a file on the host or on
 * the printer. The handlers write straight into the job's settings, and RefreshControls then
 * brings the controls in line with them. For files, store_ keeps a history for each mode whose
 * entries match the rows of the file box; usedRow_ and createdRow_ hold the picked rows until
 * OnApply adds those files anew. OnSetActive asks the printer for its forms and adapts to changes
 * made on other pages, and OnKillActive checks the settings before the page can be left.
 */
#include "dialogs/overlay/overlay_page.h"

#include <shlobj.h>
#include <windowsx.h>

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "dialogs/overlay/overlay_controls.h"
#include "dialogs/overlay/overlay_rules.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "resources/overlays/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/postscript/ids.h"
#include "sheets/framework/sheet_utilities.h"

namespace vms {
namespace {

// The printer comes last, so that it can be left off.
constexpr ComboTableRow kUseLocations[] = {{ToRaw(FormLocation::Host), IDS_USE_FORM_ON_HOST},
                                           {ToRaw(FormLocation::Device), IDS_USE_FORM_ON_DEVICE}};
constexpr ComboTableRow kCreateLocations[] = {{ToRaw(FormLocation::Host), IDS_CREATE_FORM_ON_HOST},
                                              {ToRaw(FormLocation::Device), IDS_CREATE_FORM_ON_DEVICE}};
constexpr ComboTableRow kStyles[] = {{ToRaw(OverlayStyle::AllPages), IDS_OVERLAY_ALL_PAGES},
                                     {ToRaw(OverlayStyle::FrontOnly), IDS_OVERLAY_FRONT_ONLY},
                                     {ToRaw(OverlayStyle::BackOnly), IDS_OVERLAY_BACK_ONLY}};

constexpr size_t kMaxDeviceNameBytes = 24;
// One byte is kept for the terminating null.
constexpr size_t kMaxTextBytes = sizeof OverlayBlock::name - 1;
/// Dialog units from a caption of the form's description to its value.
constexpr int kInfoTabStop = 58;

/// Without the half of a double-byte character that a cut may have left at its end.
std::wstring ShownText(std::string_view text) {
    // `end` moves from one character boundary to the next and stops at the last one within both
    // the text and the limit. Take one single byte, a complete pair and a lone lead byte, four
    // bytes in all: the boundaries are 0, 1 and 3, the next would be 5, and so three bytes are
    // converted.
    size_t end = 0;
    for (size_t next = 0; next <= std::min(text.size(), kMaxTextBytes);) {
        end = next;
        next += next < text.size() && IsDBCSLeadByte(static_cast<BYTE>(text[next])) ? 2 : 1;
    }
    return AnsiToWideACP(text.substr(0, end));
}

/// That of the path, or the user's documents while there is none.
std::wstring StartFolderFor(const std::wstring& path) {
    // The backslash is kept. For a path without one, rfind gives npos, adding 1 wraps it to 0, and
    // the folder is empty.
    if (!path.empty()) return path.substr(0, path.rfind(L'\\') + 1);
    // The buffer starts out zeroed, so a failed lookup gives an empty folder.
    wchar_t documents[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
    return documents;
}

}  // namespace

// The two lists add their columns as they are constructed, so the dialog's controls have to exist
// by now.
OverlayProc::OverlayProc(const DialogInit& init)
    : CmProc(init),
      store_(Context()),
      useList_(Context(), Control(IDC_OVERLAY_USE_LIST)),
      createList_(Context(), Control(IDC_OVERLAY_CREATE_LIST)) {}

OverlayMode OverlayProc::CurrentMode() const {
    return Settings().overlay.mode;
}

SpoolMode OverlayProc::GetSpoolMode() const {
    return CoreData() ? CoreData()->header.spoolMode : SpoolMode::Auto;
}

std::wstring OverlayProc::FormPath() const {
    return AnsiToWideACP(FieldText(Settings().overlay.path));
}

// ---- The page's life

bool OverlayProc::OnInitDialog() {
    CmProc::OnInitDialog();
    // The histories have to be loaded before SelectCurrentFile fills the file box from them.
    store_.LoadLists();
    if (Has(Feature::DeviceForms)) {
        SetDlgItemTextW(Dialog(), IDC_OVERLAY_USE, Context().LoadResourceString(IDS_OVERLAY_USE_FORM).c_str());
        SetDlgItemTextW(Dialog(), IDC_OVERLAY_CREATE, Context().LoadResourceString(IDS_OVERLAY_CREATE_FORM).c_str());
    }
    Edit_SetTabStops(Control(IDC_OVERLAY_INFO), 1, &kInfoTabStop);
    // This limit counts characters, while the settings hold bytes in the ANSI code page. StoreText
    // therefore cuts the text once more, by bytes.
    for (const int id : {IDC_OVERLAY_TITLE, IDC_OVERLAY_COMMENT}) Edit_LimitText(Control(id), kMaxTextBytes);
    deviceName_.Install(Control(IDC_OVERLAY_DEVICE_NAME), kMaxDeviceNameBytes);
    // This list only tells which names are taken.
    ListView_SetBkColor(Control(IDC_OVERLAY_CREATE_LIST), GetSysColor(COLOR_BTNFACE));
    ListView_SetTextBkColor(Control(IDC_OVERLAY_CREATE_LIST), GetSysColor(COLOR_BTNFACE));

    SelectCurrentFile();
    if (HasFormOnDevice(Settings())) ShowDeviceName();
    RefreshControls();

    if (User().GetLayoutMode() != LayoutMode::Normal) DisableControlsExcept(Dialog(), {});
    // Later refreshes do not undo this, since ArrangeOverlayControls never enables any of these
    // controls.
    if (Settings().job.operation.Has(JobOperation::Foliamixer) ||
        Settings().job.generalFlags.Has(GeneralFlag::FoliamixerJobStore)) {
        DisableControls(Dialog(), false,
                        {IDC_OVERLAY_HINT, IDC_OVERLAY_OFF, IDC_OVERLAY_USE, IDC_OVERLAY_CREATE, IDC_DEFAULTS});
    }
    return true;
}

// The other pages of the sheet may have changed what the overlay depends on.
bool OverlayProc::OnSetActive() {
    const auto forms = Has(Feature::DeviceForms) ? QueryDeviceForms(Context(), Dialog()) : std::nullopt;
    // An answer without forms still counts as a list. Only a query that is not made or fails
    // leaves the user to type a name.
    hasDeviceList_ = forms.has_value();
    // Without an answer the lists are filled with nothing, which removes the rows of an earlier
    // visit.
    for (DeviceFormList* list : {&useList_, &createList_}) list->Fill(forms.value_or(std::vector<DeviceForm>()));
    // If the job's form is no longer on the printer, or another mode is set, the first row is
    // selected.
    useList_.Select(CurrentMode() == OverlayMode::UseForm ? std::optional(Settings().model.form.id) : std::nullopt);

    // The refresh may switch the mode to Off if the overlay has become unavailable, so it has to
    // come before the test of the mode.
    RefreshControls();
    if (CurrentMode() == OverlayMode::Off) {
        Settings().model.form.useLocation = Settings().model.form.createLocation = FormLocation::Host;
    }
    // FillDeviceCombos moves a location back to the host if the printer is no longer allowed. The
    // job then depends on a file again, so the file box and the controls are brought up to date.
    const bool wasOnDevice = HasFormOnDevice(Settings());
    FillDeviceCombos();
    if (wasOnDevice && !HasFormOnDevice(Settings())) {
        SelectCurrentFile();
        RefreshControls();
    }
    return true;
}

bool OverlayProc::OnKillActive() {
    // In these cases the name comes from the edit and not from a list. It is stored before the
    // check below, which reads the settings. Only the name is given, so the id and date of a form
    // chosen earlier do not survive.
    if (HasFormOnDevice(Settings()) && (CurrentMode() == OverlayMode::CreateForm || !hasDeviceList_)) {
        const DeviceForm typed{.name = DlgItemText(Dialog(), IDC_OVERLAY_DEVICE_NAME).substr(0, kMaxDeviceNameBytes)};
        ChooseDeviceForm(Settings().model.form, &typed);
    }
    const auto fault = FindOverlayFault(Settings(), hasDeviceList_);
    if (!fault) return false;
    ShowMessage(fault->message);
    SetFocus(Control(fault->control));
    // For this notification a result of TRUE keeps the page active, with the focus already on the
    // control at fault.
    SetMessageResult(TRUE);
    return true;
}

bool OverlayProc::OnApply() {
    for (const auto& [mode, row] :
         {std::pair(OverlayMode::UseForm, usedRow_), {OverlayMode::CreateForm, createdRow_}}) {
        const auto history = store_.GetHistory(mode);
        // Adding the picked file again makes it the newest of its mode. The path is copied first,
        // because the entry lies in the very history that is being changed. The range test also
        // covers an empty history.
        if (row < history.size()) store_.AddForm(mode, OverlayEntry::Of(std::wstring(history[row].Path())));
    }
    // Another page may yet keep the sheet open.
    usedRow_ = createdRow_ = 0;
    // The history may have a new order, so the rows are rebuilt and the job's own file is looked
    // up again.
    FillFileCombo();
    ShowRowOfPath();
    return store_.SaveLists();
}

// ---- Commands

bool OverlayProc::OnCommand(const Command& command) {
    const bool chosen = command.code == CBN_SELCHANGE;
    // The cases that break go on to the refresh below. Those that return either changed nothing or
    // changed something the other controls do not depend on.
    switch (command.id) {
        case IDC_DEFAULTS: RestoreDefaults(); break;
        case IDC_OVERLAY_OFF: OnModeClicked(OverlayMode::Off); break;
        case IDC_OVERLAY_USE: OnModeClicked(OverlayMode::UseForm); break;
        case IDC_OVERLAY_CREATE: OnModeClicked(OverlayMode::CreateForm); break;
        case IDC_OVERLAY_BROWSE: BrowseForFile(); break;
        case IDC_OVERLAY_EACH_PAGE: OnMethodClicked(false); return true;
        case IDC_OVERLAY_EACH_SHEET: OnMethodClicked(true); return true;
        // No refresh may follow here, as it would rewrite the edits while the user is typing in
        // them.
        case IDC_OVERLAY_TITLE: StoreText(command.id, Settings().overlay.name); return false;
        case IDC_OVERLAY_COMMENT: StoreText(command.id, Settings().overlay.comment); return false;
        case IDC_OVERLAY_FILE:
            if (!chosen) return false;
            OnFileSelected();
            break;
        case IDC_OVERLAY_USE_LOCATION:
        case IDC_OVERLAY_CREATE_LOCATION:
            if (!chosen) return false;
            OnLocationChanged(command.id);
            break;
        case IDC_OVERLAY_STYLE:
            if (const ComboTableRow* row = GetSelectedComboRow(command.control)) {
                Settings().model.form.style = static_cast<OverlayStyle>(row->value);
            }
            return true;
        default: return CmProc::OnCommand(command);
    }
    RefreshControls();
    return true;
}

bool OverlayProc::OnNotify(NMHDR& header) {
    // This list is passed the notification only so that its headers sort; what is selected in it
    // is ignored.
    createList_.OnNotify(header);
    const DeviceForm* selected = useList_.OnNotify(header);
    // In the other modes the same fields hold a typed name, or the form of the clear toner.
    if (selected && CurrentMode() == OverlayMode::UseForm) ChooseDeviceForm(Settings().model.form, selected);
    return CmProc::OnNotify(header);
}

void OverlayProc::OnModeClicked(OverlayMode mode) {
    // A click on the mode already set must not reset the chosen form and file.
    if (mode == CurrentMode()) return;
    FullDevmode& settings = Settings();
    settings.overlay.mode = mode;
    if (mode != OverlayMode::Off) {
        // Using starts with the first form of the printer's list, if there is one, and creating
        // starts with no form at all. The clear toner shares these fields, so it is switched off
        // next.
        ChooseDeviceForm(settings.model.form, mode == OverlayMode::UseForm ? useList_.Select() : nullptr);
        settings.model.form.clearToner = ClearTonerMode::Off;
        settings.model.preferences.formChosen = 0;
        if (CmSvConflict* items = User().GetItemManager()) {
            items->ReloadItems(settings, {ItemId::AbsentDeviceFormName, ItemId::AbsentDeviceFormId});
        }
    }
    // Each mode has its own history, so the file box is rebuilt after the mode has been set. With
    // Off no file is selected, and the path is cleared.
    TakeNewestFile();
    ShowDeviceName();
}

void OverlayProc::OnFileSelected() {
    const OverlayEntry* entry = SelectedFile();
    const std::wstring path(entry ? entry->Path() : L"");
    const int row = ComboBox_GetCurSel(Control(IDC_OVERLAY_FILE));
    // A refused file leaves the settings alone, and the box goes back to the job's file. The
    // placeholder row has no entry, skips the check and clears the path.
    if (entry && !store_.ValidateFileByKind(Dialog(), path, CurrentMode())) return ShowRowOfPath();
    SetFormPath(Settings().overlay, path);
    // This also records the row as the user's pick, which OnApply later adds to the history again.
    SelectFileRow(row);
}

void OverlayProc::BrowseForFile() {
    const OverlayMode mode = CurrentMode();
    const auto path = store_.ChooseFormFile(Dialog(), mode, StartFolderFor(FormPath()));
    if (!path || !store_.ValidateFileByKind(Dialog(), *path, mode)) return;
    // The file has to enter the history first, since TakeNewestFile then makes row 0 the job's
    // file. A cancelled dialog or a refused file has already returned without changing anything.
    store_.AddForm(mode, OverlayEntry::Of(*path));
    if (mode == OverlayMode::CreateForm && IsNetworkPath(*path)) ShowMessage(MessageId::FormOnNetworkDrive);
    TakeNewestFile();
}

void OverlayProc::OnMethodClicked(bool wholeSheet) {
    // Using and creating keep this choice in separate flags.
    Settings().overlay.flags.Set(SheetMethodFlag(CurrentMode()), wholeSheet);
    if (wholeSheet && CurrentMode() == OverlayMode::UseForm && IsDlgButtonChecked(Dialog(), IDC_OVERLAY_EACH_SHEET) &&
        ScalesPagesUnderForm(Settings(), GetSpoolMode())) {
        ShowMessage(MessageId::OverlayStyleNotScaled);
    }
}

void OverlayProc::OnLocationChanged(int comboId) {
    const ComboTableRow* row = GetSelectedComboRow(Control(comboId));
    if (!row) return;
    const auto location = static_cast<FormLocation>(row->value);
    PsModelPart& model = Settings().model;
    if (comboId == IDC_OVERLAY_CREATE_LOCATION) {
        model.form.createLocation = location;
    } else {
        model.form.useLocation = location;
        // Back on the host, the job needs a file path again, so the newest entry is taken.
        if (location == FormLocation::Host) TakeNewestFile();
    }
    if (location == FormLocation::Device && model.output.flags.Has(OutputFlag::EmbedDocumentNumber)) {
        // The page is refreshed ahead of the message, so it already shows the new location while
        // the message is open.
        RefreshControls();
        ShowMessage(MessageId::DeviceFormDisablesNumbering);
        model.output.flags.Clear(OutputFlag::EmbedDocumentNumber);
    }
}

// At every change, since Enter closes the sheet while the edit still has the focus.
void OverlayProc::StoreText(int editId, std::span<char> field) {
    // In the other modes RefreshControls empties these edits. The changes it causes may arrive
    // here as commands and must not wipe the stored texts.
    if (CurrentMode() != OverlayMode::CreateForm) return;
    CopyText(field, WideToAnsiACP(TruncateToByteLength(DlgItemText(Dialog(), editId), kMaxTextBytes)));
}

void OverlayProc::RestoreDefaults() {
    const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
    if (!defaults) return;
    OverlayBlock& overlay = Settings().overlay;
    // The whole block is overwritten with the defaults, so the form kind is saved around the
    // assignment. The clear toner mode below is treated the same way.
    const std::uint8_t formKind = overlay.formKind;
    overlay = defaults->overlay;
    overlay.formKind = formKind;

    FormPart& form = Settings().model.form;
    const ClearTonerMode clearToner = form.clearToner;
    form = defaults->model.form;
    // The form is used from the host after Defaults, whatever location the default devmode holds.
    form.useLocation = FormLocation::Host;
    form.clearToner = clearToner;

    // The defaults may bring another mode and path, so the file box, the location boxes and the
    // device name are all set anew. OnCommand does the refresh afterwards.
    SelectCurrentFile();
    FillDeviceCombos();
    ShowDeviceName();
}

// ---- The list of files. Its rows are the entries of the mode's history.

const OverlayEntry* OverlayProc::SelectedFile() const {
    const auto history = store_.GetHistory(CurrentMode());
    // With no row selected the index is -1, which turns into a huge number and fails the range
    // test. The placeholder in an empty history fails it as well.
    const auto row = static_cast<size_t>(ComboBox_GetCurSel(Control(IDC_OVERLAY_FILE)));
    return CurrentMode() != OverlayMode::Off && row < history.size() ? &history[row] : nullptr;
}

void OverlayProc::SelectFileRow(int row) {
    ComboBox_SetCurSel(Control(IDC_OVERLAY_FILE), row);
    if (CurrentMode() == OverlayMode::UseForm) usedRow_ = static_cast<size_t>(row);
    if (CurrentMode() == OverlayMode::CreateForm) createdRow_ = static_cast<size_t>(row);
}

// Showing the job's file is no choice of it: the history keeps its order when the page is applied.
void OverlayProc::ShowRowOfPath() {
    const OverlayEntry current = OverlayEntry::Of(FormPath());
    // The text to look for is the title if formSource is 0, and the full path otherwise.
    const std::wstring name(Settings().overlay.formSource == 0 ? current.Title() : current.Path());
    // A file that is not listed gives a negative result, which is raised to row 0. The box is set
    // directly and not through SelectFileRow, so no pick is recorded.
    ComboBox_SetCurSel(Control(IDC_OVERLAY_FILE),
                       std::max(0, ComboBox_FindStringExact(Control(IDC_OVERLAY_FILE), -1, name.c_str())));
}

void OverlayProc::FillFileCombo() {
    HWND combo = Control(IDC_OVERLAY_FILE);
    ComboBox_ResetContent(combo);
    if (CurrentMode() != OverlayMode::Off) {
        for (const OverlayEntry& entry : store_.GetHistory(CurrentMode())) ComboBox_AddString(combo, entry.title);
    }
    // The placeholder keeps the box from being blank when the mode is Off or its history is empty.
    if (ComboBox_GetCount(combo) == 0)
        ComboBox_AddString(combo, Context().LoadResourceString(IDS_NO_FORM_FILE).c_str());
    // This also resets the recorded pick of the current mode, so a caller that wants another row
    // has to select it afterwards.
    SelectFileRow(0);
}

void OverlayProc::SelectCurrentFile() {
    // Without a path there is nothing to look up, so the newest file becomes the job's file.
    // Otherwise the path in the settings stays as it is.
    if (CurrentMode() == OverlayMode::Off || FormPath().empty()) return TakeNewestFile();
    FillFileCombo();
    ShowRowOfPath();
}

void OverlayProc::TakeNewestFile() {
    FillFileCombo();
    const OverlayEntry* entry = SelectedFile();
    // Unlike ShowRowOfPath, this writes to the settings: the path becomes that of row 0, or empty
    // if there is no entry.
    SetFormPath(Settings().overlay, entry ? entry->Path() : L"");
}

// ---- Showing

void OverlayProc::FillDeviceCombos() {
    FormPart& form = Settings().model.form;
    const auto fill = [&](int id, std::span<const ComboTableRow> rows, FormLocation& location, bool deviceOffered) {
        // `location` refers to the settings themselves, so a printer that is not offered is also
        // removed from the job and not just from the box. The host is the first row of the table,
        // which is why one row is enough then.
        if (!deviceOffered) location = FormLocation::Host;
        FillComboFromTable(Context(), Control(id), ToRaw(location), deviceOffered ? rows : rows.first(1));
    };
    fill(IDC_OVERLAY_USE_LOCATION, kUseLocations, form.useLocation, MayUseFormOnDevice(Settings()));
    fill(IDC_OVERLAY_CREATE_LOCATION, kCreateLocations, form.createLocation, MayCreateFormOnDevice(Settings()));
    FillComboFromTable(Context(), Control(IDC_OVERLAY_STYLE), ToRaw(form.style), kStyles);
}

void OverlayProc::ShowDeviceName() {
    SetDlgItemTextW(Dialog(), IDC_OVERLAY_DEVICE_NAME, std::wstring(FieldText(Settings().model.form.name)).c_str());
}

void OverlayProc::ShowFormInfo() {
    const auto text = SelectedFile() ? store_.BuildFormInfoText(Settings()) : std::nullopt;
    SetDlgItemTextW(Dialog(), IDC_OVERLAY_INFO, text.value_or(L"").c_str());
}

void OverlayProc::ShowNameAndComment() {
    const bool creates = CurrentMode() == OverlayMode::CreateForm;
    const OverlayBlock& overlay = Settings().overlay;
    // The stored bytes may end in the middle of a character, so they go through ShownText. In the
    // other modes the edits are emptied while the stored texts stay.
    SetDlgItemTextW(Dialog(), IDC_OVERLAY_TITLE, creates ? ShownText(FieldText(overlay.name)).c_str() : L"");
    SetDlgItemTextW(Dialog(), IDC_OVERLAY_COMMENT, creates ? ShownText(FieldText(overlay.comment)).c_str() : L"");
}

void OverlayProc::RefreshControls() {
    FullDevmode& settings = Settings();
    const DeviceDescription* device = Context().GetDeviceDescription();
    const OverlayPageFacts facts{
        .storesFormsOnDevice = Has(Feature::DeviceForms),
        .hasDeviceList = hasDeviceList_,
        .japanese = device && device->identity.language == Language::Japanese,
        .available =
            IsOverlayAvailable(settings, device ? device->features.engineType : EngineType::Laser, GetSpoolMode())};

    // This has to happen before the mode is read below, so that the buttons and labels show Off.
    // OnModeClicked does not refresh by itself, so there is no recursion.
    if (!facts.available && CurrentMode() != OverlayMode::Off) OnModeClicked(OverlayMode::Off);
    // A style that no longer applies is put back in the settings, not just disabled on the page.
    if (facts.storesFormsOnDevice && !OverlayStyleApplies(settings)) settings.model.form.style = OverlayStyle::AllPages;
    const OverlayMode mode = CurrentMode();
    if (mode == OverlayMode::Off) {
        settings.overlay.flags.Clear({OverlayFlag::UseWithSecondStyle, OverlayFlag::CreateWithSecondStyle});
    }

    CheckDlgButton(Dialog(), IDC_OVERLAY_OFF, mode == OverlayMode::Off);
    CheckDlgButton(Dialog(), IDC_OVERLAY_USE, mode == OverlayMode::UseForm);
    CheckDlgButton(Dialog(), IDC_OVERLAY_CREATE, mode == OverlayMode::CreateForm);
    CheckRadioButton(
        Dialog(), IDC_OVERLAY_EACH_PAGE, IDC_OVERLAY_EACH_SHEET,
        settings.overlay.flags.Has(SheetMethodFlag(mode)) ? IDC_OVERLAY_EACH_SHEET : IDC_OVERLAY_EACH_PAGE);
    const UINT nameLabel = mode == OverlayMode::CreateForm ? IDS_DEVICE_FORM_TO_CREATE : IDS_DEVICE_FORM_TO_USE;
    SetDlgItemTextW(Dialog(), IDC_OVERLAY_DEVICE_NAME_LABEL, Context().LoadResourceString(nameLabel).c_str());
    ShowFormInfo();
    ShowNameAndComment();
    ArrangeOverlayControls(Dialog(), settings, facts);
    // This comes after the arranging, which enables controls and would otherwise override the
    // missing permission.
    if (User().GetPermission() != Permission::SelectAndEdit) DisableControlsExcept(Dialog(), {});
}

}  // namespace vms
