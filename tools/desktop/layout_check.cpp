/*
 * Finds layout mistakes in dialogs: clipped texts, controls that overlap or leave the dialog, and
 * access keys used twice. CheckLayout takes a snapshot of the child windows with their roles, and
 * the helpers judge each control, or pair of controls, by role, style and place. ForEachTemplate
 * creates the dialogs of a module one after another, without showing them, and hands each to a
 * visitor, which can pass it to CheckLayout.
 */
#include "tools/desktop/layout_check.h"

#include <windowsx.h>

#include <cwctype>
#include <map>

#include "base/flags.h"
#include "base/text.h"
#include "platform/handles.h"
#include "tools/desktop/window.h"

namespace vms::desktop {
namespace {

// Dialog units are rounded to pixels, so neighbours may share one.
constexpr int kRounding = 1;

// What a control is for the checks. The role decides how much room its text has, whether it may
// wrap and what it may lie over.
enum class Role { Label, PushButton, Choice, Frame, Spin, Other };

struct Control {
    HWND handle;
    Role role;
    DWORD style;
    RECT place;  // in the dialog's client area
    std::wstring text;

    // Reads the control's own style bit. IsWindowVisible would also ask the parents, and so answer
    // no for everything in a hidden dialog.
    bool IsShown() const { return (style & WS_VISIBLE) != 0; }
    bool HasAccessKeys() const { return role != Role::Label || (style & SS_NOPREFIX) == 0; }
    std::wstring Name() const { return FormatText(L"%d \"%.40s\"", GetDlgCtrlID(handle), text.c_str()); }
};

Role RoleOf(const Window& control, DWORD style) {
    const std::wstring className = control.ClassName();
    if (EqualsIgnoringCase(className, WC_BUTTONW)) {
        const DWORD type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) return Role::Frame;
        if (type == BS_OWNERDRAW || (style & (BS_ICON | BS_BITMAP))) return Role::Other;
        // A check box or radio button with BS_PUSHLIKE is drawn as a push button, so it needs the
        // room of one.
        return IsOneOf(type, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON}) || (style & BS_PUSHLIKE) ? Role::PushButton
                                                                                         : Role::Choice;
    }
    if (EqualsIgnoringCase(className, WC_STATICW)) {
        const DWORD type = style & SS_TYPEMASK;
        if (IsOneOf(type, {SS_BLACKFRAME, SS_GRAYFRAME, SS_WHITEFRAME, SS_ETCHEDFRAME})) return Role::Frame;
        return IsOneOf(type, {SS_LEFT, SS_CENTER, SS_RIGHT, SS_SIMPLE, SS_LEFTNOWORDWRAP}) ? Role::Label : Role::Other;
    }
    // Like a group box, a tab control surrounds other controls, which may lie inside it.
    if (EqualsIgnoringCase(className, WC_TABCONTROLW)) return Role::Frame;
    return EqualsIgnoringCase(className, UPDOWN_CLASSW) ? Role::Spin : Role::Other;
}

std::vector<Control> ControlsOf(HWND dialog) {
    std::vector<Control> controls;
    for (HWND handle = GetWindow(dialog, GW_CHILD); handle; handle = GetWindow(handle, GW_HWNDNEXT)) {
        const DWORD style = GetWindowStyle(handle);
        Control control{handle, RoleOf(Window(handle), style), style, {}, {}};
        GetWindowRect(handle, &control.place);
        // A null source means screen coordinates, and the rectangle is converted as two points.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.place), 2);
        // Other and Spin controls keep an empty text, which takes them out of the checks for
        // clipping and access keys.
        if (control.role != Role::Other && control.role != Role::Spin) control.text = Window(handle).Text();
        controls.push_back(std::move(control));
    }
    return controls;
}

bool Wraps(const Control& control) {
    if (control.role != Role::Label) return control.role != Role::Frame && (control.style & BS_MULTILINE) != 0;
    // SS_LEFT, SS_CENTER and SS_RIGHT are the lowest types and the ones that break lines;
    // SS_CENTERIMAGE holds even these to one line.
    return (control.style & SS_TYPEMASK) <= SS_RIGHT && (control.style & SS_CENTERIMAGE) == 0;
}

// The width that a control needs beside its text.
int DecorationWidth(Role role) {
    const int edge = GetSystemMetrics(SM_CXEDGE);
    switch (role) {
        case Role::PushButton: return 4 * edge;
        case Role::Choice: return GetSystemMetrics(SM_CXMENUCHECK) + 2 * edge;
        case Role::Frame: return 8 * edge;
        default: return 0;
    }
}

bool TextIsClipped(const Control& control) {
    // A label with an ellipsis style shortens its text by itself.
    if (control.text.empty() || (control.role == Role::Label && (control.style & SS_ELLIPSISMASK))) return false;
    RECT room{};
    GetClientRect(control.handle, &room);
    room.right -= DecorationWidth(control.role);

    const WindowDc dc(control.handle);
    const ScopedSelect font(dc.Get(), GetWindowFont(control.handle));
    RECT needed = room;
    // DT_CALCRECT draws nothing and only sets `needed`. A text that may wrap keeps the width,
    // unless a single word is wider, and grows downwards; one that may not grows to the right. Two
    // lines of 16 pixels in a room 20 high need 32, more than the 21 allowed, and count as
    // clipped.
    DrawTextW(dc.Get(), control.text.c_str(), -1, &needed,
              DT_CALCRECT | DT_EXPANDTABS | (Wraps(control) ? DT_WORDBREAK : 0) |
                  (control.HasAccessKeys() ? 0 : DT_NOPREFIX));
    return needed.right > room.right || needed.bottom > room.bottom + kRounding;
}

