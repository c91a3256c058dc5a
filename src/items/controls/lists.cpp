/*
 * Runs combo boxes and list boxes through one implementation, with a table of messages for each
 * kind. UpdateControl fills the list from the visible choices and stores in each entry which
 * choice it stands for; reading, searching and drawing go back through that data, since entry
 * numbers and choice indexes can differ. A picked choice that is refused is replaced by a near one
 * that is accepted. Pages can use their own filter through CmSvComboBox's two filtered functions.
 */
#include "items/controls/lists.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "context/driver_context.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "items/item_manager.h"

namespace vms {

// The initializers below fill this by position. The messages share one type, so a swapped pair
// would still compile; change the order here and in both tables together.
struct CmSvChoiceList::Messages {
    UINT controlType;
    LONG ownerDrawStyles;
    UINT resetContent, addString, setItemData, getItemData, getCount, getSelection, setSelection, setItemHeight;

    bool IsComboBox() const { return controlType == ODT_COMBOBOX; }
};

const CmSvChoiceList::Messages CmSvChoiceList::kComboBoxMessages{
    ODT_COMBOBOX,    CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE,
    CB_RESETCONTENT, CB_ADDSTRING,
    CB_SETITEMDATA,  CB_GETITEMDATA,
    CB_GETCOUNT,     CB_GETCURSEL,
    CB_SETCURSEL,    CB_SETITEMHEIGHT};

const CmSvChoiceList::Messages CmSvChoiceList::kListBoxMessages{
    ODT_LISTBOX,     LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE,
    LB_RESETCONTENT, LB_ADDSTRING,
    LB_SETITEMDATA,  LB_GETITEMDATA,
    LB_GETCOUNT,     LB_GETCURSEL,
    LB_SETCURSEL,    LB_SETITEMHEIGHT};

namespace {

/// Pixels from an entry's corner.
struct EntryLayout {
    // The picture inset is measured from the top as well as from the left.
    int pictureInset;
    int textInset;
};
constexpr EntryLayout kLargePictureLayout{1, 41};
constexpr EntryLayout kSmallPictureLayout{2, 24};
constexpr int kPlainTextInset = 2;
// The width at which the text insets hold. With icons 64 pixels wide, an inset of 41 becomes 82.
constexpr int kUnscaledIconWidth = 32;

// Index -1 addresses a combo box's closed field instead of an entry in its list.
constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);

bool IsSelectable(const CmSvChoice& choice) {
    return choice.selectable;
}

// Setting a combo box's selection field resizes the box, which costs more than all the rest of filling it. A system may
// report the field taller than it was set, counting its border, by the same amount for every box of a kind. That amount
// is learnt from the first field that is set, and a field that already reports what setting the height would give is
// left alone.
void SetSelectionFieldHeight(HWND box, int height) {
    constexpr int kUnknown = -1000;
    constexpr DWORD kKinds = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
    // Indexed by the two style bits, 0 to 3. Each slot needs its explicit kUnknown, because zero
    // would mean that a difference of zero had been learnt.
    static std::array<std::atomic<int>, kKinds + 1> reportedAbove{kUnknown, kUnknown, kUnknown, kUnknown};
    std::atomic<int>& above = reportedAbove[static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)) & kKinds];
    const int learnt = above.load(std::memory_order_relaxed);
    // If a field set to 16 reported 22, 6 is learnt, and a later box of that kind that already
    // reports 22 for 16 is left alone. Relaxed order is enough, since no other data depends on the
    // number.
    if (learnt != kUnknown && SendMessageW(box, CB_GETITEMHEIGHT, kSelectionField, 0) == height + learnt) return;
    if (SendMessageW(box, CB_SETITEMHEIGHT, kSelectionField, height) == CB_ERR) return;
    const LRESULT reported = SendMessageW(box, CB_GETITEMHEIGHT, kSelectionField, 0);
    if (reported != CB_ERR) above.store(static_cast<int>(reported) - height, std::memory_order_relaxed);
}

CmSvComboBox* FindComboBox(CmSvConflict& manager, GroupId group, int control) {
    return dynamic_cast<CmSvComboBox*>(manager.FindControlItem(group, control));
}

}  // namespace

// An entry's data is its choice's index plus one: a pointer would dangle once the choices are rebuilt, and an entry
// that has just been added has the data 0.
const CmSvChoice* CmSvChoiceList::ChoiceOfEntryData(ULONG_PTR data) const {
    // Data 0 wraps to the largest index, which must not name a choice; callers test for null.
    return ChoiceAt(data - 1);
}

const CmSvChoice* CmSvChoiceList::EntryChoice(HWND list, int entry) const {
    // The list reports -1 when nothing is selected.
    if (entry < 0) return nullptr;
    return ChoiceOfEntryData(SendMessageW(list, messages_.getItemData, entry, 0));
}

