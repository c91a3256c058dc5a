#pragma once

#include "platform/windows.h"

namespace vms {

/// Keeps a dialog's combo boxes steady. A list that is cancelled returns to the entry it opened with, and a selection
/// made while another is still being handled (behind a message box, say) is undone.
class ComboGuard {
public:
    enum class Verdict { Pass, Swallow, PassAndHold };

    /// After PassAndHold, call Release once the notification has been handled.
    Verdict Inspect(HWND combo, int notification);
    void Release() { holding_ = false; }

private:
    bool holding_ = false;
    LRESULT savedSelection_ = 0;
};

}  // namespace vms
