/*
 * Runs the controls with which an insertion is picked from a list and given a page. Picking a
 * position, or refreshing the list, sets the page box to 0 and selects its text, ready for typing.
 * The button goes by the page item's number: 0 moves to the next position, 1 stays, and another
 * number goes back to the first position with the page box in focus. The list draws the pages from
 * the insertions in the settings.
 */
#include "pcitems/inserts/insert_position_items.h"

#include <string>

#include "items/item_manager.h"
#include "pcitems/choice_rules.h"
#include "resources/inserts/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// The texts are addressed as IDS_INSERTION_1 + i, so there must be one for each possible
// insertion.
static_assert(IDS_INSERTION_100 - IDS_INSERTION_1 + 1 == kMaxInsertions);

/// "FIRST" to "ONEHUNDREDTH".
std::string OrdinalKeyword(int number) {
    static constexpr std::string_view kBelowTwenty[] = {
        "",           "FIRST",     "SECOND",    "THIRD",       "FOURTH",     "FIFTH",     "SIXTH",
        "SEVENTH",    "EIGHTH",    "NINTH",     "TENTH",       "ELEVENTH",   "TWELFTH",   "THIRTEENTH",
        "FOURTEENTH", "FIFTEENTH", "SIXTEENTH", "SEVENTEENTH", "EIGHTEENTH", "NINETEENTH"};
    static constexpr std::string_view kTensStems[] = {"",     "",     "TWENT",  "THIRT", "FORT",
                                                      "FIFT", "SIXT", "SEVENT", "EIGHT", "NINET"};
    // Handled first, as 100 / 10 would index past the stems, which end at 9.
    if (number == 100) return "ONEHUNDREDTH";
    if (number < 20) return std::string(kBelowTwenty[number]);
    std::string keyword(kTensStems[number / 10]);
    // 20 gives TWENT + IETH, 42 gives FORT + Y + SECOND, so TWENTIETH and FORTYSECOND.
    return number % 10 == 0 ? keyword.append("IETH") : keyword.append("Y").append(kBelowTwenty[number % 10]);
}

void SelectPageText(HWND dialog) {
    SendDlgItemMessageW(dialog, IDC_INSERT_PAGE, EM_SETSEL, 0, -1);
}

class PositionList : public CmSvListBox {
public:
    using CmSvListBox::CmSvListBox;

    bool Init(const FullDevmode&) override {
        std::vector<CmSvChoice> positions;
        positions.reserve(kMaxInsertions);
        for (int i = 0; i < kMaxInsertions; ++i) {
            // The value counts from 0, as it also indexes the insertions; keyword and text count
            // from 1.
            positions.push_back(
                {.keyword = OrdinalKeyword(i + 1), .value = i, .textId = static_cast<unsigned>(IDS_INSERTION_1 + i)});
        }
        SetChoices(std::move(positions));
        return true;
    }

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        const int tabStop = 50;
        SendDlgItemMessageW(dialog, controlId, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
        if (!CmSvListBox::UpdateControl(dialog, mode)) return false;
        StartPageEntry(dialog);
        return true;
    }

    bool ReadControl(HWND dialog, int sender) override {
        if (!CmSvListBox::ReadControl(dialog, sender)) return false;
        StartPageEntry(dialog);
        return true;
    }

    /// Adds the insertion's page in a second column.
    bool DrawItem(const DRAWITEMSTRUCT& draw) override {
        if (!CmSvListBox::DrawItem(draw)) return false;
        const CmSvChoice* position = EntryChoice(draw.hwndItem, static_cast<int>(draw.itemID));
        // A page of 0 is not drawn, and an entry without a choice is treated alike.
        const int page = position ? Settings().model.source.insertions[position->value].page : 0;
        if (page == 0) return true;

        int color = draw.itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
        // Tested last, so the highlight colour wins over grey for an entry that is both.
        if (draw.itemState & (ODS_SELECTED | ODS_FOCUS)) color = COLOR_HIGHLIGHTTEXT;
        RECT column = draw.rcItem;
        // In a row from 0 to 200 the page starts at 100.
        column.left = (column.left + column.right) / 2;
        // Colour and background mode are put back afterwards, so that they do not leak into later
        // drawing on the same context.
        const int saved = SaveDC(draw.hDC);
        SetTextColor(draw.hDC, GetSysColor(color));
        SetBkMode(draw.hDC, TRANSPARENT);
        DrawTextW(draw.hDC, std::to_wstring(page).c_str(), -1, &column, DT_SINGLELINE | DT_VCENTER);
        RestoreDC(draw.hDC, saved);
        return true;
    }

private:
    // Changes the controls alone, not the page item's number. Needs a selected position, whose
    // text it shows.
    void StartPageEntry(HWND dialog) {
        SetDlgItemTextW(dialog, IDC_INSERT_LOCATION_NAME, TextOf(*Current()).c_str());
        SetDlgItemInt(dialog, IDC_INSERT_PAGE, 0, FALSE);
        SelectPageText(dialog);
    }
};

class PageBox : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    bool DoAction(ActionCall& call) override { return call.Is("INIT") && MarkChanged(*this, call); }

    bool HandleNotify(HWND dialog, const NMUPDOWN& step) override {
        // Counts from the text in the box, so digits just typed are included; text that cannot be
        // read as a number counts as 0. At 999 a step up stays at 999.
        SetNumber(range.Clamp(ReadDlgItemInteger(dialog, controlId, false).value_or(0) + (step.iDelta > 0 ? 1 : -1)));
        SetDlgItemInt(dialog, controlId, Number(), FALSE);
        return true;
    }
};

class DoneButton : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool ReadControl(HWND dialog, int sender) override {
        const bool pressed = CmSvPushButton::ReadControl(dialog, sender);
        const auto* page = Manager().Find<CmSvNumeric>(ItemId::InsertPageLocation);
        auto* positions = Manager().Find<CmSvListBox>(ItemId::InsertLocation);
        if (!page || !positions || page->Number() == 1) return pressed;

        // The remainder brings the step after the last position back to 0.
        positions->SelectValue(page->Number() == 0 ? (positions->CurrentValue() + 1) % kMaxInsertions : 0);
        positions->needsRefresh = true;
        if (page->Number() != 0) {
            SetFocus(GetDlgItem(dialog, IDC_INSERT_PAGE));
            SelectPageText(dialog);
        }
        return pressed;
    }
};

}  // namespace

constexpr ListBoxItem PCSvLB_InsertPosition{
    .key = "Chapter$InsertLocation",
    .id = ItemId::InsertLocation,
    .control = IDC_INSERT_LOCATION,
    .related = {IDC_INSERT_LOCATION_LABEL},
    .action = MarkChanged,
    .make = Make<PositionList>,
};

constexpr DigitItem PCSvDGT_InsertPageLocation{
    .key = "Chapter$PageLocation",
    .id = ItemId::InsertPageLocation,
    .control = IDC_INSERT_PAGE,
    .related = {IDC_INSERT_LOCATION_NAME, IDC_INSERT_PAGE_LABEL, IDC_INSERT_PAGE_RANGE},
    .look = {.spin = IDC_INSERT_PAGE_SPIN, .maxDigits = 3},
    .range = {0, 999},
    .make = Make<PageBox>,
};

constexpr ButtonItem PCSvPB_Done{
    .key = "Chap$Done",
    .id = ItemId::InsertDoneButton,
    .control = IDC_INSERT_DONE,
    .make = Make<DoneButton>,
};

}  // namespace vms
