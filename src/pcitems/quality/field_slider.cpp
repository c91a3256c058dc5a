/*
 * Shows a field of the settings as a slider position and writes it back on each scroll, then
 * passes the new position to a label or an edit control.
 */
#include "pcitems/quality/field_slider.h"

#include "base/text.h"

namespace vms {

bool FieldSlider::LoadValue(const FullDevmode&) {
    needsRefresh = true;
    return false;
}

void FieldSlider::ShowLabel(HWND dialog, int position) const {
    if (label_ == 0) return;
    // With a neutral of 9, position 12 shows as +3, 9 as 0 and 6 as -3.
    SetDlgItemTextW(dialog, label_, FormatText(position > neutral_ ? L"+%d" : L"%d", position - neutral_).c_str());
}

bool FieldSlider::UpdateControl(HWND dialog, RefreshMode mode) {
    const std::optional<int> position = GetStorage().Read(*this, Settings());
    if (!position) return false;
    ShowLabel(dialog, *position);
    return ShowPosition(dialog, mode, *position);
}

bool FieldSlider::HandleHScroll(HWND dialog) {
    const std::optional<int> position = ReadPosition(dialog);
    if (!position) return false;
    GetStorage().Write(*this, Settings(), *position);
    ShowLabel(dialog, *position);
    // TRUE makes the number signed, so that -3 is shown with its minus sign.
    if (edit_ != 0) SetDlgItemInt(dialog, edit_, *position, TRUE);
    return true;
}

}  // namespace vms
