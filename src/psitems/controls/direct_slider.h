// A slider that works on its field directly. The rules never see where it stands.
#pragma once

#include "items/rows.h"

namespace vms {

/// What the positions of the row's range stand for.
struct SliderScale {
    int first = 0;  ///< the stored value at position 0
    int step = 1;
    int label = 0;  ///< a control that shows the stored value less `neutral`
    int neutral = 0;
    bool enabled = true;  ///< until a rule says otherwise
};

/// Use as `.make = Make<DirectSlider, SliderScale{...}>`. A stored value that is not on the scale shows as position 0.
class DirectSlider : public CmSvTrackBar {
public:
    DirectSlider(CmSvConflict& manager, const SliderItem& row, SliderScale scale)
        : CmSvTrackBar(manager, row), scale_(scale) {
        enabled = scale.enabled;
    }

    bool LoadValue(const FullDevmode&) override { return false; }
    bool StoreValue(FullDevmode&) override { return false; }
    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool HandleHScroll(HWND dialog) override;

private:
    void ShowValue(HWND dialog, int value) const;

    SliderScale scale_;
};

}  // namespace vms
