/*
 * Lets the user choose, for each TrueType font, which printer font stands in for it. The page
 * keeps two views in step: choices_ mirrors the combo box entry by entry, and each list line
 * carries the id of its row in the PCFont table. Picking a line loads its substitute into the
 * combo box, and changing the combo box rewrites both row and line. The available fonts depend on
 * the font cards, so the cards are compared again when the page is activated and when it is
 * applied. Choices must be filled before the table, which is built from them.
 */
#include <windowsx.h>

#include <algorithm>

#include "core/description/device_description.h"
#include "device/fonts/printer_font.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/device/device_dialogs.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_dialogs/ids.h"

namespace vms {
namespace {

/// In dialog units.
constexpr int kSubstituteColumn = 143;

// The tab character puts the second name at the tab stop set in OnInitDialog, so one list line
// reads as two columns.
std::wstring LineOf(const FontSubstRow& row) {
    return row.trueTypeName + L'\t' + row.substituteName;
}

/// Edits the rows of the user data's PCFont, which stores them when the page is applied.
class FontSubStitutionsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        // FollowFontCards dereferences the device description without a test, and clearing fonts_
        // is what keeps it from running.
        if (!Context().GetDeviceDescription()) fonts_ = nullptr;
        if (!fonts_) return true;
        // Records the starting state, so a card present when the page opens is not mistaken later
        // for the first one to arrive.
        hadCard_ = Cards()[0] != 0;
        ListBox_SetTabStops(List(), 1, &kSubstituteColumn);
        FillPrinterFontCombo();
        FillSubstitutionList(FontSubstSource::Printer);
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (!fonts_) return SubDialogProc::OnCommand(command);
        switch (command.id) {
            case IDC_DEFAULTS: FillSubstitutionList(FontSubstSource::Model); return true;
            case IDC_FONT_TABLE: ShowSelection(); return false;
            case IDC_PRINTER_FONT:
                // Setting the selection from code sends no CBN_SELCHANGE, so ShowSelection does
                // not lead back into TakeSubstitute.
                if (command.code == CBN_SELCHANGE) TakeSubstitute();
                return true;
            default: return SubDialogProc::OnCommand(command);
        }
    }

    bool OnSetActive() override {
        if (fonts_) FollowFontCards();
        return true;
    }

    bool OnApply() override {
        if (!fonts_ || !Context().GetMayChange()) return true;
        // The cards may differ from those of the last activation, so rows naming a lost font are
        // reset before they are saved.
        FollowFontCards();
        if (!fonts_->SaveSubstitutions(Cards())) {
            ShowMessage(MessageId::SettingsNotSaved);
            SetMessageResult(PSNRET_INVALID);
        }
        return true;
    }

    void ApplyDisabledControls() override {
        if (!Context().GetMayChange()) DisableAllSettings();
        SubDialogProc::ApplyDisabledControls();
    }

    HWND List() const { return Control(IDC_FONT_TABLE); }
    HWND Combo() const { return Control(IDC_PRINTER_FONT); }
    // Goes through the id in the item data, so list order need not match table order. LB_ERR is
    // negative and gives null.
    FontSubstRow* RowAt(int line) const {
        return line < 0 ? nullptr
                        : fonts_->FindSubstById(static_cast<std::uint32_t>(ListBox_GetItemData(List(), line)));
    }

    FontCards Cards() const {
        // Stays all zero without core data, which the callers read as no card, since they test the
        // first element.
        FontCards cards{};
        if (CoreData()) std::copy_n(CoreData()->header.spares, cards.size(), cards.begin());
        return cards;
    }

    /// -1 when the printer does not have the font.
    int EntryOf(const std::wstring& name) const {
        const auto found = std::ranges::find(choices_, name, &SubstituteChoice::name);
        return found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
    }

