// How many pages go on a sheet, or sheets make a poster, and in what order.
#pragma once

#include "items/rows.h"

namespace vms {

/// The values of the page layout's choices.
enum class PageLayoutChoice {
    OnePage = 0,
    TwoPages = 1,
    FourPages = 2,
    SixPages = 3,
    EightPages = 4,
    NinePages = 5,
    SixteenPages = 6,
    Poster2x2 = 7,
    Poster3x3 = 8,
    Poster4x4 = 9,
};

/// OnePage also for scaling, for a booklet and for a count that is out of range.
PageLayoutChoice PageLayoutValueFromSettings(const FullDevmode& devmode);

extern const ComboItem CmSvCB_Layout;
extern const ComboItem CmSvCB_PageOrder;

}  // namespace vms
