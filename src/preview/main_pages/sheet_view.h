// Which pages' paper source the device picture shows and lets the user choose.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/windows.h"
#include "preview/control/preview_modes.h"
#include "vocabulary/setting_values.h"

namespace vms {

struct FullDevmode;

/// A sheet view is the id of its menu command, or this.
inline constexpr std::uint16_t kNoSheetView = 0;

/// Nothing for any other number.
std::optional<ViewMode> ViewModeOfSheetView(std::uint16_t view);
/// kNoSheetView for a mode that has no command.
std::uint16_t SheetViewOf(ViewMode mode);

/// Whether the job's paper is chosen by its type. No tray is then marked or offered.
bool SelectsPaperByType(const FullDevmode& settings);

struct ViewModeCheck {
    std::optional<ViewMode> replacement;      ///< nothing to keep the mode
    std::uint16_t remembered = kNoSheetView;  ///< the view to remember from now on, if any

    bool operator==(const ViewModeCheck&) const = default;
};

/// Whether a view mode suits the settings. `layoutHotSpot` is Feature::PageLayoutHotSpot.
ViewModeCheck CheckViewMode(ViewMode mode, DisplayMode display, const FullDevmode& settings, bool layoutHotSpot);

/// The cursor over a tray; 0 for the arrow.
UINT GetTrayCursor(ViewMode mode, const FullDevmode& settings);

/// The list on the paper source page that a click on a tray changes; 0 for none.
int GetSourceControl(PaperSelection selection, std::uint16_t view);

}  // namespace vms
