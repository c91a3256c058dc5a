// What a click asks for, given the settings. `throughBooklet` is UserData::StepsThroughBooklet.
#pragma once

#include <cstdint>
#include <optional>

#include "preview/control/item_states.h"
#include "preview/control/preview_modes.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/preview_click.h"
#include "vocabulary/setting_values.h"

namespace vms {

struct FullDevmode;

/// The choices of SdkId::PageLayout that a click steps through.
enum class LayoutChoice : std::uint32_t { OnePage = 0, TwoPages = 1, FourPages = 2 };
enum class PrintStyle : std::uint32_t { OneSided = 0, TwoSided = 1, Booklet = 2 };

/// One, two, four pages and one again. A booklet goes to one page.
LayoutChoice NextPageLayout(const FullDevmode& settings);
/// What the cursor over the page shows, and what a click there picks. For a booklet the two may differ.
LayoutChoice HintedPageLayout(const FullDevmode& settings, bool throughBooklet);
LayoutChoice ClickedPageLayout(const FullDevmode& settings, bool throughBooklet);

PrintStyle NextPrintStyle(const FullDevmode& settings, bool throughBooklet, const ItemStates& states);

/// The choice of SdkId::ColorMode that stands for the mode.
ItemValue ColorChoiceOf(ColourMode mode);
/// Nothing when no other mode can be chosen.
std::optional<ColourMode> NextColourMode(ColourMode current, const ItemStates& states);

/// Whether the rules let the job be stapled.
bool CanStaple(const ItemStates& states);

/// Nothing outside the paper-source views.
std::optional<PreviewPageGroup> PageGroupOf(ViewMode view);
std::optional<BinId> PaperSourceOf(ViewMode view, const FullDevmode& settings);

/// Nothing while the view applies to the settings; otherwise the view to take its place.
std::optional<ViewMode> FallBackViewMode(ViewMode view, PaperSelection selection, bool hasMarginDialogs,
                                         const ItemStates& states);

}  // namespace vms
