/*
 * Moves on/off and multiple-choice values between items and Windows buttons. UpdateControl writes
 * the value and the visible and enabled states into the dialog, and ReadControl takes a click back
 * into the item, returning true when there is something to process. Showing comes before enabling,
 * because showing a control also enables it.
 */
#include "items/controls/buttons.h"

#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"

namespace vms {

int ButtonPictureOffset(UINT state) {
    // The order sets the priority: a focused button that is also disabled gets offset 2, so with a
    // first bitmap of 100 it draws 102.
    if (state & ODS_SELECTED) return 1;
    if (state & ODS_FOCUS) return 2;
    return state & ODS_DISABLED ? 3 : 0;
}

bool CmSvPushButton::UpdateControl(HWND dialog, RefreshMode mode) {
    ShowControls(dialog, mode);
    EnableControls(dialog);
    return true;
}

bool CmSvPushButton::ReadControl(HWND, int) {
    SetOn(true);
    // True whatever SetOn returns, so a press counts even if the item was already on.
    return true;
}

bool CmSvPushButton::DrawItem(const DRAWITEMSTRUCT& draw) {
    if (look.bitmap == 0) return false;
    const int offset = ButtonPictureOffset(draw.itemState);
    DrawMaskedBitmap(Context(), draw.hDC, draw.rcItem.left, draw.rcItem.top, look.bitmap + offset, look.mask + offset,
                     COLOR_BTNFACE);
    return true;
}

bool CmSvCheckBox::UpdateControl(HWND dialog, RefreshMode mode) {
    if (!DialogControl(dialog, controlId)) return false;
    ShowControls(dialog, mode);
    if (visible) SendMessageW(DialogControl(dialog, controlId), BM_SETCHECK, IsOn() ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableControls(dialog);
    return true;
}

bool CmSvCheckBox::ReadControl(HWND dialog, int) {
    // An indeterminate box counts as on, since only BST_UNCHECKED gives off.
    return DialogControl(dialog, controlId) && SetOn(IsDlgButtonChecked(dialog, controlId) != BST_UNCHECKED);
}

bool CmSvRadioButton::UpdateControl(HWND dialog, RefreshMode mode) {
    if (!Current()) return false;
    ShowControls(dialog, mode);
    for (const CmSvChoice& choice : Choices()) {
        if (choice.controlId == 0) continue;
        const bool checked = choice.controlId == Current()->controlId;
        if (visible)
            SendMessageW(DialogControl(dialog, choice.controlId), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED,
                         0);
        // A choice can be hidden or refused on its own, so the item's state and the choice's must
        // both allow it.
        const bool shown = visible && choice.visible;
        ShowDlgItem(dialog, choice.controlId, shown);
        if (shown) EnableDlgItem(dialog, choice.controlId, enabled && choice.selectable);
    }
    EnableControls(dialog);
    return true;
}

bool CmSvRadioButton::ReadControl(HWND, int sender) {
    const CmSvChoice* clicked = FindChoice([&](const CmSvChoice& choice) { return choice.controlId == sender; });
    // Clicking the button that is already current reports no change.
    return clicked != Current() && Select(clicked);
}

}  // namespace vms
