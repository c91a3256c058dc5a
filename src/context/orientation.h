// The orientation of the sheet, which is not that of the pages when several of them lie across it.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "platform/windows.h"
#include "vocabulary/full_devmode.h"

namespace vms {

constexpr int16_t OtherOrientation(int16_t orientation) {
    return orientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

constexpr int16_t ToggleOrientationByMode(PageLayout layout, NupPages pages, int16_t orientation) {
    const bool turned = layout == PageLayout::Booklet || (layout == PageLayout::Nup && TurnsSheet(pages));
    return turned ? OtherOrientation(orientation) : orientation;
}

/// The same for a caller to whom a booklet keeps the orientation of its pages.
constexpr int16_t OrientationOfNupSheet(const FullDevmode& devmode) {
    const bool turned = devmode.job.pageLayout == PageLayout::Nup && TurnsSheet(devmode.layout.nupPages);
    return turned ? OtherOrientation(devmode.pub.dmOrientation) : devmode.pub.dmOrientation;
}

constexpr int16_t ToggleOrientationByFlag(NupPages pages, Flags<BookletFlag> flags, int16_t orientation) {
    return flags.Has(BookletFlag::TurnBinding) && TurnsSheet(pages) ? OtherOrientation(orientation) : orientation;
}

}  // namespace vms
