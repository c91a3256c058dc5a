#include <algorithm>

#include "base/text.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finisher_dialogs.h"
#include "dialogs/finishing/subset_list.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/finishing/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

constexpr size_t kMaxPageTextLength = 400;

/// Which position a button stands for turns with the paper; what it is called does not.
constexpr std::pair<int, UINT> kButtonTexts[] = {
    {IDC_STAPLE_UPPER_LEFT, IDS_STAPLE_UPPER_LEFT},
    {IDC_STAPLE_TOP, IDS_STAPLE_TOP},
    {IDC_STAPLE_UPPER_RIGHT, IDS_STAPLE_UPPER_RIGHT},
    {IDC_STAPLE_LEFT, IDS_STAPLE_LEFT},
    {IDC_STAPLE_RIGHT, IDS_STAPLE_RIGHT},
    {IDC_STAPLE_LOWER_LEFT, IDS_STAPLE_LOWER_LEFT},
    {IDC_STAPLE_LOWER_RIGHT, IDS_STAPLE_LOWER_RIGHT},
    {IDC_STAPLE_BOTTOM, IDS_STAPLE_BOTTOM},
    {IDC_STAPLE_NONE, IDS_NONE_2},
};

class SubsetStapleProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (!User().UsesStandardTexts()) SetWindowTextW(Dialog(), String(IDS_SUBSET_TITLE_ALT).c_str());
        if (!List()) return true;  // the template of a printer that staples whole jobs only
        // Only the subset form labels its places with this; in the other, each place has its own access key.
        if (!User().UsesStandardTexts()) SetText(IDC_STAPLE_LABEL, String(IDS_SUBSET_POSITION_LABEL_ALT));

        RECT bounds{};
        GetClientRect(List(), &bounds);
        const int pageWidth = 70 * User().GetDisplayScaleX() / 100;
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
        AppendListColumn(List(), String(IDS_SUBSET_COLUMN_PAGE), pageWidth);
        AppendListColumn(
            List(), String(User().UsesStandardTexts() ? IDS_SUBSET_COLUMN_POSITION : IDS_SUBSET_COLUMN_POSITION_ALT),
            bounds.right - pageWidth - GetSystemMetrics(SM_CXVSCROLL));
        LimitText(IDC_SUBSET_PAGES, kMaxPageTextLength);
        FillList();
        if (IsLocked()) return true;
        SetFocus(Control(IDC_SUBSET_PAGES));
        return false;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_SUBSET_ADD: AddPages(); break;
            case IDC_SUBSET_DELETE: DeleteSelected(); break;
            case IDC_SUBSET_DELETE_ALL: subsets_.clear(); break;
            default: return SubDialogProc::OnCommand(command);
        }
        FillList();
        FocusAndSelectEdit(IDC_SUBSET_PAGES);
        return true;
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom == IDC_SUBSET_LIST && header.code == LVN_ITEMCHANGED) ApplyDisabledControls();
        return SubDialogProc::OnNotify(header);
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        if (item.CtlID != IDC_SUBSET_LIST) return SubDialogProc::OnDrawItem(item);
        DrawListViewRow(item);
        return true;
    }

    void ApplyDisabledControls() override {
        Enable({IDC_SUBSET_ADD}, TypedPages() && CanAddSubsets(Settings(), Model(), Options()));
        Enable({IDC_SUBSET_DELETE}, SelectedRow() >= 0);
        Enable({IDC_SUBSET_DELETE_ALL}, !subsets_.empty());
        // "None" is for a subset; a job without subsets is either stapled or not.
        Enable({IDOK}, !subsets_.empty() || CurrentPosition() != kSubsetNotStapled);
        if (IsLocked()) DisableAllSettings();
        SubDialogProc::ApplyDisabledControls();
    }

    bool Accept() override {
        StoreSubsets(Settings(), subsets_);
        CmSvConflict* manager = GetItemManager();
        if (subsets_.empty()) return true;

        const auto stapled = std::find_if(subsets_.rbegin(), subsets_.rend(), [](const SubsetStapleEntry& subset) {
            return subset.position != kSubsetNotStapled;
        });
        if (stapled != subsets_.rend()) {
            CmSvMulti* item = PositionItem();
            if (item && item->SelectValue(stapled->position)) {
                item->StoreValue(Settings());
                manager->ReloadItems(Settings(), {ItemId::StaplePosition});
            }
        } else if (TurnOffStapling(Settings()) && manager) {
            const std::initializer_list<ItemId> affected = {ItemId::FinishMethod, ItemId::StaplePositionButton};
            manager->ReloadItems(Settings(), affected);
            for (const ItemId id : affected) {
                if (CmSv* item = manager->FindItemById(id)) manager->PropagateChange(*item);
            }
        }
        return true;
    }

    HWND List() const { return Control(IDC_SUBSET_LIST); }
    int SelectedRow() const { return List() ? ListView_GetNextItem(List(), -1, LVNI_SELECTED) : -1; }
    StapleLocation CurrentPosition() const { return Settings().finisher.staplePosition; }
    std::optional<std::vector<std::uint16_t>> TypedPages() const { return ParseSubsetPages(Text(IDC_SUBSET_PAGES)); }

    /// This group's own; that of the plain staple dialog has the same id.
    CmSvMulti* PositionItem() const {
        const CmSvGroup* group = GetItemManager() ? GetItemManager()->FindGroup(Group()) : nullptr;
        return group ? dynamic_cast<CmSvMulti*>(group->FindItemById(ItemId::StaplePosition)) : nullptr;
    }

    std::wstring PositionText(StapleLocation position) const {
        const CmSvChoice* choice = PositionItem() ? PositionItem()->FindValue(position) : nullptr;
        for (const auto& [button, text] : kButtonTexts) {
            if (choice && choice->controlId == button) return String(text);
        }
        return {};
    }

    void FillList() const {
        ListView_DeleteAllItems(List());
        const std::wstring format = String(IDS_FORMAT_PAGE);
        for (const SubsetStapleEntry& subset : subsets_) {
            AppendListRow(List(), {FormatText(format.c_str(), subset.firstPage), PositionText(subset.position)});
        }
    }

    void AddPages() {
        const auto pages = TypedPages();
        if (pages && !AddSubsets(subsets_, *pages, CurrentPosition())) ShowMessage(MessageId::TooManyInsertions);
        SetText(IDC_SUBSET_PAGES, L"");
    }

    void DeleteSelected() {
        if (const int row = SelectedRow(); row >= 0) subsets_.erase(subsets_.begin() + row);
    }

    SubsetList subsets_ = ReadSubsets(Settings());
};

}  // namespace

std::unique_ptr<CmProc> MakeSubsetStapleDialog(const DialogInit& init) {
    return MakeDialog<SubsetStapleProc>(init);
}

}  // namespace vms
