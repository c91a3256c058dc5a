#include "items/controls/control.h"

#include "context/ui/dialog_controls.h"

namespace vms {
namespace {

void ForEachControl(const CmSvControl& control, int extraId, auto visit) {
    if (control.controlId != 0) visit(control.controlId);
    if (extraId != 0) visit(extraId);
    for (const int id : control.related) visit(id);
}

/// By its own style, since a page that is not in front hides all of its controls.
bool IsShown(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

void CmSvControl::ShowControls(HWND dialog, RefreshMode mode, int extraId) const {
    ForEachControl(*this, extraId, [&](int id) {
        const HWND control = DialogControl(dialog, id);
        if (control && (mode == RefreshMode::All || IsShown(control) != visible)) ShowDlgItem(dialog, id, visible);
    });
}

void CmSvControl::EnableControls(HWND dialog, int extraId) const {
    ForEachControl(*this, extraId, [&](int id) { EnableDlgItem(dialog, id, enabled); });
}

}  // namespace vms
