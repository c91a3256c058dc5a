#include "base/text.h"
#include "context/display_names.h"
#include "device/configuration/configuration.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/typed_lengths.h"
#include "dialogs/paper/insertion_table.h"
#include "dialogs/paper/paper_dialogs.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/request_utility.h"
#include "psmodel/profiles/pdl_data.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/inserts/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/report_list.h"
#include "sheets/framework/tooltip.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {{IDC_TAB_PAPER_DETAILS, DialogKind::TabPaperDetails}};

constexpr int kTableControls[] = {IDC_INSERTIONS_LABEL,      IDC_INSERTIONS,      IDC_INSERTION_DELETE,
                                  IDC_INSERTION_PAGES_LABEL, IDC_INSERTION_PAGES, IDC_INSERTION_PAGES_NOTE,
                                  IDC_INSERTION_ADD};
constexpr size_t kMaxPageListLength = 399;

/// The table is for the models with chapter pages. On any other the items alone do the work.
class InsertingSheetProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }

    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (const PdlData* data = User().GetPdlDataList(); data && data->openedFromExceptions)
            SetHelpKeyword(IDS_HELP_EXCEPTION_INSERTING_SHEET);
        if (!Has(Feature::ChapterPages)) {
            Show(kTableControls, false);
            return true;
        }

        if (SheetKind() == InsertedSheetKind::None) Choose(ItemId::InsertSheet, InsertedSheetKind::InsertionPaper);
        LimitText(IDC_INSERTION_PAGES, kMaxPageListLength);
        ShowMediaName();
        AddColumns();
        FillList();
        if (PerPageSources() && !Table().Entries().empty()) {
            SelectListRow(List(), 0);
            Choose(ItemId::InsertPaperSource, PaperSourceByIndex(Table().Entries()[0].sourceIndex));
            Choose(ItemId::InsertPrintSide, Table().Entries()[0].Sides());
        }
        if (Has(Feature::MediaLibrary)) {
            tooltip_.AddEntry(
                {TooltipKind::Hover, IDC_INSERT_MEDIA, 0, [this](int) { return Text(IDC_INSERT_MEDIA); }});
        }
        SetFocus(Control(IDC_INSERT_SHEET));
        return false;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_INSERTION_PAGES: return true;
            case IDC_INSERTION_ADD: AddTypedPages(); return true;
            case IDC_INSERTION_DELETE: DeleteSelectedRow(); return true;
            case IDC_INSERT_MEDIA_BUTTON: return PickMedia();
            default: break;
        }
        const InsertedSheetKind before = SheetKind();
        const bool changed = SubDialogProc::OnCommand(command);
        if (command.id == IDC_INSERT_SHEET && SheetKind() != before) {
            Table().Clear();
            if (SheetKind() == InsertedSheetKind::InsertionPaper) Choose(ItemId::InsertPrintSide, PrintedSides::None);
            FillList();
        }
        return changed;
    }

    bool OnNotify(NMHDR& header) override {
        return (header.idFrom == IDC_INSERTIONS && header.code == LVN_ITEMCHANGED) || SubDialogProc::OnNotify(header);
    }

    void OnSettingsChanged() override {
        if (!Has(Feature::ChapterPages)) return;
        const bool blank = SheetKind() == InsertedSheetKind::InsertionPaper && Sides() == PrintedSides::None;
        SetText(IDC_INSERTION_PAGES_NOTE, String(blank ? IDS_INSERTION_BLANK_NOTE : IDS_INSERTION_PRINTED_NOTE));
        const auto pages = TypedPages();
        Enable({IDC_INSERTION_ADD}, pages && Table().CanPlace(*pages, Sides()));
        Enable({IDC_INSERTION_DELETE}, SelectedRow() >= 0);
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (!IsLocked()) return;
        Enable(kTableControls, false);
        // The media library greys its own choices, and is still there to look at.
        Enable({IDC_INSERT_MEDIA_GROUP, IDC_INSERT_MEDIA_LABEL, IDC_INSERT_MEDIA}, false);
    }

    bool Accept() override {
        const SourcePart& source = Settings().model.source;
        if (!Has(Feature::ChapterPages) && source.sheets.Has(SheetFlag::IndexPaper)) {
            const bool inches = source.insertedTabShiftUnit != ShiftUnit::Millimetres;
            if (!Require(IsTabShiftValid(TypedThousandths(IDC_INSERT_SHIFT_WIDTH), inches), IDC_INSERT_SHIFT_WIDTH,
                         MessageId::TabShiftOutOfRange))
                return false;
        }
        if (PerPageSources()) return true;
        for (Insertion& entry : Table().Entries()) {
            entry.sourceIndex = NewSheet().sourceIndex;
            entry.SetSides(Sides());
        }
        return true;
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        if (item.CtlID != IDC_INSERTIONS) return SubDialogProc::OnDrawItem(item);
        DrawListViewRow(item);
        return true;
    }

    bool OnMouseMove(POINT point) override { return tooltip_.TrackPoint(point); }
    bool OnActivate(bool) override { return OnBeforeMessageBox(); }
    bool OnBeforeMessageBox() override {
        tooltip_.Hide();
        return false;
    }

    // ---- What the items hold.

    CmSvMulti* Item(ItemId id) const { return GetItemManager() ? GetItemManager()->Find<CmSvMulti>(id) : nullptr; }

    template <class Value>
    Value ValueOf(ItemId id) const {
        return Item(id) ? Item(id)->CurrentValue<Value>() : Value{};
    }

    std::wstring NameOf(ItemId id, ItemValue value) const {
        const CmSvChoice* choice = Item(id) ? Item(id)->FindValue(value) : nullptr;
        return choice ? Item(id)->TextOf(*choice) : L"";
    }

    void Choose(ItemId id, ItemValue value) {
        CmSvMulti* item = Item(id);
        if (!item || !item->SelectValue(value)) return;
        GetItemManager()->ApplyChange(*item);
        item->Control()->needsRefresh = true;
        RefreshMarkedControls();
    }

    InsertedSheetKind SheetKind() const { return ValueOf<InsertedSheetKind>(ItemId::InsertSheet); }
    PrintedSides Sides() const { return ValueOf<PrintedSides>(ItemId::InsertPrintSide); }

    Insertion NewSheet() const {
        Insertion sheet{.sourceIndex =
                            static_cast<std::uint8_t>(PaperSourceIndex(ValueOf<BinId>(ItemId::InsertPaperSource)))};
        sheet.SetSides(Sides());
        sheet.SetKind(static_cast<std::uint8_t>(SheetKind()));
        return sheet;
    }

    // ---- The table.

    bool PerPageSources() const { return Has(Feature::InsertSourcePerPage); }
    InsertionTable Table() const { return {Settings().model.source, PerPageSources()}; }
    HWND List() const { return Control(IDC_INSERTIONS); }
    int SelectedRow() const { return ListView_GetNextItem(List(), -1, LVNI_SELECTED); }

    std::optional<std::vector<PageRun>> TypedPages() const {
        return ParsePageList(Text(IDC_INSERTION_PAGES), PerPageSources(), SheetKind() == InsertedSheetKind::IndexPaper);
    }

    void AddColumns() const {
        RECT client{};
        GetClientRect(List(), &client);
        const int width = client.right - GetSystemMetrics(SM_CXVSCROLL);
        const int pageWidth = width / 5;
        const int otherWidth = (width - pageWidth) / (PerPageSources() ? 3 : 1);
        AppendListColumn(List(), String(IDS_COLUMN_INSERTION_PAGE), pageWidth);
        AppendListColumn(List(), String(IDS_COLUMN_INSERTION_KIND), otherWidth);
        if (!PerPageSources()) return;
        AppendListColumn(List(), String(IDS_COLUMN_SOURCE), otherWidth);
        AppendListColumn(List(), String(IDS_COLUMN_PRINTED_SIDES), otherWidth);
    }

    void FillList() {
        const bool inserterFeeds =
            Settings().model.output.flags.Has(OutputFlag::PerfectBinding) || Options().inserterFeeds != 0;
        ListView_DeleteAllItems(List());
        rowEntries_.clear();
        const std::span<Insertion> entries = Table().Entries();
        for (Insertion& entry : entries) {
            if (entry.page == 0) continue;
            rowEntries_.push_back(&entry - entries.data());
            const std::wstring page = FormatText(String(IDS_FORMAT_INSERTION_PAGE).c_str(), entry.page);
            const std::wstring kind = NameOf(ItemId::InsertSheet, entry.Kind());
            if (!PerPageSources()) {
                AppendListRow(List(), {page, kind});
                continue;
            }
            if (!inserterFeeds &&
                IsOneOf(PaperSourceByIndex(entry.sourceIndex), {BinId::InserterUpper, BinId::InserterLower})) {
                entry.sourceIndex = static_cast<std::uint8_t>(PaperSourceIndex(BinId::Cassette1));
            }
            AppendListRow(List(), {page, kind, NameOf(ItemId::InsertPaperSource, PaperSourceByIndex(entry.sourceIndex)),
                                   NameOf(ItemId::InsertPrintSide, entry.Sides())});
        }
    }

    void AddTypedPages() {
        const auto pages = TypedPages();
        if (!pages) return;
        const auto refusal = Table().Add(*pages, NewSheet());
        FillList();
        if (refusal) {
            ShowMessage(*refusal);
        } else {
            SetText(IDC_INSERTION_PAGES, L"");
        }
        FocusAndSelectEdit(IDC_INSERTION_PAGES);
    }

    void DeleteSelectedRow() {
        if (const int row = SelectedRow(); row >= 0) Table().Remove(rowEntries_[row]);
        FillList();
        FocusAndSelectEdit(IDC_INSERTION_PAGES);
    }

    // ---- The tab paper.

    void ShowMediaName() const {
        MediaSelection paper = Settings().model.source.tabPaper;
        if (paper.libraryId == kStandardMedia)
            paper.media = paper.media == kSecondTabPaper ? MediaType::Tab2 : MediaType::Tab1;
        SetText(IDC_INSERT_MEDIA, GetMediaTypeName(Context(), paper).name);
    }

    bool PickMedia() {
        tooltip_.Hide();
        if (PCConfiguration* device = User().GetConfiguration()) device->SetMediaTarget(MediaTarget::InsertedSheet);
        const bool changed = OpenSubDialog(DialogKind::MediaLibrarySettings);
        ShowMediaName();
        return changed;
    }

    std::vector<size_t> rowEntries_;
    CmTooltip tooltip_{Context(), Dialog()};
};

}  // namespace

std::unique_ptr<CmProc> MakeInsertedSheetsDialog(const DialogInit& init) {
    return MakeDialog<InsertingSheetProc>(init);
}

}  // namespace vms
