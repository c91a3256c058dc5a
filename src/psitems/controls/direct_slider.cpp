/*
 * Runs a slider whose setting holds the real value, first + position * step, and converts both
 * ways.
 */
#include "psitems/controls/direct_slider.h"

#include <string>

namespace vms {

bool DirectSlider::UpdateControl(HWND dialog, RefreshMode mode) {
    const std::optional<int> stored = GetStorage().Read(*this, Settings());
    if (!stored) return false;
    const int offset = *stored - scale_.first;
    // With first 85 and step 5, 100 gives position 3, but 102 fits no tick: the thumb goes to the
    // minimum while the label still gets the stored value.
    const bool onScale = offset % scale_.step == 0 && range.Contains(offset / scale_.step);
    if (!ShowPosition(dialog, mode, onScale ? offset / scale_.step : range.minimum)) return false;
    ShowValue(dialog, *stored);
    return true;
}

bool DirectSlider::HandleHScroll(HWND dialog) {
    const std::optional<int> position = ReadPosition(dialog);
    if (!position || !range.Contains(*position)) return false;
    const int value = scale_.first + *position * scale_.step;
    // Stored first, so a failed write leaves thumb and label unchanged here.
    if (!GetStorage().Write(*this, Settings(), value)) return false;
    // A dragged thumb snaps to its tick.
    SendDlgItemMessageW(dialog, controlId, TBM_SETPOS, TRUE, *position);
    ShowValue(dialog, value);
    return false;
}

void DirectSlider::ShowValue(HWND dialog, int value) const {
    if (scale_.label != 0) SetDlgItemTextW(dialog, scale_.label, std::to_wstring(value - scale_.neutral).c_str());
}

}  // namespace vms
