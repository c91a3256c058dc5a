// Showing, enabling and moving the controls of a dialog by id. A control that the dialog lacks is skipped, since one
// dialog class serves the templates of many models.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/windows.h"

namespace vms {

/// Control ids, from a table or written in place.
class ControlIds : public std::span<const int> {
public:
    using std::span<const int>::span;
    ControlIds(std::span<const int> ids) : std::span<const int>(ids) {}
    ControlIds(std::initializer_list<int> ids) : std::span<const int>(ids.begin(), ids.size()) {}
};

enum class ControlClass { Other = 0, Button = 1, ListBox = 2, ComboBox = 3, Edit = 4, Static = 5 };

/// The system finds a dialog's control by walking all of the dialog's children, which Wine does by asking its server.
/// While one lives, this thread finds each control once: a refresh of a page looks up the same controls many times.
/// It remembers only controls that were found, and looks again for one that has gone.
class KnownControls : Immovable {
public:
    struct Known {
        HWND dialog;
        int id;
        HWND control;
    };
    using List = std::vector<Known>;

    KnownControls() : KnownControls(own_) {}
    /// Remembers in `kept`, which may outlive this, as a page keeps its controls from one message to the next.
    explicit KnownControls(List& kept);
    ~KnownControls();

    HWND Find(HWND dialog, int id);

private:
    KnownControls* outer_;
    List own_;
    List& known_;
};

/// GetDlgItem, through the KnownControls of this thread when there are any.
HWND DialogControl(HWND dialog, int id);

/// Shows and enables, or hides and disables. False when the control is missing.
bool ShowDlgItem(HWND dialog, int id, bool show);
bool EnableDlgItem(HWND dialog, int id, bool enable);
/// The whole text; empty when the control is missing.
std::wstring DlgItemText(HWND dialog, int id);
void SetStaticIcon(HWND dialog, int id, HICON icon);
/// Repaints a visible control and the background behind it.
void RedrawDlgItem(HWND dialog, int id);
/// In pixels.
void MoveDlgItemBy(HWND dialog, int id, int dx, int dy);

/// With `invert`, every control but the listed ones.
void DisableControls(HWND dialog, bool invert, ControlIds ids);
void DisableControlsExcept(HWND dialog, ControlIds ids);
/// Hides and disables.
void HideControls(HWND dialog, bool invert, ControlIds ids);

ControlClass GetControlClassKind(HWND window);

/// When `control` is disabled, gives the focus to the next enabled control in tab order, and with it the look of the
/// default button.
void MoveFocusFromDisabledControl(HWND control, HWND dialog);

}  // namespace vms
