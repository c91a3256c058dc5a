// Which controls the overlay page shows and enables.
#pragma once

#include "platform/windows.h"

namespace vms {

struct FullDevmode;

struct OverlayPageFacts {
    bool storesFormsOnDevice = false;
    bool hasDeviceList = false;
    bool japanese = false;  ///< That language's page is laid out differently.
    bool available = true;
};

/// Shows the controls of the settings' mode and location, and disables those that the job rules out. The mode buttons
/// and Defaults are only ever disabled.
void ArrangeOverlayControls(HWND page, const FullDevmode& settings, const OverlayPageFacts& facts);

}  // namespace vms
