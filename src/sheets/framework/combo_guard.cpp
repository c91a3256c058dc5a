/*
 * Sorts combo box notifications by a hold flag and one saved selection, which is put back when a
 * list closes or a change comes during a hold.
 */
#include "sheets/framework/combo_guard.h"

namespace vms {

ComboGuard::Verdict ComboGuard::Inspect(HWND combo, int notification) {
    const auto save = [&] { savedSelection_ = SendMessageW(combo, CB_GETCURSEL, 0, 0); };
    const auto restore = [&] { SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(savedSelection_), 0); };

    switch (notification) {
        case CBN_SELCHANGE:
            if (holding_) {
                restore();
                return Verdict::Swallow;
            }
            save();
            holding_ = true;
            return Verdict::PassAndHold;
        case CBN_DROPDOWN: save(); break;
        // Outside a hold an accepted pick survives this, because CBN_SELENDOK came first and saved
        // it: opened at 2, picking 5 puts back 5, cancelling puts back 2.
        case CBN_CLOSEUP: restore(); return holding_ ? Verdict::Swallow : Verdict::Pass;
        case CBN_SELENDOK:
            if (!holding_) save();
            break;
        case CBN_SELENDCANCEL:
            if (holding_) save();
            break;
        default: break;
    }
    return Verdict::Pass;
}

}  // namespace vms
