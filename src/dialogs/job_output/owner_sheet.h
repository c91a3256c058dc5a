#pragma once

#include "platform/windows.h"

namespace vms {

/// Enables Apply in the sheet that a modal dialog was opened from. For changes that are kept outside the DEVMODE and
/// the core data, which the sheet cannot see.
inline void MarkOwnerSheetChanged(HWND dialog) {
    HWND sheet = GetWindow(dialog, GW_OWNER);
    if (HWND page = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr) PropSheet_Changed(sheet, page);
}

}  // namespace vms
