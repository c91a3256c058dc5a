/*
 * Lists the papers that the core knows, and adds, changes and deletes custom ones through
 * FormChecker, while the generic Custom paper is set in the core directly. Selecting a row loads
 * size_, ShowSizes formats it, and edited fields are parsed back into it when the unit changes or
 * the paper is saved. papers_ is a copy of the core's list in row order. After a save or a
 * deletion, ReloadPapers needs that old copy to carry the settings' ids over, and only then may
 * RefreshPaperList replace it.
 */
#include <windowsx.h>
#include <algorithm>
#include <array>

#include "base/lengths.h"
#include "base/text.h"
#include "core/lists/form_checker.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/page_setup/custom_paper_rules.h"
#include "dialogs/page_setup/page_setup_dialogs.h"
#include "platform/handles.h"
#include "presets/profiles/profile_images.h"
#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/profiles/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

constexpr size_t kMaxNameLength = 31;
constexpr size_t kMaxNumberLength = 6;

/// The settings that name a paper by its id.
std::array<PaperId*, 5> PapersInUse(FullDevmode& settings) {
    // Pointers are returned so that ReloadPapers can rewrite the ids in place. A further setting
    // that holds a paper id belongs in this list, or it would neither block a deletion nor follow
    // a renumbering.
    OutputPart& output = settings.model.output;
    return {&settings.job.pageSize.id, &settings.job.outputSize.id, &output.coverPaper, &output.bodyPaper,
            &output.finishedPaper};
}