    /// False when the cards, and so the fonts, are the same as last time.
    bool FillPrinterFontCombo() {
        // The empty optional equals no card set, so the first call fills the combo box whatever
        // the cards are.
        if (std::exchange(listedCards_, Cards()) == Cards()) return false;
        fonts_->EnumDeviceFonts();
        choices_ = {{String(IDS_NO_FONT_SUBSTITUTE)}};
        for (const std::wstring& name : fonts_->GetDeviceFonts()) {
            const auto number = static_cast<std::uint16_t>(Context().Core().CallFontNameHook(name));
            // Fonts with number zero and repeated names are left out.
            if (number != 0 && EntryOf(name) < 0) choices_.push_back({name, number});
        }
        ComboBox_ResetContent(Combo());
        for (const SubstituteChoice& choice : choices_) ComboBox_AddString(Combo(), choice.name.c_str());
        return true;
    }

    void FillSubstitutionList(FontSubstSource source) {
        ListBox_ResetContent(List());
        fonts_->BuildSubstitutionTable(choices_, source);
        for (FontSubstRow& row : fonts_->GetSubstTable()) {
            const std::wstring line = LineOf(row);
            // A row whose line is already listed gets no line of its own and is not marked as
            // changed.
            if (ListBox_FindStringExact(List(), -1, line.c_str()) != LB_ERR) continue;
            ListBox_SetItemData(List(), ListBox_AddString(List(), line.c_str()), row.id);
            row.changed = true;
        }
        ListBox_SetCurSel(List(), 0);
        ShowSelection();
    }

    void ShowSelection() const {
        const FontSubstRow* row = RowAt(ListBox_GetCurSel(List()));
        if (!row) return;
        SetText(IDC_TRUETYPE_FONT, row->trueTypeName);
        ComboBox_SetCurSel(Combo(), EntryOf(row->substituteName));
    }

    void Substitute(int line, const SubstituteChoice& choice) const {
        FontSubstRow* row = RowAt(line);
        if (!row) return;
        row->substituteName = choice.name;
        row->substituteIndex = choice.fontNumber;

        // Deleting the selected line drops the selection, so it is read first. The new line also
        // needs its id again, or RowAt could not find the row.
        const int selected = ListBox_GetCurSel(List());
        ListBox_DeleteString(List(), line);
        ListBox_InsertString(List(), line, LineOf(*row).c_str());
        ListBox_SetItemData(List(), line, row->id);
        ListBox_SetCurSel(List(), std::max(selected, 0));
    }

    void TakeSubstitute() const {
        // The combo box position is used directly as an index into choices_, so both must keep the
        // same order.
        if (const int entry = ComboBox_GetCurSel(Combo()); entry >= 0)
            Substitute(ListBox_GetCurSel(List()), choices_[entry]);
    }

    void FollowFontCards() {
        if (FillPrinterFontCombo()) ResetMissingSubstitutes();
        // A printer without fonts of its own has had nothing to substitute until its first card came.
        const auto& features = Context().GetDeviceDescription()->features;
        const bool onlyOnCards = features.fontsSupported == DeviceFlag{} && IsSet(features.options.fontCards.supported);
        const bool hasCard = Cards()[0] != 0;
        // The exchange comes first so that hadCard_ is updated on every call. If the first element
        // goes from 0 to 5, the old value is false and the model's table is loaded; going from 5
        // to 7 loads nothing.
        if (!std::exchange(hadCard_, hasCard) && hasCard && onlyOnCards) FillSubstitutionList(FontSubstSource::Model);
        ShowSelection();
    }

    void ResetMissingSubstitutes() const {
        // Substitute puts the new line back at the same position, so the count and the loop index
        // stay valid.
        for (int line = 0; line < ListBox_GetCount(List()); ++line) {
            const FontSubstRow* row = RowAt(line);
            if (row && EntryOf(row->substituteName) < 0) Substitute(line, choices_.front());
        }
    }

    PCFont* fonts_ = User().GetFont();
    std::vector<SubstituteChoice> choices_;  ///< The combo box's entries; the first stands for no substitute.
    std::optional<FontCards> listedCards_;
    bool hadCard_ = false;
};

}  // namespace

std::unique_ptr<CmProc> MakeFontSubstitutionPage(const DialogInit& init) {
    return MakeDialog<FontSubStitutionsProc>(init);
}

}  // namespace vms