bool Contains(RECT outer, const RECT& inner) {
    InflateRect(&outer, kRounding, kRounding);
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool MayCover(const Control& a, const Control& b) {
    // A spin control usually sits inside the edit box that is its buddy.
    if (a.role == Role::Spin) return reinterpret_cast<HWND>(SendMessageW(a.handle, UDM_GETBUDDY, 0, 0)) == b.handle;
    // A check box may stand in the place of a frame's caption.
    const bool isCaption = b.role == Role::Choice && a.text.empty() && b.place.top <= a.place.top + kRounding;
    return a.role == Role::Frame && (Contains(a.place, b.place) || isCaption);
}

// MayCover looks only at what its first control may lie over, so it is asked both ways. A control
// that ends at 50 and one that starts at 49 share one pixel, which is allowed; from 48 on they
// overlap.
bool Overlap(const Control& a, const Control& b) {
    RECT shared{};
    return IntersectRect(&shared, &a.place, &b.place) && shared.right - shared.left > kRounding &&
           shared.bottom - shared.top > kRounding && !MayCover(a, b) && !MayCover(b, a);
}

// 0 when the text has none.
wchar_t AccessKeyOf(const Control& control) {
    const std::wstring& text = control.text;
    // A doubled sign stands for a plain ampersand and is skipped as a pair, so `A && &B` has the
    // key B. After a sign at the very end, text[at + 1] is the terminating zero, which means no
    // key.
    for (size_t at = text.find(L'&'); control.HasAccessKeys() && at != text.npos; at = text.find(L'&', at + 2)) {
        if (text[at + 1] != L'&') return static_cast<wchar_t>(std::towupper(text[at + 1]));
    }
    return 0;
}

// As a sheet does with its pages.
void RemoveCaption(HWND page) {
    RECT area{};
    // Read before the styles change, so that the page keeps its client size and loses only the
    // frame around it.
    GetClientRect(page, &area);
    SetWindowLongW(page, GWL_STYLE, GetWindowStyle(page) & ~WS_CAPTION);
    SetWindowLongW(page, GWL_EXSTYLE, GetWindowExStyle(page) & ~WS_EX_WINDOWEDGE);
    // SWP_FRAMECHANGED makes the new styles take effect.
    SetWindowPos(page, nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

std::vector<std::wstring> CheckLayout(HWND dialog) {
    RECT area{};
    GetClientRect(dialog, &area);
    const std::vector<Control> controls = ControlsOf(dialog);

    std::vector<std::wstring> faults;
    std::map<wchar_t, const Control*> keys;
    for (const Control& control : controls) {
        // Hidden controls are checked for clipping too, but for nothing else.
        if (TextIsClipped(control)) faults.push_back(L"the text of " + control.Name() + L" is clipped");
        if (!control.IsShown()) continue;
        if (!Contains(area, control.place)) faults.push_back(control.Name() + L" leaves the dialog");
        // Comparing only with the controls before this one reports each pair once.
        for (const Control* other = controls.data(); other != &control; ++other) {
            if (other->IsShown() && Overlap(*other, control))
                faults.push_back(other->Name() + L" overlaps " + control.Name());
        }
        // The map keeps the first control with a key. With `&Copies` and then `&Cancel`, the
        // second emplace fails and the message names both.
        if (const wchar_t key = AccessKeyOf(control); key != 0 && !keys.emplace(key, &control).second) {
            faults.push_back(keys[key]->Name() + L" has the access key of " + control.Name());
        }
    }
    return faults;
}

void ForEachTemplate(HMODULE module, const std::function<void(UINT id, HWND dialog)>& visit) {
    std::vector<UINT> ids;
    EnumResourceNamesW(
        module, RT_DIALOG,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
            reinterpret_cast<std::vector<UINT>*>(list)->push_back(LOWORD(name));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    // The classes must be registered first, since a dialog with a control of an unknown class is
    // not created.
    InitCommonControlsEx(&classes);
    // A page needs a parent, which is made to fit it.
    const UniqueWindow parent(
        CreateWindowW(WC_STATICW, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    for (const UINT id : ids) {
        // The procedure handles nothing, so the visitor sees the dialog as its template describes
        // it.
        const UniqueWindow dialog(CreateDialogW(module, MAKEINTRESOURCEW(id), parent.Get(),
                                                [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }));
        if (GetWindowStyle(dialog.Get()) & WS_CHILD) RemoveCaption(dialog.Get());
        RECT place{};
        GetWindowRect(dialog.Get(), &place);
        // The parent stays at the screen's origin, so the dialog's right and bottom edges in
        // screen coordinates serve as the size that reaches around it.
        SetWindowPos(parent.Get(), nullptr, 0, 0, place.right, place.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        visit(id, dialog.Get());
    }
}

}  // namespace vms::desktop
