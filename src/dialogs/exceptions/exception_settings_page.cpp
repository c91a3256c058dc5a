/*
 * Shows the job's exception pages, inserted sheets and covers as rows of one list, with buttons to
 * add, edit, merge and delete. The DEVMODE is the source of truth: BuildList reads it into
 * entries_, and drawing, selection and button states all work from entries_ by row number. Add and
 * Edit load S3Exception's record first and then open the sheet that works on it, while Merge and
 * Delete change the settings directly. Whatever changes the rows has to end in BuildList, or
 * entries_ and the list describe settings that are gone.
 */
#include <algorithm>

#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "dialogs/exceptions/exception_dialogs.h"
#include "dialogs/exceptions/exception_list.h"
#include "dialogs/exceptions/exception_origin.h"
#include "items/item_manager.h"
#include "psmodel/exceptions/exception_editor.h"
#include "resources/exceptions/ids.h"
#include "resources/paper_source/ids.h"
#include "sheets/band/band_page.h"
#include "sheets/framework/report_list.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using EntryKind = ExceptionEntry::Kind;

constexpr int kNoPreview = 0;
constexpr int kIconSize = 16;
constexpr int kIconIndent = 21;
constexpr int kKindColumn = 1;
constexpr int kSettingsColumn = 2;

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_INSERTING_SHEET, DialogKind::InsertingSheet},
    {IDC_FRONT_AND_BACK_COVER, DialogKind::FrontAndBackCover},
};

// The groups whose items ReloadSheetItems reads again before the sheet opens. A group missing here
// would go on showing the values of the record that was edited before.
constexpr GroupId kSheetGroups[] = {
    GroupId::ExceptionPage,  GroupId::ExceptionFinishingAdvanced, GroupId::ExceptionQuality,
    GroupId::ExceptionColor, GroupId::ExceptionHalftoneCustom,    GroupId::ExceptionColorDetails,
};

struct MaskedPicture {
    UINT image;
    UINT mask;
};

// Front and back covers share one icon: whatever is neither a range nor an insertion gets the
// cover's.
MaskedPicture IconOf(EntryKind kind) {
    if (kind == EntryKind::Range) return {IDB_EX_ROW_RANGE, IDB_EX_ROW_RANGE_MASK};
    if (kind == EntryKind::Insertion) return {IDB_EX_ROW_INSERTION, IDB_EX_ROW_INSERTION_MASK};
    return {IDB_EX_ROW_COVER, IDB_EX_ROW_COVER_MASK};
}

// Picks the one bitmap that shows exactly the kinds of entry in the list, with a table index of 0
// or 1 for each kind.
UINT LegendOf(std::span<const ExceptionEntry> entries) {
    // By front cover, back cover, inserted sheets and exception pages.
    constexpr UINT kLegends[2][2][2][2] = {
        {{{IDB_LEGEND, IDB_LEGEND_RANGE}, {IDB_LEGEND_INSERT, IDB_LEGEND_INSERT_RANGE}},
         {{IDB_LEGEND_BACK, IDB_LEGEND_BACK_RANGE}, {IDB_LEGEND_BACK_INSERT, IDB_LEGEND_BACK_INSERT_RANGE}}},
        {{{IDB_LEGEND_FRONT, IDB_LEGEND_FRONT_RANGE}, {IDB_LEGEND_FRONT_INSERT, IDB_LEGEND_FRONT_INSERT_RANGE}},
         {{IDB_LEGEND_FRONT_BACK, IDB_LEGEND_FRONT_BACK_RANGE},
          {IDB_LEGEND_FRONT_BACK_INSERT, IDB_LEGEND_FRONT_BACK_INSERT_RANGE}}},
    };
    // The count is cut down to 0 or 1 because several entries of one kind would otherwise index
    // past the table. A front cover and two ranges give [1][0][0][1], which is
    // IDB_LEGEND_FRONT_RANGE.
    const auto has = [&](EntryKind kind) { return std::ranges::count(entries, kind, &ExceptionEntry::kind) ? 1 : 0; };
    using enum EntryKind;
    return kLegends[has(FrontCover)][has(BackCover)][has(Insertion)][has(Range)];
}

