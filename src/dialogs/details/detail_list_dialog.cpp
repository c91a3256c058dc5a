/*
 * Shows settings as a two-column list and edits the selected one through a shared control below
 * it. Selecting a row returns the previous loan, lends the combo box or the edit to the row's
 * item, and has the item manager refresh the group. When settings change, the value column is read
 * anew from the items and the sub-dialog button is worked out again. The factories at the end
 * choose the rows by printer model.
 */
#include "base/text.h"
#include "context/printer_traits.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/details/detail_dialogs.h"
#include "dialogs/details/detail_rows.h"
#include "items/controls/edits.h"
#include "items/controls/lists.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "resources/detail_lists/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

/// Gives an item other controls than its own, for as long as this lives.
class LentControl : Immovable {
public:
    LentControl(CmSvControl& item, int controlId)
        : item_(item),
          ownId_(std::exchange(item.controlId, controlId)),
          ownRelated_(std::exchange(item.related, {IDC_DETAIL_VALUE_LABEL})) {}

    // Without this, an item would go on using the shared control after another row has taken it
    // over.
    ~LentControl() {
        item_.controlId = ownId_;
        item_.related = ownRelated_;
    }

    int Id() const { return item_.controlId; }

private:
    CmSvControl& item_;
    int ownId_;
    RelatedControls ownRelated_;
};

