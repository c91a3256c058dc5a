// The hot spots on the picture of a sheet. `paper` is the sheet's rectangle; strips and bands grow with `scale`.
#pragma once

#include "preview/control/click_choices.h"
#include "preview/control/hot_spot.h"
#include "preview/drawing/layout_metrics.h"

namespace vms {

/// The whole sheet. Its cursor shows the next layout, if that can be chosen.
PreviewHotSpot MakePageHotSpot(const FullDevmode& settings, const RECT& paper, LayoutChoice next,
                               const ItemStates& states);
/// A band along the fold.
PreviewHotSpot MakeCenterFoldHotSpot(const FullDevmode& settings, const RECT& paper, DisplayScale scale = {});
/// The inside of the page, then its margin. Each is inert when its dialog cannot be opened.
HotSpots MakeMarginHotSpots(const RECT& paper, bool stampEnabled, bool pageOptionsEnabled, DisplayScale scale = {});

/// A strip along each edge that can be bound.
HotSpots MakeBindingStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                           DisplayScale scale = {});
/// A third of the binding edge for each position that can be stapled.
HotSpots MakeStapleStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                          DisplayScale scale = {});
/// Both at once: the staple positions share the whole binding edge and cover its binding strip.
HotSpots MakeFinishingStrips(const FullDevmode& settings, const RECT& paper, const ItemStates& states,
                             DisplayScale scale = {});

}  // namespace vms
