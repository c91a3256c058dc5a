/*
 * Builds a dialog window at run time and connects it to one group of the bench's item manager. The
 * constructor creates an empty dialog, adds a control for each item and then the labels, and ends
 * with a full refresh. Messages reach the object through a pointer kept in the window: Procedure
 * fetches it, and OnMessage hands them to the manager together with the dialog's handle or the
 * group.
 */
#include "support/items/item_dialog.h"

namespace vms::test {

ItemDialog::ItemDialog(ItemBench& bench, GroupId group) : manager_(bench.Manager()), group_(group) {
    // The up-down, list view and track bar classes must be registered before AddControl can create
    // such windows.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    // Windows expects a DWORD-aligned template, followed by menu, window class and title. A zero
    // word for each means no menu, the standard dialog class and no title.
    struct alignas(DWORD) {
        DLGTEMPLATE header{.style = WS_POPUP | WS_VISIBLE, .cx = 400, .cy = 300};
        WORD noMenuClassOrTitle[3]{};
    } const empty;
    window_.Reset(CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &empty.header, nullptr, Procedure, 0));
    // Comes before the controls, because owner-drawn lists of fixed height send WM_MEASUREITEM
    // while they are being created, and Procedure needs the pointer to pass it on.
    SetWindowLongPtrW(Handle(), DWLP_USER, reinterpret_cast<LONG_PTR>(this));

    const auto& items = manager_.FindGroup(group)->Items();
    for (const auto& [id, item] : items) AddControlsOf(*item);
    // A second pass, so that an id which is both an item's control and another item's label gets
    // the real control; AddControl skips ids that it already has.
    for (const auto& [id, item] : items) {
        if (!item->Control()) continue;
        for (const int label : item->Control()->related) AddControl(label, WC_STATICW, 0);
    }
    Refresh(RefreshMode::All);
    // Commands that arrive during the first refresh must not count as changes made by the test.
    changed_ = false;
}

void ItemDialog::AddControl(int id, const wchar_t* windowClass, DWORD style) {
    if (id == 0 || !ids_.insert(id).second) return;
    // The set already holds the new id, so places count from 0, four to a row: the sixth control
    // has place 5 and stands at x = 150, y = 44.
    const int place = static_cast<int>(ids_.size()) - 1;
    // The height of a combo box includes its drop-down list. The view makes this a comparison of
    // text, not of pointers.
    const int height = windowClass == std::wstring_view(WC_COMBOBOXW) ? 200 : 40;
    CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, place % 4 * 150, place / 4 * 44, 140, height,
                    Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void ItemDialog::AddControlsOf(CmSv& item) {
    if (!item.Control()) return;
    const int id = item.Control()->controlId;
    if (auto* radio = dynamic_cast<CmSvRadioButton*>(&item)) {
        // A radio item has one button for each choice, so the item's own id is not used here.
        for (const CmSvChoice& choice : radio->Choices()) AddControl(choice.controlId, WC_BUTTONW, BS_AUTORADIOBUTTON);
    } else if (auto* digit = dynamic_cast<CmSvDigit*>(&item)) {
        AddControl(id, WC_EDITW, ES_AUTOHSCROLL);
        AddControl(digit->spinId, UPDOWN_CLASSW, 0);
    } else if (dynamic_cast<CmSvCheckBox*>(&item)) {
        AddControl(id, WC_BUTTONW, BS_AUTOCHECKBOX);
    } else if (dynamic_cast<CmSvPushButton*>(&item)) {
        AddControl(id, WC_BUTTONW, BS_PUSHBUTTON);
    } else if (dynamic_cast<CmSvComboBox*>(&item)) {
        AddControl(id, WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    } else if (dynamic_cast<CmSvListBox*>(&item)) {
        AddControl(id, WC_LISTBOXW, LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    } else if (dynamic_cast<CmSvListView*>(&item)) {
        AddControl(id, WC_LISTVIEWW, LVS_REPORT);
    } else if (dynamic_cast<CmSvTrackBar*>(&item)) {
        AddControl(id, TRACKBAR_CLASSW, 0);
    } else {
        AddControl(id, WC_EDITW, ES_AUTOHSCROLL);
    }
}

void ItemDialog::Refresh(RefreshMode mode) {
    manager_.RefreshGroupControls(Handle(), group_, mode);
}

bool ItemDialog::Spin(int spin, bool up) {
    // The notification is built here and goes straight to the manager, since OnMessage passes on
    // no WM_NOTIFY code but LVN_ITEMCHANGED.
    const NMUPDOWN step{{GetDlgItem(Handle(), spin), static_cast<UINT_PTR>(spin), UDN_DELTAPOS}, 0, up ? 1 : -1};
    const bool handled = manager_.ForwardSpinDelta(Handle(), group_, step);
    if (handled) Refresh();
    return handled;
}

INT_PTR CALLBACK ItemDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<ItemDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // False leaves the message to the standard dialog handling, as for those that arrive before
    // the pointer is stored.
    return dialog && dialog->Handle() && dialog->OnMessage(message, wParam, lParam);
}

bool ItemDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int control = LOWORD(wParam);
    switch (message) {
        case WM_COMMAND:
            // Changes add up until TakeChanged is called; a later command that changes nothing
            // does not clear the flag.
            changed_ |= manager_.HandleControlCommand(Handle(), group_, control);
            if (manager_.pageState.lastReadResult) Refresh();
            return true;
        // Here the low word of wParam is a scroll code, so the id comes from the slider's handle
        // in lParam.
        case WM_HSCROLL: return manager_.ForwardHScroll(Handle(), group_, GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        case WM_DRAWITEM: return manager_.ForwardDrawItem(group_, control, *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        case WM_MEASUREITEM:
            return manager_.ForwardMeasureItem(group_, control, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        case WM_NOTIFY:
            // The code is checked first, because only some notifications carry an NMLISTVIEW.
            return reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGED &&
                   manager_.ForwardListItemChanged(Handle(), group_, *reinterpret_cast<NMLISTVIEW*>(lParam));
        default: return false;
    }
}

}  // namespace vms::test