int CmSvChoiceList::EntryCount(HWND list) const {
    return static_cast<int>(SendMessageW(list, messages_.getCount, 0, 0));
}

int CmSvChoiceList::SelectedEntry(HWND list) const {
    return static_cast<int>(SendMessageW(list, messages_.getSelection, 0, 0));
}

void CmSvChoiceList::SelectEntry(HWND list, int entry) const {
    SendMessageW(list, messages_.setSelection, entry, 0);
}

int CmSvChoiceList::CurrentEntry(HWND list) const {
    const int count = EntryCount(list);
    for (int entry = 0; entry < count; ++entry) {
        const CmSvChoice* choice = EntryChoice(list, entry);
        if (choice && Is(choice->value)) return entry;
    }
    // One past the last entry means that the item's value is not in the list.
    return count;
}

std::optional<int> CmSvChoiceList::NearestAcceptedEntry(HWND list, const ChoiceFilter& accepts) const {
    const int selected = SelectedEntry(list);
    const int count = EntryCount(list);
    // Searches on in the direction the user moved. From current entry 1 to refused entry 3 it
    // tries 4 and onwards, then 2, 1, 0. If the current value is not listed, CurrentEntry returns
    // the count and the search goes upwards first.
    const int movement = CurrentEntry(list) >= selected ? -1 : 1;
    for (const int step : {movement, -movement}) {
        for (int entry = selected + step; entry >= 0 && entry < count; entry += step) {
            const CmSvChoice* choice = EntryChoice(list, entry);
            if (choice && accepts(*choice)) return entry;
        }
    }
    return std::nullopt;
}

void CmSvChoiceList::SetEntryHeight(HWND list) const {
    // Heights are set only for owner-drawn lists; others keep the system's.
    if ((GetWindowLongW(list, GWL_STYLE) & messages_.ownerDrawStyles) == 0) return;
    const int height = User().ScaleByDisplayY(look.height);
    if (messages_.IsComboBox()) {
        SetSelectionFieldHeight(list, look.fieldHeight == 0 ? height : User().ScaleByDisplayY(look.fieldHeight));
    }
    SendMessageW(list, messages_.setItemHeight, 0, height);
}

void CmSvChoiceList::FillList(HWND list) {
    // An open list is left as it is, so that entries do not vanish while the user is choosing.
    if (messages_.IsComboBox() && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) return;
    SendMessageW(list, messages_.resetContent, 0, 0);
    // If the current choice is not listed, the first entry is shown as selected, but the item's
    // value stays unchanged.
    int selected = 0;
    for (const CmSvChoice& choice : Choices()) {
        if (!choice.visible || (choice.textId == 0 && choice.text.empty())) continue;
        // The returned entry number is used rather than a counter: skipped choices make the two
        // differ. A negative result means the entry was not added.
        const LRESULT entry =
            SendMessageW(list, messages_.addString, 0, reinterpret_cast<LPARAM>(TextOf(choice).c_str()));
        if (entry < 0) continue;
        SendMessageW(list, messages_.setItemData, entry, static_cast<LPARAM>(IndexOf(choice) + 1));
        // Compares addresses, not values, so of several choices with one value only the current
        // one is selected.
        if (&choice == Current()) selected = static_cast<int>(entry);
    }
    SelectEntry(list, selected);
}

bool CmSvChoiceList::UpdateControl(HWND dialog, RefreshMode mode) {
    const HWND list = DialogControl(dialog, controlId);
    if (!list) return false;
    if (mode == RefreshMode::All) SetEntryHeight(list);
    ShowControls(dialog, mode);
    FillList(list);
    EnableControls(dialog);
    return true;
}

bool CmSvChoiceList::ReadControl(HWND dialog, int) {
    const HWND list = DialogControl(dialog, controlId);
    const CmSvChoice* picked = list ? EntryChoice(list, SelectedEntry(list)) : nullptr;
    if (!picked || Is(picked->value)) return false;
    // Several choices may share a value; the first of them decides whether it can be selected. It
    // exists because the picked choice itself has that value.
    if (const CmSvChoice* first = FindValue(picked->value); first->selectable) return Select(first);

    const std::optional<int> entry = NearestAcceptedEntry(list, IsSelectable);
    if (!entry) return false;
    // Moves the visible selection too, so the box agrees with the value stored next. Setting it by
    // message sends no selection-change notification, so this does not call itself again.
    SelectEntry(list, *entry);
    return SelectValue(EntryChoice(list, *entry)->value);
}

bool CmSvChoiceList::MeasureItem(MEASUREITEMSTRUCT& measure) {
    measure.CtlType = messages_.controlType;
    const bool field = measure.itemID == static_cast<UINT>(-1) && look.fieldHeight != 0;
    // These heights are unscaled; a full refresh sets the scaled ones through SetEntryHeight.
    measure.itemHeight = field ? look.fieldHeight : look.height;
    return true;
}