/// Saves and deletes the printer's custom papers. Both act at once, so Cancel cannot take them back.
class UserDefinedPaperProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        const DeviceDescription* description = Context().GetDeviceDescription();
        // Without a description there are no limits to check against, so the dialog opens with an
        // empty list.
        if (!description) return true;
        // Two sets of limits: the shown ones are displayed and checked when the unit changes, the
        // saved ones are checked when a paper is stored.
        shownLimits_ = GetShownSizeLimits(*description, Options());
        savedLimits_ = GetSavedSizeLimits(*description, Options());
        LimitText(IDC_CUSTOM_NAME, kMaxNameLength);
        LimitText(IDC_CUSTOM_WIDTH, kMaxNumberLength);
        LimitText(IDC_CUSTOM_LENGTH, kMaxNumberLength);

        // The list of marks sets the rows' height and leaves a mark's room before each name; no paper has a mark.
        marks_.Reset(Context().Resources().LoadImageList(IDB_FIXED_PROFILE_MARK, ProfileImages::kMarkWidth, 0,
                                                         ProfileImages::kFixedMarkKey));
        ListView_SetImageList(List(), marks_.Get(), LVSIL_SMALL);
        RECT client{};
        GetClientRect(List(), &client);
        // Room is left for the scroll bar that the list of papers soon needs.
        const int scrollBarRoom = GetSystemMetrics(SM_CYVTHUMB);
        // With a client width of 300 and a scroll bar of 17, the columns get 142 and 141, which
        // together with the bar fill the list exactly.
        const int nameWidth = (client.right - scrollBarRoom + 1) / 2;
        AppendListColumn(List(), String(IDS_COLUMN_PAPER_NAME), nameWidth);
        AppendListColumn(List(), String(IDS_COLUMN_PAPER_EXTENT), client.right - nameWidth - scrollBarRoom);
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);

        ShowRanges();
        ShowUnit();
        const std::span<const PaperListRow> papers = Context().Core().GetPaperList();
        const PaperListRow* usual = FindPaper(papers, description->features.defaultPaper);
        // Selecting the row also fills the edits through OnPaperSelected, so the ranges and the
        // unit are set up before it.
        RefreshPaperList(usual ? usual - papers.data() : 0);
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDOK:
                // Typing that was not saved would be lost. On No the dialog stays open, since End
                // is not reached.
                if ((nameEdited_ || widthEdited_ || lengthEdited_) &&
                    ShowMessage(MessageId::ConfirmDiscardPaper) == IDNO)
                    return false;
                // The unit is written to the settings as soon as it is switched, so a different
                // unit is reason enough to keep them.
                return End(papersChanged_ || InInches() != openedInInches_);
            // Papers saved or deleted cannot be taken back, and the settings' ids have been
            // matched to the new list. Even Cancel therefore ends as OK once papers have changed.
            case IDCANCEL: return End(papersChanged_);
            case IDC_CUSTOM_NAME: return NoteTyping(command, nameEdited_);
            case IDC_CUSTOM_WIDTH: return NoteTyping(command, widthEdited_);
            case IDC_CUSTOM_LENGTH: return NoteTyping(command, lengthEdited_);
            case IDC_CUSTOM_MILLIMETERS:
            case IDC_CUSTOM_INCHES: SwitchUnit(command.id == IDC_CUSTOM_INCHES); return true;
            case IDC_CUSTOM_SAVE: RegisterPaper(); return true;
            case IDC_CUSTOM_DELETE: DeletePaper(); return true;
            // None of its controls belongs to a setting item, and it ends itself on OK and Cancel.
            default: return CmProc::OnCommand(command);  // NOLINT(bugprone-parent-virtual-call)
        }
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom != IDC_CUSTOM_LIST || header.code != LVN_ITEMCHANGED) return SubDialogProc::OnNotify(header);
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // Runs only when the selected bit flips, not when just the focus moves. Moving from one
        // row to another may call it twice, once with nothing selected.
        if ((change.uNewState ^ change.uOldState) & LVIS_SELECTED) OnPaperSelected();
        return true;
    }

    void OnSettingsChanged() override {
        const PaperListRow* paper = SelectedPaper();
        const std::wstring name = TypedName();
        // The suggested name for a new paper does not count as a name, so the user has to type
        // another before saving.
        Enable({IDC_CUSTOM_SAVE}, !name.empty() && name != defaultName_);
        Enable({IDC_CUSTOM_DELETE}, paper && IsFormPaper(paper->paperId));
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (IsLocked()) DisableAllSettings();
    }

    bool End(bool keepSettings) const {
        EndDialog(Dialog(), keepSettings ? IDOK : IDCANCEL);
        return false;
    }

    static bool NoteTyping(const Command& command, bool& edited) {
        // Setting an edit's text from code raises EN_CHANGE as well. Code that fills an edit
        // therefore has to restore or clear its flag afterwards.
        edited |= command.code == EN_CHANGE;
        return command.code == EN_CHANGE;
    }

    // ---- Showing.

    HWND List() const { return Control(IDC_CUSTOM_LIST); }
    bool InInches() const { return !Settings().model.preferences.units.Has(UnitFlag::Millimetres); }

    const PaperListRow* SelectedPaper() const {
        // With no selection the -1 turns into the largest size_t, so the one comparison below
        // covers that case too.
        const size_t row = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
        return row < papers_.size() ? &papers_[row] : nullptr;
    }

    std::wstring FormatLength(std::uint32_t length, bool inches) const {
        // Lengths are kept in tenths of a millimetre. 2540 becomes 1000 hundredths of an inch and
        // is divided by 100 to give 10.00, or is divided by 10 to give 254.0 millimetres.
        return inches ? FormatDecimal(IDS_FORMAT_HUNDREDTHS, TenthMmToHundredthInch(length), 100)
                      : FormatDecimal(IDS_FORMAT_TENTHS, static_cast<int>(length), 10);
    }

    std::wstring FormatSize(std::uint32_t width, std::uint32_t length, bool inches) const {
        return FormatText(String(inches ? IDS_FORMAT_PAPER_INCHES : IDS_FORMAT_PAPER_MILLIMETERS).c_str(),
                          FormatLength(width, inches).c_str(), FormatLength(length, inches).c_str());
    }

    void ShowRanges() const {
        const auto& [width, length] = shownLimits_;
        SetText(IDC_CUSTOM_LARGEST_MM, FormatSize(width.max, length.max, false));
        SetText(IDC_CUSTOM_SMALLEST_MM, FormatSize(width.min, length.min, false));
        SetText(IDC_CUSTOM_LARGEST_INCHES, FormatSize(width.max, length.max, true));
        SetText(IDC_CUSTOM_SMALLEST_INCHES, FormatSize(width.min, length.min, true));
    }

    void ShowUnit() const {
        SetChecked(IDC_CUSTOM_MILLIMETERS, !InInches());
        SetChecked(IDC_CUSTOM_INCHES, InInches());
        Show({IDC_CUSTOM_LARGEST_MM, IDC_CUSTOM_SMALLEST_MM}, !InInches());
        Show({IDC_CUSTOM_LARGEST_INCHES, IDC_CUSTOM_SMALLEST_INCHES}, InInches());
    }

    void ShowSizes() {
        // Filling the edits marks them as typed in, so the flags are saved before and put back
        // after.
        const auto edited = std::pair(widthEdited_, lengthEdited_);
        SetText(IDC_CUSTOM_WIDTH, FormatLength(size_.width, InInches()));
        SetText(IDC_CUSTOM_LENGTH, FormatLength(size_.length, InInches()));
        std::tie(widthEdited_, lengthEdited_) = edited;
    }

    void ShowListedSizes() const {
        for (int row = 0; const PaperListRow& paper : papers_) {
            std::wstring size = FormatSize(paper.width, paper.length, InInches());
            ListView_SetItemText(List(), row, 1, size.data());
            ++row;
        }
    }

    void RefreshPaperList(size_t selectedRow) {
        ListView_DeleteAllItems(List());
        const std::span<const PaperListRow> papers = Context().Core().GetPaperList();
        // Copied because the core's list is replaced on reload, while the old names are still
        // needed then.
        papers_.assign(papers.begin(), papers.end());
        for (int row = 0; const PaperListRow& paper : papers_) {
            // The suffix is added to the row's text only. papers_ keeps the plain name, by which
            // papers are compared and deleted.
            AppendListRow(List(), {std::wstring(FieldText(paper.displayName)) +
                                   (IsFormPaper(paper.paperId) ? String(IDS_USER_FORM_SUFFIX) : L"")});
            LVITEMW unmarked{.mask = LVIF_IMAGE, .iItem = row++, .iImage = I_IMAGENONE};
            ListView_SetItem(List(), &unmarked);
        }
        ShowListedSizes();
        // The row is clamped to the last paper: after deleting row 4 of five, row 3 is selected. A
        // save whose name is not found passes the list's size and also ends on the last row.
        if (!papers_.empty()) SelectListRow(List(), static_cast<int>(std::min(selectedRow, papers_.size() - 1)));
    }

    /// A standard paper lends its size to a new one; a custom paper is there to be changed.
    void OnPaperSelected() {
        const PaperListRow* paper = SelectedPaper();
        Edit_SetReadOnly(Control(IDC_CUSTOM_NAME), paper && paper->paperId == PaperId::Custom);
        if (!paper) return;
        // A name typed for a new paper survives a look through the standard papers for a size to
        // start from, but is replaced once a custom paper is selected.
        const bool keepsTypedName = nameEdited_ && paper->kind != PaperId::Custom;
        if (!keepsTypedName)
            SetText(IDC_CUSTOM_NAME, paper->kind == PaperId::Custom ? FieldText(paper->displayName) : defaultName_);
        size_ = {static_cast<std::uint32_t>(paper->width), static_cast<std::uint32_t>(paper->length)};
        ShowSizes();
        // Set after the edits are filled, because filling them has just raised the flags.
        nameEdited_ = keepsTypedName;
        widthEdited_ = lengthEdited_ = false;
    }

    // ---- Checking.

    std::wstring TypedName() const { return std::wstring(TrimBlanks(Text(IDC_CUSTOM_NAME))); }

    /// A length that was not typed keeps the tenths that its text in inches has lost.
    bool TakeLength(int editId, bool edited, LengthRange range, std::uint32_t& length) {
        const wchar_t separator = User().GetUtility().localeText.GetSeparator();
        // 2970 shows as 11.69 inches, which is only 2969.26 tenths of a millimetre. Parsing an
        // untouched field would thus shrink the paper a little, so the stored length is used
        // instead.
        const auto typed =
            edited ? ParsePaperLength(Text(editId), separator, InInches(), range) : std::optional(length);
        // Text that cannot be parsed leaves the length as it was.
        length = typed.value_or(length);
        return Require(typed && range.Holds(*typed), editId, MessageId::PaperSizeOutOfRange);
    }

    bool ValidateSizes(const CustomSizeLimits& limits) {
        // The length is not looked at when the width fails, so the user gets one message at a
        // time.
        return TakeLength(IDC_CUSTOM_WIDTH, widthEdited_, limits.width, size_.width) &&
               TakeLength(IDC_CUSTOM_LENGTH, lengthEdited_, limits.length, size_.length);
    }

    void SwitchUnit(bool inches) {
        // Typed sizes are parsed before the unit bits change, because TakeLength reads the text in
        // the unit that InInches reports. If they are refused, the unit stays and ShowUnit puts
        // the radio buttons back.
        if (inches != InInches() && ((!widthEdited_ && !lengthEdited_) || ValidateSizes(shownLimits_))) {
            Flags<UnitFlag>& units = Settings().model.preferences.units;
            // Both bits are written so that they stay opposites; InInches looks only at the one
            // for millimetres.
            units.Set(UnitFlag::Inches, inches);
            units.Set(UnitFlag::Millimetres, !inches);
            ShowSizes();
            ShowListedSizes();
        }
        ShowUnit();
    }

    bool IsSizeFitToSave() {
        // The ranges come first, since they also take the typed values into size_, which the next
        // two tests compare. A square paper passes.
        return ValidateSizes(savedLimits_) &&
               Require(size_.length >= size_.width, IDC_CUSTOM_LENGTH, MessageId::PaperLengthBelowWidth) &&
               Require(IsFeedableWidth(Model(), size_), IDC_CUSTOM_WIDTH,
                       InInches() ? MessageId::LongPaperWidthInches : MessageId::LongPaperWidthMillimeters);
    }

    enum class Saving { Refused, Add, Replace };

    Saving CheckName(const std::wstring& name) {
        // The names of papers that are not forms are compared here, ignoring case, and a match is
        // rejected without asking FormChecker.
        const bool standard = std::ranges::any_of(papers_, [&](const PaperListRow& paper) {
            return !IsFormPaper(paper.paperId) && EqualsIgnoringCase(FieldText(paper.displayName), name);
        });
        switch (standard ? FormResult::SystemForm : FormChecker(Context().Core()).Check(name)) {
            case FormResult::NoSuchForm:
                // The limit concerns additions only: with one form fewer than kMaxCustomPapers
                // another still fits, and at the limit an existing one can still be replaced.
                if (std::ranges::count_if(papers_, IsFormPaper, &PaperListRow::paperId) < kMaxCustomPapers)
                    return Saving::Add;
                ShowMessage(MessageId::TooManyPapers, std::to_wstring(kMaxCustomPapers));
                break;
            case FormResult::ListedUserForm:
                // Any answer but Yes takes the user back to the name to choose another.
                if (ShowMessage(MessageId::ConfirmOverwritePaper, name) == IDYES) return Saving::Replace;
                FocusAndSelectEdit(IDC_CUSTOM_NAME);
                break;
            case FormResult::Failed: ShowMessage(MessageId::PaperNotSaved); break;
            default: RejectEntry(IDC_CUSTOM_NAME, MessageId::PaperNameRejected);
        }
        return Saving::Refused;
    }

    // ---- Saving and deleting.

    void RegisterPaper() {
        const std::wstring name = TypedName();
        // The generic Custom paper has a fixed name, which is read-only in the edit. Its name
        // needs no check, and saving it always replaces its size.
        const bool generic = SelectedPaper() && SelectedPaper()->paperId == PaperId::Custom;
        if (!IsSizeFitToSave()) return;
        // The advice is about the size, so it is shown however the name fares.
        for (const MessageId advice : GetCustomSizeAdvice(Model(), Options(), size_)) ShowMessage(advice);
        const Saving saving = generic ? Saving::Replace : CheckName(name);
        if (saving == Saving::Refused) return;

        if (!(generic ? Context().Core().SetUserDefinedPaper(static_cast<std::int16_t>(size_.width),
                                                             static_cast<std::int16_t>(size_.length))
                      : SaveForm(name, saving))) {
            ShowMessage(MessageId::PaperNotSaved);
            return;
        }
        // Has to come before RefreshPaperList, which overwrites the old rows that ReloadPapers
        // compares with.
        const std::span<const PaperListRow> papers = ReloadPapers();
        const auto saved =
            std::ranges::find(papers, name, [](const PaperListRow& paper) { return FieldText(paper.displayName); });
        if (saved != papers.end()) ApplyPaperToDevmode(*saved);
        // Cleared first, because the refresh selects a row and OnPaperSelected would otherwise
        // keep the typed name over a standard paper.
        nameEdited_ = false;
        RefreshPaperList(saved - papers.begin());
    }

    bool SaveForm(const std::wstring& name, Saving saving) const {
        FormChecker forms(Context().Core());
        const SIZE size{static_cast<LONG>(size_.width), static_cast<LONG>(size_.length)};
        // The two calls report success differently: Done for a change, NoSuchForm for an addition.
        return saving == Saving::Replace ? forms.Change(name, size) == FormResult::Done
                                         : forms.Add(name, size) == FormResult::NoSuchForm;
    }

    void DeletePaper() {
        const PaperListRow* paper = SelectedPaper();
        if (!paper || !IsFormPaper(paper->paperId)) return;
        const std::wstring name(FieldText(paper->displayName));
        const size_t row = paper - papers_.data();
        // A paper in use has to stay: after its deletion ReloadPapers would find no paper of that
        // name, and the setting would keep an id that is gone or has passed to another paper.
        if (std::ranges::any_of(PapersInUse(Settings()),
                                [&](const PaperId* used) { return *used == paper->paperId; })) {
            ShowMessage(MessageId::PaperInUse);
        } else if (ShowMessage(MessageId::ConfirmDeletePaper, name) != IDYES) {
            return;
        } else if (FormChecker(Context().Core()).Delete(name) != FormResult::Done) {
            ShowMessage(MessageId::PaperNotSaved);
        } else {
            ReloadPapers();
            // The same row now holds the paper that followed the deleted one.
            RefreshPaperList(row);
        }
    }

    /// Forms are numbered by their place in the list, so the settings have to follow theirs by name.
    std::span<const PaperListRow> ReloadPapers() {
        // Set before anything else, so that both ways of closing the dialog keep the settings from
        // here on.
        papersChanged_ = true;
        const std::span<const PaperListRow> papers = Context().Core().GetPaperList(/*reload=*/true);
        for (PaperId* used : PapersInUse(Settings())) {
            // Looked up once before the inner loop, which changes the id. If the first of three
            // forms is deleted, the second moves up one place; a setting that named it finds its
            // name in the new list and takes the lower id. Ids of papers that are not forms are
            // left alone.
            const PaperListRow* old = IsFormPaper(*used) ? FindPaper(papers_, *used) : nullptr;
            for (const PaperListRow& paper : papers) {
                if (old && FieldText(paper.displayName) == FieldText(old->displayName)) *used = paper.paperId;
            }
        }
        return papers;
    }

    void ApplyPaperToDevmode(const PaperListRow& paper) const {
        JobBlock& job = Settings().job;
        // Saving over a paper leaves its id as it is but may change its size, so a job that
        // already uses it needs the size set again. A job on another paper is not switched to the
        // saved one.
        const bool isPageSize = job.pageSize.id == paper.paperId;
        if (isPageSize) {
            Context().Core().SetPaper(job.pageSize, paper.paperId);
            // The public part of the devmode also counts in tenths of a millimetre, so the values
            // need no conversion.
            Settings().pub.dmPaperWidth = static_cast<short>(paper.width);
            Settings().pub.dmPaperLength = static_cast<short>(paper.length);
        }
        // The output size is also set when it simply follows the page size, that is, when the job
        // has no OutputSizeDiffers flag.
        if (job.outputSize.id == paper.paperId || (isPageSize && !job.printFlags.Has(PrintFlag::OutputSizeDiffers))) {
            Context().Core().SetPaper(job.outputSize, paper.paperId);
        }
    }

    const std::wstring defaultName_ = String(IDS_NEW_PAPER_NAME);
    // Taken when the dialog is created, before SwitchUnit can change the setting, and compared on
    // OK.
    const bool openedInInches_ = InInches();
    CustomSizeLimits shownLimits_;
    CustomSizeLimits savedLimits_;
    UniqueImageList marks_;
    PaperList papers_;  ///< the rows of the list
    DeviceSize size_;   ///< as last selected, or typed and found valid
    // The three flags mean typed since the last selection or save, not merely different from
    // size_.
    bool nameEdited_ = false;
    bool widthEdited_ = false;
    bool lengthEdited_ = false;
    bool papersChanged_ = false;
};

}  // namespace

std::unique_ptr<CmProc> MakeCustomPaperDialog(const DialogInit& init) {
    return MakeDialog<UserDefinedPaperProc>(init);
}

}  // namespace vms
