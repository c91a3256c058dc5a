#pragma once

#include <cstdint>
#include <vector>

#include "base/flags.h"
#include "platform/windows.h"

namespace vms {

/// What a hot spot does. Of the actions, the first that a spot has is the one that a click performs.
enum class HotSpotFlag : std::uint16_t {
    Tab = 0x1,         ///< shows the DisplayMode in the sub-kind
    Button = 0x2,      ///< with PaperSource or Inserter
    PushButton = 0x4,  ///< the same, but drawn pressed
    Area = 0x8,        ///< acts as the view mode says
    PrintStyleButton = 0x10,
    ColorButton = 0x20,
    Command = 0x40,      ///< presses the page's control whose id is the sub-kind
    PaperSource = 0x80,  ///< chooses the BinId in the sub-kind
    Inserter = 0x100,    ///< switches the inserter, if the code is kInserterCode
    Framed = 0x200,      ///< in blue, while the mouse is over it
    Tip = 0x400,
    CaptionTip = 0x800,
};

inline constexpr std::uint32_t kInserterCode = 1;

/// The sub-kind of an Area. In the binding and staple views it is the location or the position itself.
enum class AreaKind : std::uint16_t {
    Margin = 0,
    Page = 1,
    BindingStrip = 2,  ///< the code is the BindingLocation
    StapleStrip = 3,   ///< the code is the position on the document, 0 to 7 in reading order
    CenterFold = 4,
};

/// A part of the picture that reacts to the mouse.
struct PreviewHotSpot {
    Flags<HotSpotFlag> flags;
    RECT hit = {};    ///< includes all four sides; is added unzoomed, and zoomed once the table is complete
    RECT frame = {};  ///< what is repainted and framed; never zoomed
    UINT cursor = 0;  ///< a resource id, or 0 for the arrow
    std::uint16_t subKind = 0;
    std::uint32_t code = 0;

    static constexpr PreviewHotSpot Area(const RECT& area, UINT cursor, AreaKind kind, std::uint32_t code = 0) {
        return {HotSpotFlag::Area, area, area, cursor, ToRaw(kind), code};
    }
};

/// Where they overlap, the earlier one wins.
using HotSpots = std::vector<PreviewHotSpot>;

}  // namespace vms
