#include "context/ui/dialog_controls.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace vms {
namespace {

constinit thread_local KnownControls* knownControls = nullptr;

constexpr std::pair<std::wstring_view, ControlClass> kControlClasses[] = {
    {L"Button", ControlClass::Button}, {L"ListBox", ControlClass::ListBox}, {L"ComboBox", ControlClass::ComboBox},
    {L"Edit", ControlClass::Edit},     {L"Static", ControlClass::Static},
};

std::vector<HWND> AllDescendants(HWND dialog) {
    std::vector<HWND> windows;
    const auto collect = [](HWND child, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
    };
    if (dialog) EnumChildWindows(dialog, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> SelectControls(HWND dialog, bool invert, ControlIds ids) {
    std::vector<HWND> controls;
    if (!invert) {
        for (const int id : ids) {
            if (HWND control = DialogControl(dialog, id)) controls.push_back(control);
        }
        return controls;
    }
    controls = AllDescendants(dialog);
    std::erase_if(controls, [&](HWND control) {
        const int id = GetDlgCtrlID(control);
        return id >= 0 && std::ranges::find(ids, id) != ids.end();
    });
    return controls;
}

void ShowControl(HWND control, bool show) {
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    EnableWindow(control, show);
}

bool IsButtonOfType(HWND control, LONG type) {
    return GetControlClassKind(control) == ControlClass::Button &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == type;
}

HWND NextEnabledControl(HWND dialog, HWND start) {
    // The tab order skips disabled controls, so it may never come back to `start`.
    const HWND first = GetNextDlgTabItem(dialog, start, FALSE);
    for (HWND control = first; control && control != start;) {
        if (IsWindowEnabled(control)) return control;
        control = GetNextDlgTabItem(dialog, control, FALSE);
        if (control == first) break;
    }
    return nullptr;
}

}  // namespace

KnownControls::KnownControls(List& kept) : outer_(std::exchange(knownControls, this)), known_(kept) {}

KnownControls::~KnownControls() {
    knownControls = outer_;
}

HWND KnownControls::Find(HWND dialog, int id) {
    const auto known =
        std::ranges::find_if(known_, [&](const Known& entry) { return entry.dialog == dialog && entry.id == id; });
    // Asking a window of this process for its id needs no server.
    if (known != known_.end() && IsWindow(known->control) && GetAncestor(known->control, GA_PARENT) == dialog &&
        GetDlgCtrlID(known->control) == id) {
        return known->control;
    }
    const HWND control = GetDlgItem(dialog, id);
    if (known != known_.end()) {
        known->control = control;
    } else if (control) {
        known_.push_back({dialog, id, control});
    }
    return control;
}

HWND DialogControl(HWND dialog, int id) {
    return knownControls ? knownControls->Find(dialog, id) : GetDlgItem(dialog, id);
}

bool ShowDlgItem(HWND dialog, int id, bool show) {
    const HWND control = DialogControl(dialog, id);
    if (control) ShowControl(control, show);
    return control != nullptr;
}

bool EnableDlgItem(HWND dialog, int id, bool enable) {
    const HWND control = DialogControl(dialog, id);
    if (control) EnableWindow(control, enable);
    return control != nullptr;
}

std::wstring DlgItemText(HWND dialog, int id) {
    const HWND control = DialogControl(dialog, id);
    if (!control) return {};
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    return text;
}

void SetStaticIcon(HWND dialog, int id, HICON icon) {
    SendMessageW(DialogControl(dialog, id), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void RedrawDlgItem(HWND dialog, int id) {
    const HWND control = DialogControl(dialog, id);
    if (!control || !IsWindowVisible(control)) return;
    ShowWindow(control, SW_HIDE);
    ShowWindow(control, SW_SHOW);
}

void MoveDlgItemBy(HWND dialog, int id, int dx, int dy) {
    const HWND control = DialogControl(dialog, id);
    RECT place;
    if (!control || !GetWindowRect(control, &place)) return;
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    // Without a size, so that a combo box keeps the height of its list.
    SetWindowPos(control, nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DisableControls(HWND dialog, bool invert, ControlIds ids) {
    for (const HWND control : SelectControls(dialog, invert, ids)) EnableWindow(control, FALSE);
}

void DisableControlsExcept(HWND dialog, ControlIds ids) {
    DisableControls(dialog, true, ids);
}

void HideControls(HWND dialog, bool invert, ControlIds ids) {
    for (const HWND control : SelectControls(dialog, invert, ids)) ShowControl(control, false);
}

ControlClass GetControlClassKind(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, std::size(name));
    for (const auto& [className, kind] : kControlClasses) {
        if (className == name) return kind;
    }
    return ControlClass::Other;
}

void MoveFocusFromDisabledControl(HWND control, HWND dialog) {
    if (IsWindowEnabled(control)) return;
    const bool wasDefault = IsButtonOfType(control, BS_DEFPUSHBUTTON);
    if (wasDefault) SendMessageW(control, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);

    const HWND next = NextEnabledControl(dialog, control);
    if (!next) return;
    if (wasDefault && IsButtonOfType(next, BS_PUSHBUTTON)) SendMessageW(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SetFocus(next);
}

}  // namespace vms