class S3ExceptionSettingsProc : public PDLSvBsProc {
public:
    explicit S3ExceptionSettingsProc(const DialogInit& init) : PDLSvBsProc(init, kNoPreview) {}

private:
    bool OnInitDialog() override {
        PDLSvBsProc::OnInitDialog();
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
        const int narrow = User().GetDisplayScaleX();
        AppendListColumn(List(), Context().LoadResourceString(IDS_EX_COLUMN_PAGES), narrow);
        // The extra 21 pixels make room for the icon that DrawListItem paints in this column: 2
        // pixels of margin and 16 of icon, which leaves 3 before the indented text.
        AppendListColumn(List(), Context().LoadResourceString(IDS_EX_COLUMN_KIND), narrow + kIconIndent);
        // Only a starting width, since FitSettingsColumn sets the final one each time the list is
        // built.
        AppendListColumn(List(), Context().LoadResourceString(IDS_EX_COLUMN_SETTINGS), 8 * narrow);

        // No row uses the images: they make the rows as high as their icons.
        rowImages_.Reset(Context().Resources().LoadImageList(IDB_EX_ROW_RANGE, kIconSize, 0, kTransparentColor));
        ListView_SetImageList(List(), rowImages_.Get(), LVSIL_SMALL);
        EnableWindow(List(), !IsLocked());
        return true;
    }

    void OnDestroy() override {
        // A list view without LVS_SHAREIMAGELISTS destroys its image lists along with itself.
        // rowImages_ owns this one, so the list has to let go of it while its window still exists.
        ListView_SetImageList(List(), nullptr, LVSIL_SMALL);
        PDLSvBsProc::OnDestroy();
    }

    // BuildList comes first because it may reroute inserted sheets in the settings, and the job
    // summary is to describe the result of that.
    void RefreshPageDisplay() override {
        BuildList();
        SetDlgItemTextW(Dialog(), IDC_EX_JOB_SUMMARY, BuildJobSummary(Context(), Settings()).c_str());
        Reinitialize(GroupId::ExceptionPage);
        Reinitialize(GroupId::InsertingSheet);
    }

    bool OnNotify(NMHDR& header) override {
        const bool handled = PDLSvBsProc::OnNotify(header);
        // Selecting and deselecting rows arrives here, one notification for each row whose state
        // changes, so the buttons follow the selection without a handler of their own.
        if (header.idFrom == IDC_EX_LIST && header.code == LVN_ITEMCHANGED) {
            UpdateButtons();
            ApplyDisabledControls();
        }
        return handled;
    }