int CmSvChoiceList::DrawPicture(const DRAWITEMSTRUCT& draw, const ChoiceImages& images, bool greyed) const {
    // Returns how far the text is to be indented, so DrawEntry need not know whether there was a
    // picture.
    if (look.images == ListImages::None || images[0] == 0) return kPlainTextInset;
    const EntryLayout& layout = look.largeImages ? kLargePictureLayout : kSmallPictureLayout;
    const int x = draw.rcItem.left + layout.pictureInset;
    // A closed box may leave less room than the entries do; the picture then stands in its middle.
    const int room = draw.rcItem.bottom - draw.rcItem.top - (look.height - 2 * layout.pictureInset);
    // For small pictures and a height of 20, the picture takes 16. A box 18 high leaves 2, so it
    // starts 1 down; at 20 or more it starts 2 down, the limit.
    const int y = draw.rcItem.top + std::clamp(room / 2, 0, layout.pictureInset);
    if (look.images == ListImages::Icons) {
        const size_t icon = greyed && images[1] != 0 ? 1 : 0;
        DrawIcon(draw.hDC, x, y, Context().Resources().LoadResourceIcon(images[icon]));
        // Icons grow with the display's resolution, and would run into the text.
        return MulDiv(layout.textInset, GetSystemMetrics(SM_CXICON), kUnscaledIconWidth);
    }
    // Bitmaps use the images in pairs, picture then mask: 0 and 1 normally, 2 and 3 when greyed.
    // Icons need no mask, so theirs are 0 and 1.
    const size_t bitmap = greyed && images[2] != 0 ? 2 : 0;
    DrawMaskedBitmapDefault(Context(), draw.hDC, x, y, images[bitmap], images[bitmap + 1]);
    return layout.textInset;
}

bool CmSvChoiceList::DrawEntry(const DRAWITEMSTRUCT& draw, const ChoiceFilter& accepts) {
    constexpr UINT kActions = ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS;
    const CmSvChoice* choice = ChoiceOfEntryData(draw.itemData);
    // Item -1 means an empty list or field, where there is no choice to draw.
    if (draw.itemID == static_cast<UINT>(-1) || (draw.itemAction & kActions) == 0 || !choice) return false;

    const bool highlighted = (draw.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    const bool refused = !accepts(*choice);
    int background = disabled ? COLOR_BTNFACE : COLOR_WINDOW;
    int foreground = disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    if (highlighted) {
        background = COLOR_HIGHLIGHT;
        foreground = COLOR_HIGHLIGHTTEXT;
    }
    // Comes after the highlight, so a refused entry keeps grey text even on the highlighted
    // background.
    if (refused) foreground = COLOR_GRAYTEXT;

    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(background));
    RECT textArea = draw.rcItem;
    textArea.left += DrawPicture(draw, choice->images, refused || disabled);
    const std::wstring& text = TextOf(*choice);
    const COLORREF oldColor = SetTextColor(draw.hDC, GetSysColor(foreground));
    const int oldMode = SetBkMode(draw.hDC, TRANSPARENT);
    DrawTextW(draw.hDC, text.c_str(), -1, &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The device context is only lent for this drawing, so its mode and colour are put back.
    SetBkMode(draw.hDC, oldMode);
    SetTextColor(draw.hDC, oldColor);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &draw.rcItem);
    return true;
}

bool CmSvChoiceList::DrawItem(const DRAWITEMSTRUCT& draw) {
    return DrawEntry(draw, IsSelectable);
}

bool CmSvComboBox::DrawEntryFiltered(CmSvConflict& manager, GroupId group, const DRAWITEMSTRUCT& draw,
                                     const ChoiceFilter& accepts) {
    // The cast yields null for an item that is not a combo box, and the caller then gets false.
    CmSvComboBox* combo = FindComboBox(manager, group, static_cast<int>(draw.CtlID));
    return combo && combo->DrawEntry(draw, accepts);
}

bool CmSvComboBox::SkipRefusedEntry(CmSvConflict& manager, HWND dialog, GroupId group, int control,
                                    const ChoiceFilter& accepts) {
    const CmSvComboBox* combo = FindComboBox(manager, group, control);
    const HWND list = DialogControl(dialog, control);
    const CmSvChoice* picked = combo && list ? combo->EntryChoice(list, combo->SelectedEntry(list)) : nullptr;
    // Nothing needs skipping when no choice is picked or the filter accepts it.
    if (!picked || accepts(*picked)) return false;

    const std::optional<int> entry = combo->NearestAcceptedEntry(list, accepts);
    // Only the box's selection moves; the item's value is not stored here. With no accepted entry,
    // the box returns to the current value and the result is true, telling the caller that the
    // pick was undone. After a successful move it is false, so the new selection can be read.
    combo->SelectEntry(list, entry ? *entry : combo->CurrentEntry(list));
    return !entry;
}

}  // namespace vms
