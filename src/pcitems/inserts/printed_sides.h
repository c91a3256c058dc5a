/*
 * Builds the table of the four printed-side choices that lists for covers and inserted sheets
 * share, where each caller supplies its own text for "none" and may replace the other three.
 */
#pragma once

#include <array>

#include "items/controls/lists.h"
#include "resources/inserts/ids.h"

namespace vms {

inline constexpr ListLook kPrintedSidesLook{20, ListImages::Bitmaps};

/// The choices of the sides on which a cover or an inserted sheet is printed.
constexpr std::array<Choice, 4> PrintedSidesChoices(unsigned noneText, unsigned frontText = IDS_SIDE_FRONT,
                                                    unsigned backText = IDS_SIDE_BACK,
                                                    unsigned bothText = IDS_SIDE_BOTH) {
    // NONE must stay first, because PrintSideItem resets its control by selecting entry 0. Each
    // image set runs in the order picture, mask, greyed picture, greyed mask.
    return {{
        {"NONE",
         PrintedSides::None,
         noneText,
         {},
         0,
         {IDB_SIDE_NONE, IDB_SIDE_NONE_MASK, IDB_SIDE_NONE_GREYED, IDB_SIDE_NONE_GREYED_MASK}},
        {"FRONT",
         PrintedSides::Front,
         frontText,
         {},
         0,
         {IDB_SIDE_FRONT, IDB_SIDE_FRONT_MASK, IDB_SIDE_FRONT_GREYED, IDB_SIDE_FRONT_GREYED_MASK}},
        {"BACK",
         PrintedSides::Back,
         backText,
         {},
         0,
         {IDB_SIDE_BACK, IDB_SIDE_BACK_MASK, IDB_SIDE_BACK_GREYED, IDB_SIDE_BACK_GREYED_MASK}},
        {"BOTH",
         PrintedSides::Both,
         bothText,
         {},
         0,
         {IDB_SIDE_BOTH, IDB_SIDE_BOTH_MASK, IDB_SIDE_BOTH_GREYED, IDB_SIDE_BOTH_GREYED_MASK}},
    }};
}

}  // namespace vms
