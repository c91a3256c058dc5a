/*
 * Works dialogs and controls through window messages, much as a user's input would. An action
 * first checks that its window is visible, enabled and not behind a modal dialog, mostly by way of
 * Focus, and then runs its messages inside Perform. Queries ask the control directly; the list
 * functions first find out the window class, because each class has its own messages. Fail throws
 * with a description of the window.
 */
#include "tools/desktop/window.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "tools/desktop/drive.h"

namespace vms::desktop {
namespace {

// The controls of Wine's message box.
constexpr int kMessageTextId = 0xFFFF;
constexpr int kMessageIconId = 1088;

// Counts the terminator, so the longest text that fits has 1023 characters.
constexpr size_t kLongestEntry = 1024;

// The values index kCountMessages in CountEntries, so both must keep the same order.
enum class ListKind { ComboBox, ListBox, ListView, Tabs };

ListKind KindOfList(const Window& window) {
    const std::wstring name = window.ClassName();
    if (EqualsIgnoringCase(name, WC_COMBOBOXW)) return ListKind::ComboBox;
    if (EqualsIgnoringCase(name, WC_LISTBOXW)) return ListKind::ListBox;
    if (EqualsIgnoringCase(name, WC_LISTVIEWW)) return ListKind::ListView;
    if (EqualsIgnoringCase(name, WC_TABCONTROLW)) return ListKind::Tabs;
    window.Fail("is not a list");
}

int CountEntries(HWND list, ListKind kind) {
    constexpr UINT kCountMessages[] = {CB_GETCOUNT, LB_GETCOUNT, LVM_GETITEMCOUNT, TCM_GETITEMCOUNT};
    return static_cast<int>(SendMessageW(list, kCountMessages[static_cast<int>(kind)], 0, 0));
}

std::wstring ReadEntry(HWND list, ListKind kind, int index) {
    wchar_t text[kLongestEntry] = {};
    const LONG style = GetWindowLongW(list, GWL_STYLE);
    const auto readString = [&](LONG ownerDrawn, LONG hasStrings, UINT lengthMessage, UINT textMessage) {
        // Without stored strings, the control would answer the item's data value instead of text.
        if ((style & ownerDrawn) && !(style & hasStrings)) return;
        // An error of -1 becomes the largest size_t here, so a bad index leaves the text empty, as
        // does a string of 1024 characters or more, which would overrun the buffer.
        if (static_cast<size_t>(SendMessageW(list, lengthMessage, index, 0)) >= kLongestEntry) return;
        SendMessageW(list, textMessage, index, reinterpret_cast<LPARAM>(text));
    };
    switch (kind) {
        case ListKind::ComboBox:
            readString(CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE, CBS_HASSTRINGS, CB_GETLBTEXTLEN, CB_GETLBTEXT);
            break;
        case ListKind::ListBox:
            readString(LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE, LBS_HASSTRINGS, LB_GETTEXTLEN, LB_GETTEXT);
            break;
        case ListKind::ListView: ListView_GetItemText(list, index, 0, text, kLongestEntry) break;
        case ListKind::Tabs: {
            TCITEMW tab{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = kLongestEntry};
            TabCtrl_GetItem(list, index, &tab);
            break;
        }
    }
    return text;
}

}  // namespace

std::wstring Window::ClassName() const {
    wchar_t name[MAX_PATH] = {};
    GetClassNameW(handle_, name, MAX_PATH);
    return name;
}

std::wstring Window::Text() const {
    std::wstring text(Send(WM_GETTEXTLENGTH), L'\0');
    // WM_GETTEXTLENGTH may answer more than the real length, so the string is cut to the count
    // that WM_GETTEXT copied. The extra 1 is for the terminator, which lands on the string's own.
    text.resize(Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

bool Window::IsDialog() const {
    return ClassName() == L"#32770";
}

// Recognised by its text and icon controls, so a message box without an icon does not count as
// one.
bool Window::IsMessageBox() const {
    return IsDialog() && GetDlgItem(handle_, kMessageTextId) && GetDlgItem(handle_, kMessageIconId);
}

// Asks about the thread that owns the window, so it also works from another thread. Focus on a
// child counts, as with the edit control inside a combo box.
bool Window::HasFocus() const {
    GUITHREADINFO info{.cbSize = sizeof info};
    GetGUIThreadInfo(GetWindowThreadProcessId(handle_, nullptr), &info);
    return info.hwndFocus == handle_ || IsChild(handle_, info.hwndFocus);
}

std::vector<Window> Window::Descendants() const {
    std::vector<Window> windows;
    EnumChildWindows(
        handle_,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<Window>*>(list)->emplace_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::optional<Window> Window::FindControl(int id) const {
    // A dialog's own OK goes before the hidden one of a sheet inside it.
    if (const Window own(GetDlgItem(handle_, id)); own.IsVisible()) return own;
    std::optional<Window> found;
    for (const Window& control : Descendants()) {
        if (control.Id() != id) continue;
        // Tests the parent and not the control, so a hidden control on the page in front still
        // beats one on a page behind it.
        if (IsWindowVisible(GetParent(control.handle_))) return control;
        if (!found) found = control;
    }
    return found;
}

Window Window::Control(int id) const {
    if (const std::optional<Window> control = FindControl(id)) return *control;
    Fail("has no control " + std::to_string(id));
}

void Window::Click() const {
    Focus();
    Perform([*this] { Send(BM_CLICK); });
}

bool Window::IsChecked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void Window::Type(std::wstring_view text) const {
    Focus();
    Perform([keys = std::wstring(text)] {
        const Window edit(GetFocus());  // inside a combo box, its edit control
        // With everything selected, the first character replaces the old text. An empty string has
        // no first character, so WM_CLEAR deletes the selection instead.
        edit.Send(EM_SETSEL, 0, -1);
        if (keys.empty()) edit.Send(WM_CLEAR);
        for (wchar_t key : keys) {
            edit.Send(WM_KEYDOWN, VK_PACKET);
            edit.Send(WM_CHAR, key);
        }
    });
}

std::optional<Window> Window::UpDown() const {
    for (HWND sibling = GetWindow(GetParent(handle_), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // Other controls read an up-down's message numbers as messages of their own.
        const Window candidate(sibling);
        if (!EqualsIgnoringCase(candidate.ClassName(), UPDOWN_CLASSW)) continue;
        if (reinterpret_cast<HWND>(candidate.Send(UDM_GETBUDDY)) == handle_) return candidate;
    }
    return std::nullopt;
}

std::pair<int, int> Window::UpDownRange() const {
    if (!EqualsIgnoringCase(ClassName(), UPDOWN_CLASSW)) Fail("is not an up-down control");
    int minimum = 0, maximum = 0;
    Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum), reinterpret_cast<LPARAM>(&maximum));
    // An up-down whose minimum is the larger counts down as its up arrow is pressed.
    return {std::min(minimum, maximum), std::max(minimum, maximum)};
}

std::vector<std::wstring> Window::Entries() const {
    const ListKind kind = KindOfList(*this);
    std::vector<std::wstring> entries(CountEntries(handle_, kind));
    for (int index = 0; std::wstring & entry : entries) entry = ReadEntry(handle_, kind, index++);
    return entries;
}

// All four controls answer -1 for no selection. Of several selected list view rows, the first is
// answered.
int Window::SelectedIndex() const {
    switch (KindOfList(*this)) {
        case ListKind::ComboBox: return static_cast<int>(Send(CB_GETCURSEL));
        case ListKind::ListBox: return static_cast<int>(Send(LB_GETCURSEL));
        case ListKind::ListView: return ListView_GetNextItem(handle_, -1, LVNI_SELECTED);
        case ListKind::Tabs: return TabCtrl_GetCurSel(handle_);
    }
    return -1;
}

std::wstring Window::SelectedEntry() const {
    const int index = SelectedIndex();
    return index < 0 ? std::wstring() : ReadEntry(handle_, KindOfList(*this), index);
}

void Window::Select(int index) const {
    const ListKind kind = KindOfList(*this);
    if (index < 0 || index >= CountEntries(handle_, kind)) Fail("has no entry " + std::to_string(index));
    Focus();
    Perform([*this, kind, index] {
        switch (kind) {
            case ListKind::ComboBox:
                // Setting the selection by message sends the parent no notification, so those that
                // a user's choice would cause are sent by hand. The list box case does the same.
                Send(CB_SETCURSEL, index);
                Notify(CBN_SELENDOK);
                Notify(CBN_SELCHANGE);
                break;
            case ListKind::ListBox:
                Send(LB_SETCURSEL, index);
                Notify(LBN_SELCHANGE);
                break;
            case ListKind::ListView:
                // Index -1 means every item: the old selection is cleared first, so that one row
                // stays selected in a multiple-selection list too. The list view notifies its
                // parent itself.
                ListView_SetItemState(handle_, -1, 0, LVIS_SELECTED);
                ListView_SetItemState(handle_, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                break;
            // Unlike TCM_SETCURSEL, this makes an ordinary tab control send TCN_SELCHANGING and
            // TCN_SELCHANGE, which a property sheet needs to turn the page.
            case ListKind::Tabs: TabCtrl_SetCurFocus(handle_, index); break;
        }
    });
}

void Window::Select(std::wstring_view entry) const {
    const std::vector<std::wstring> entries = Entries();
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end()) Fail("has no entry \"" + WideToAnsi(entry, CP_UTF8) + '"');
    Select(static_cast<int>(found - entries.begin()));
}

void Window::Slide(int position) const {
    Focus();
    Perform([*this, position] {
        const UINT scroll = GetWindowLongW(handle_, GWL_STYLE) & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        Send(TBM_SETPOS, TRUE, position);
        // TBM_SETPOS moves the thumb without telling the parent. The three codes then play a drag,
        // its release and the end of the action, in the order a user causes them.
        for (WORD code : {TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}) {
            SendMessageW(GetParent(handle_), scroll, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(handle_));
        }
    });
}

void Window::Focus() const {
    RequireUsable();
    if (!HasFocus()) Perform([*this] { SetFocus(handle_); });
}

void Window::ClickAt(POINT point) const {
    RequireUsable();
    Perform([*this, point] {
        POINT onScreen = point;
        ClientToScreen(handle_, &onScreen);
        // The cursor moves too, because a handler may ask for its position instead of reading the
        // message.
        SetCursorPos(onScreen.x, onScreen.y);
        const LPARAM where = MAKELPARAM(point.x, point.y);
        PostMessageW(handle_, WM_MOUSEMOVE, 0, where);
        PostMessageW(handle_, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(handle_, WM_LBUTTONUP, 0, where);
    });
}

void Window::PressKey(UINT virtualKey) const {
    Focus();
    // Posted, so that the dialog manager sees the key first.
    Perform([virtualKey] {
        constexpr LPARAM kPressed = 1;
        // Both values carry a repeat count of 1; bits 30 and 31 add that the key was down and is
        // being released.
        constexpr LPARAM kReleased = 0xC0000001;
        PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey, kPressed);
        PostMessageW(GetFocus(), WM_KEYUP, virtualKey, kReleased);
    });
}

Window Window::Tabs() const {
    const Window tabs(PropSheet_GetTabControl(handle_));
    if (!tabs.Exists()) Fail("is not a property sheet");
    return tabs;
}

// The page is read after the choice. If the old page refuses to be left, the answer need not be
// the page with this title.
Window Window::ShowPage(std::wstring_view title) const {
    Tabs().Select(title);
    return CurrentPage();
}

Window Window::CurrentPage() const {
    return Window(PropSheet_GetCurrentPageHwnd(handle_));
}

std::wstring Window::MessageText() const {
    if (const std::optional<Window> text = FindControl(kMessageTextId)) return text->Text();
    Fail("has no message text");
}

// Puts class, id and text before the problem, for example: Button 1 "OK" is disabled.
void Window::Fail(std::string_view problem) const {
    const std::wstring name = FormatText(L"%s %d \"%s\" ", ClassName().c_str(), Id(), Text().c_str());
    throw std::runtime_error(WideToAnsi(name, CP_UTF8).append(problem));
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(handle_, message, wParam, lParam);
}

void Window::Notify(WORD code) const {
    SendMessageW(GetParent(handle_), WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(handle_));
}

void Window::RequireUsable() const {
    if (!IsVisible()) Fail("is not visible");
    if (!IsEnabled()) Fail("is disabled");
    // A modal dialog disables its owner window but not the controls in it, so the control's own
    // state is not enough. If a message box is in the way, its text goes into the error.
    if (!IsWindowEnabled(GetAncestor(handle_, GA_ROOT))) {
        const std::optional<Window> top = FindTopWindow();
        const bool isMessage = top && top->IsMessageBox();
        Fail("is behind " + (isMessage ? "the message: " + WideToAnsi(top->MessageText(), CP_UTF8) : "a dialog"));
    }
}

}  // namespace vms::desktop
