#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/windows.h"

namespace vms::desktop {

// A dialog or a control, as a user sees and works it. What a user could not do (work a hidden or disabled control,
// choose an entry that is not there) throws std::runtime_error.
class Window {
public:
    explicit Window(HWND handle) : handle_(handle) {}

    HWND Handle() const { return handle_; }
    int Id() const { return GetDlgCtrlID(handle_); }
    std::wstring ClassName() const;
    std::wstring Text() const;

    bool Exists() const { return IsWindow(handle_); }
    bool IsVisible() const { return IsWindowVisible(handle_); }
    bool IsEnabled() const { return IsWindowEnabled(handle_); }
    bool IsDialog() const;
    bool IsMessageBox() const;
    bool HasFocus() const;

    // Every window inside this one, at any depth.
    std::vector<Window> Descendants() const;
    // The control with an id. Where several pages of a sheet have one, that of the page in front.
    std::optional<Window> FindControl(int id) const;
    Window Control(int id) const;

    // Buttons
    void Click() const;
    bool IsChecked() const;

    // Edit controls: replaces the text, key by key.
    void Type(std::wstring_view text) const;

    // Up-down controls. UpDown answers the one whose buddy this control is, if a sibling is; UpDownRange the lowest and
    // the highest position of an up-down, in that order whichever way it counts.
    std::optional<Window> UpDown() const;
    std::pair<int, int> UpDownRange() const;

    // Combo boxes, list boxes, list views (their first column) and tab controls. An owner-drawn list that keeps no
    // strings has empty entries.
    std::vector<std::wstring> Entries() const;
    int SelectedIndex() const;  // -1 for none
    std::wstring SelectedEntry() const;
    void Select(int index) const;
    void Select(std::wstring_view entry) const;

    // Track bars
    void Slide(int position) const;

    // Any window. The point is in client coordinates; the key goes to the control that has the focus.
    void Focus() const;
    void ClickAt(POINT point) const;
    void PressKey(UINT virtualKey) const;

    // Property sheets
    Window Tabs() const;
    Window ShowPage(std::wstring_view title) const;
    Window CurrentPage() const;

    // Message boxes
    std::wstring MessageText() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Notify(WORD code) const;
    void RequireUsable() const;

    HWND handle_;
};

}  // namespace vms::desktop