    // The editing buttons are handled here alone and do not reach the base class. Their result
    // goes through AfterEditing, so a cancelled action leaves the list and its selection as they
    // were.
    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_EX_ADD: return AfterEditing(RunSheet(ExceptionEditMode::Add));
            case IDC_EX_EDIT: return AfterEditing(RunSheet(ExceptionEditMode::Edit));
            case IDC_EX_MERGE: return AfterEditing(MergeSelection());
            case IDC_EX_DELETE: return AfterEditing(DeleteSelection());
            case IDC_INSERTING_SHEET:
            case IDC_FRONT_AND_BACK_COVER: {
                // Lives until the end of this block, so the mark is set while the base class runs
                // the dialog and is taken back on return, whether or not something changed.
                const OpenedFromExceptions origin(User());
                const bool changed = PDLSvBsProc::OnCommand(command);
                // Covers and inserted sheets are rows of the list too, so a change made in these
                // dialogs makes entries_ out of date.
                if (changed) BuildList();
                return changed;
            }
            default: return PDLSvBsProc::OnCommand(command);
        }
    }

    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        switch (item.CtlID) {
            case IDC_EX_LIST: DrawListItem(item); return true;
            case IDC_EX_LEGEND: DrawMonoBitmap(Context(), item.hDC, 0, 0, LegendOf(entries_)); return true;
            case IDC_EX_KEY_RANGE: return Draw(item.hDC, {}, {IDB_EX_KEY_RANGE, IDB_EX_KEY_RANGE_MASK});
            case IDC_EX_KEY_INSERTION: return Draw(item.hDC, {}, {IDB_EX_KEY_INSERTION, IDB_EX_KEY_INSERTION_MASK});
            case IDC_EX_KEY_COVER: return Draw(item.hDC, {}, {IDB_EX_KEY_COVER, IDB_EX_KEY_COVER_MASK});
            default: return PDLSvBsProc::OnDrawItem(item);
        }
    }

    // Returns true in all cases, which lets OnDrawItem draw and report the item as handled in one
    // statement.
    bool Draw(HDC dc, POINT place, MaskedPicture picture) const {
        DrawMaskedBitmap(Context(), dc, place.x, place.y, picture.image, picture.mask, 0);
        return true;
    }

    void DrawListItem(const DRAWITEMSTRUCT& item) const {
        // This also catches the item number -1 that owner drawing uses for no item, since as a
        // UINT it is larger than any size of the list.
        if (item.itemID >= entries_.size()) return;
        DrawListViewRow(item, {.column = kKindColumn, .pixels = kIconIndent});
        // Centres the icon in the row's height: a row from 20 to 38 gives (20 + 38 - 16) / 2 = 21,
        // one pixel free above and below. Starting from rcItem.left makes the icon move with the
        // row when the list is scrolled sideways.
        const POINT place{item.rcItem.left + ListView_GetColumnWidth(List(), 0) + 2,
                          (item.rcItem.top + item.rcItem.bottom - kIconSize) / 2};
        // Drawn after the row, whose background would otherwise cover it.
        Draw(item.hDC, place, IconOf(entries_[item.itemID].kind));
    }

    HWND List() const { return Control(IDC_EX_LIST); }
    // Needs an exception object in the user data, as Defaults needs the driver's default DEVMODE.
    // UpdateButtons enables Add, Edit, Merge and Delete only when both exist.
    S3Exception& Editor() const { return *User().GetException(); }
    const FullDevmode& Defaults() const { return *Context().GetDevmode(DevmodeKind::DriverDefault); }

    void BuildList() {
        // Has to come before the entries are listed, because it may change the settings they are
        // read from.
        if (CoreData()) RerouteInsertedSheets(Settings(), CoreData()->options);
        ListView_DeleteAllItems(List());
        entries_ = ListExceptionEntries(Settings());
        // Rows are appended in the order of entries_, so row n is entries_[n]. Sorting the list
        // view or inserting a row elsewhere would break Selection and DrawListItem.
        for (const ExceptionEntry& entry : entries_) {
            const ExceptionEntryTexts texts = DescribeExceptionEntry(Context(), Settings(), entry);
            AppendListRow(List(), {texts.pages, texts.kind, texts.settings});
        }
        FitSettingsColumn();
        UpdateButtons();
        RedrawDlgItem(Dialog(), IDC_EX_LEGEND);
    }

    // As wide as its longest text, and at least to the list's edge: a scroll bar only where a text needs it.
    void FitSettingsColumn() const {
        // Autosizing measures the texts, so it runs after the rows are in. With a client width of
        // 500 and columns of 60 and 81, the rest is 359: a text of 200 is widened to 359, and one
        // of 420 stays at 420 and brings the scroll bar.
        ListView_SetColumnWidth(List(), kSettingsColumn, LVSCW_AUTOSIZE);
        RECT area{};
        GetClientRect(List(), &area);
        const int rest = area.right - ListView_GetColumnWidth(List(), 0) - ListView_GetColumnWidth(List(), kKindColumn);
        if (ListView_GetColumnWidth(List(), kSettingsColumn) < rest) {
            ListView_SetColumnWidth(List(), kSettingsColumn, rest);
        }
    }

    ExceptionSelection Selection() const {
        std::vector<ExceptionEntry> selected;
        // Goes by entries_ and not by the list's own count. A row that the list does not hold has
        // no state and counts as not selected.
        for (int row = 0; row < std::ssize(entries_); ++row) {
            if (ListView_GetItemState(List(), row, LVIS_SELECTED)) selected.push_back(entries_[row]);
        }
        return AnalyzeExceptionSelection(Settings(), selected);
    }

    void UpdateButtons() const {
        const bool editable = !IsLocked() && User().GetException() && Context().GetDevmode(DevmodeKind::DriverDefault);
        // An empty selection disables Edit, Merge and Delete together when nothing may be edited.
        // The two dialog buttons below depend on the settings alone.
        const ExceptionSelection selection = editable ? Selection() : ExceptionSelection{};
        EnableDlgItem(Dialog(), IDC_EX_ADD, editable && !IsAddBlocked(Settings()));
        EnableDlgItem(Dialog(), IDC_EX_EDIT, !selection.rangeText.empty());
        EnableDlgItem(Dialog(), IDC_EX_MERGE, selection.merged.has_value());
        EnableDlgItem(Dialog(), IDC_EX_DELETE, !selection.rows.empty());
        EnableDlgItem(Dialog(), IDC_INSERTING_SHEET, !IsInsertionDialogBlocked(Settings()));
        EnableDlgItem(Dialog(), IDC_FRONT_AND_BACK_COVER, !AreCoverRowsBlocked(Settings()));
    }

    /// Always from the DEVMODE, so that nothing is left of a sheet that was cancelled.
    void LoadEditRows(const ExceptionSelection& selection) const {
        // The last selected row lends its settings. The test for an empty range text has to stay
        // first, since it keeps rows.back() from being called on an empty selection. If there is
        // no range or it cannot be loaded, the record starts from the driver's defaults.
        if (selection.rangeText.empty() || !Editor().LoadEditRows(Settings(), selection.rows.back())) {
            Editor().ResetEditRows(Defaults());
        }
    }

    // Makes the sheet's items take their values from the record that LoadEditRows has just filled,
    // so it must run after that and before the sheet opens. Groups that the manager does not have
    // are skipped.
    void ReloadSheetItems() {
        CmSvConflict* manager = GetItemManager();
        if (!manager) return;
        std::vector<ItemId> ids;
        for (const GroupId id : kSheetGroups) {
            const CmSvGroup* group = manager->FindGroup(id);
            if (!group) continue;
            for (const auto& item : group->Items()) ids.push_back(item.first);
        }
        manager->ReloadItems(Settings(), ids);
        Reinitialize(GroupId::ExceptionColorDetails);
    }

    bool RunSheet(ExceptionEditMode mode) {
        const ExceptionSelection selection = Selection();
        LoadEditRows(selection);
        // Adding with a range selected starts from the settings of that range but with an empty
        // range text, so the user has to name new pages.
        Editor().BeginSheet(mode, mode == ExceptionEditMode::Edit ? selection.rangeText : L"");
        ReloadSheetItems();
        return OpenSubSheet(PageGroup::Exception);
    }

    // Reports no change if the selected rows cannot be merged. The record is loaded first, from
    // the last selected row, because Merge works on the editor that holds it.
    bool MergeSelection() {
        const ExceptionSelection selection = Selection();
        LoadEditRows(selection);
        return selection.merged && Editor().Merge(*selection.merged, Settings(), Defaults());
    }

    bool DeleteSelection() {
        if (ShowMessage(MessageId::ConfirmDeleteException) != IDYES) return false;
        // The rows are taken from entries_ as last built, so nothing may change the DEVMODE's rows
        // between BuildList and this call. AfterEditing then builds the list anew.
        DeleteExceptionRows(Settings(), Selection().rows, Defaults());
        return true;
    }

    // Its argument is the finished action, so by the time it runs the settings are already
    // changed. The list is rebuilt before the rules run and the sheet learns of the change.
    bool AfterEditing(bool changed) {
        if (!changed) return false;
        BuildList();
        Reinitialize(GroupId::ExceptionOnOff);
        NoteSettingChanged();
        return true;
    }

    /// What the rules make of it may show in the band.
    void Reinitialize(GroupId group) {
        if (CmSvConflict* manager = GetItemManager()) manager->ReinitializeGroup(nullptr, group);
        RefreshMarkedControls();
    }

    std::vector<ExceptionEntry> entries_;  ///< One for each row of the list.
    UniqueImageList rowImages_;
};

}  // namespace

std::unique_ptr<CmProc> MakeExceptionSettingsPage(const DialogInit& init) {
    return std::make_unique<S3ExceptionSettingsProc>(init);
}

}  // namespace vms
