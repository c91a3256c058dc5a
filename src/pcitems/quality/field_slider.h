#pragma once

#include "items/rows.h"

namespace vms {

/// A slider that is no setting of its own: it shows the field that its row's storage names, and writes there as it
/// moves.
class FieldSlider : public CmSvTrackBar {
public:
    /// The edit control of the item that owns the field gets each new position.
    FieldSlider(CmSvConflict& manager, const SliderItem& row, int edit) : CmSvTrackBar(manager, row), edit_(edit) {}
    /// A label shows how far the position is from `neutral`.
    FieldSlider(CmSvConflict& manager, const SliderItem& row, int label, int neutral)
        : CmSvTrackBar(manager, row), label_(label), neutral_(neutral) {}

    /// Loads nothing, but has the slider shown again, since the field may have changed.
    bool LoadValue(const FullDevmode& devmode) override;
    bool StoreValue(FullDevmode&) override { return false; }
    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool HandleHScroll(HWND dialog) override;

private:
    void ShowLabel(HWND dialog, int position) const;

    int edit_ = 0;
    int label_ = 0;
    int neutral_ = 0;
};

}  // namespace vms