/// A list of settings with their values. One control below it is lent to the item of the selected row, and the item
/// manager does the rest.
class CmSvDetailSettingsProc final : public SubDialogProc {
public:
    CmSvDetailSettingsProc(const DialogInit& init, std::vector<DetailSettingsRow> rows)
        : SubDialogProc(init), rows_(std::move(rows)) {}

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        RECT bounds{};
        GetClientRect(List(), &bounds);
        // Room for a vertical scroll bar is set aside, so that one can appear without covering the
        // values. Of a remaining width of 301, the name column gets 151 and the value column 150.
        const int width = bounds.right - GetSystemMetrics(SM_CXVSCROLL);
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
        AppendListColumn(List(), String(IDS_COLUMN_NAME), width - width / 2);
        AppendListColumn(List(), String(IDS_COLUMN_SETTING), width / 2);
        for (const DetailSettingsRow& row : rows_) AppendListRow(List(), {String(row.nameId)});
        // The list view reports the selection with LVN_ITEMCHANGED, from which OnNotify binds the
        // row; hence the rows have to be there first.
        SelectListRow(List(), 0);
        return true;
    }

    void OnDestroy() override {
        SubDialogProc::OnDestroy();
        // Gives the item its own controls back when the window goes, without waiting for the
        // destructor.
        lent_.reset();
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom != IDC_DETAIL_LIST || header.code != LVN_ITEMCHANGED) return SubDialogProc::OnNotify(header);
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // True only when the selected bit has just been set. A change of focus alone, or the row
        // that loses the selection, does not bind anything.
        const bool selected = (change.uNewState & ~change.uOldState & LVIS_SELECTED) != 0;
        if (!selected || change.iItem < 0 || change.iItem >= std::ssize(rows_)) return false;
        BindRow(rows_[change.iItem]);
        return true;
    }

    void OnSettingsChanged() override {
        for (int index = 0; const DetailSettingsRow& row : rows_) {
            // A copy that can be written to, because the list view macro takes a non-const
            // pointer.
            std::wstring value = ValueOf(row);
            ListView_SetItemText(List(), index, 1, value.data());
            ++index;
        }
        ShowButton();
    }

    // The span refers to the member itself, so the kind that BindRow stores shows through it.
    std::span<const SubDialogButton> GetSubDialogButtons() override { return {&button_, 1}; }

    HWND List() const { return Control(IDC_DETAIL_LIST); }

    CmSv* ItemOf(const DetailSettingsRow& row) const {
        const CmSvGroup* group = GetItemManager() ? GetItemManager()->FindGroup(Group()) : nullptr;
        return group ? group->FindItemById(row.item) : nullptr;
    }

    std::wstring ValueOf(const DetailSettingsRow& row) const {
        // A missing item needs no test of its own: a dynamic_cast of null gives null, and the
        // result is an empty text.
        CmSv* item = ItemOf(row);
        if (auto* list = dynamic_cast<CmSvComboBox*>(item))
            return list->Current() ? list->TextOf(*list->Current()) : L"";
        const auto* text = dynamic_cast<CmSvText*>(item);
        return text ? text->Text() : L"";
    }

    void BindRow(const DetailSettingsRow& row) {
        // Ends the old loan before the casts, so that a row whose item is missing or of neither
        // type is left without one, and an item selected again saves its own IDs instead of the
        // lent ones.
        lent_.reset();
        CmSv* item = ItemOf(row);
        if (dynamic_cast<CmSvComboBox*>(item)) lent_.emplace(*item->Control(), IDC_DETAIL_VALUE_COMBO);
        if (dynamic_cast<CmSvText*>(item)) lent_.emplace(*item->Control(), IDC_DETAIL_VALUE_EDIT);

        // Only the controls that are not lent are hidden here; the lent one is left to the refresh
        // below.
        for (const int id : {IDC_DETAIL_VALUE_COMBO, IDC_DETAIL_VALUE_EDIT}) {
            if (!lent_ || lent_->Id() != id) Show({id}, false);
        }
        Show({IDC_DETAIL_VALUE_LABEL}, lent_.has_value());
        SetText(IDC_DETAIL_VALUE_LABEL, FormatText(String(IDS_DETAIL_VALUE_OF).c_str(), String(row.nameId).c_str()));
        // Must follow the loan, since the item has to know its new control before the group is
        // refreshed.
        if (lent_) GetItemManager()->RefreshGroupControls(Dialog(), Group(), RefreshMode::All);

        selected_ = &row;
        button_.kind = row.subDialog;
        ShowButton();
    }

    void ShowButton() const {
        if (!selected_) return;
        // An item without a list of choices passes no choice on. Its button can then be enabled
        // only if the row has no table of states.
        const auto* list = dynamic_cast<const CmSvMulti*>(ItemOf(*selected_));
        const CmSvChoice* choice = list ? list->Current() : nullptr;
        const DetailButton state =
            ButtonStateOf(*selected_, choice ? std::optional<ItemValue>(choice->value) : std::nullopt);
        Show({IDC_DETAIL_SUB_DIALOG}, state != DetailButton::Hidden);
        Enable({IDC_DETAIL_SUB_DIALOG}, state == DetailButton::Enabled);
    }

    std::vector<DetailSettingsRow> rows_;
    std::optional<LentControl> lent_;
    // Points into rows_, which must therefore not grow or be reordered after construction. Null
    // until a row is bound.
    const DetailSettingsRow* selected_ = nullptr;
    SubDialogButton button_{IDC_DETAIL_SUB_DIALOG, DialogKind::None};
};

}  // namespace

std::unique_ptr<CmProc> MakeFinishingDetailsList(const DialogInit& init) {
    const DriverContext& context = *init.page.context;
    std::vector<DetailSettingsRow> rows;
    // Without core data there are no options to choose the rows by, and the dialog opens with an
    // empty list.
    if (const CoreDataRecord* coreData = GetWorkingCoreData(context)) {
        rows = GetFinishingDetailRows(context.GetModelNumber(), coreData->options,
                                      MatchesVariantString(context, Variant::International));
    }
    return std::make_unique<CmSvDetailSettingsProc>(init, std::move(rows));
}

std::unique_ptr<CmProc> MakeQualityDetailsList(const DialogInit& init) {
    return std::make_unique<CmSvDetailSettingsProc>(init, GetQualityDetailRows(init.page.context->GetModelNumber()));
}

}  // namespace vms
