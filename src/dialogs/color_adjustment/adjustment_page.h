#pragma once

#include "dialogs/color_adjustment/color_map.h"
#include "sheets/framework/proc.h"

namespace vms {

/// Shifts the colours, brightness and contrast of a job, and shows a sample before and after. The settings change only
/// when the page is applied.
class ColorAdjustmentProc : public CmProc {
public:
    explicit ColorAdjustmentProc(const DialogInit& init);

private:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnActivate(bool active) override;
    bool OnCommand(const Command& command) override;
    bool OnHScroll(const Scroll& scroll) override;
    bool OnPrivateNotify(const PrivateNotifyRecord& record) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnQueryNewPalette() override;
    bool OnPaletteChanged(HWND changer) override;
    void ApplyDisabledControls() override;

    bool IsColorMode() const;
    bool MayMoveSliders() const;
    bool MayMovePoint() const { return MayMoveSliders() && IsColorMode(); }
    void TakePageValues();
    void RestoreDefaults();

    void LayoutDirectionButtons();
    void Refresh();
    /// The part of Refresh that follows the values.
    void ShowValues();
    /// What changes during a drag as well.
    void ShowLiveValues(const AdjustmentValues& values);
    void UpdateDirectionButtons();
    void UpdateSliders();
    HICON LoadGreyedIcon(UINT id);
    void DrawSample(const DRAWITEMSTRUCT& item, const AdjustmentValues& values) const;

    SamplePainter painter_;
    CmColorAdjustMap map_;
    AdjustmentValues working_;
    /// What the page held when it was last left, and what applying it stores.
    AdjustmentValues kept_;
    /// Those of the after picture: the working values, or the thumb's during a drag.
    AdjustmentValues shown_;
    SampleChoice sample_ = SampleChoice::Document;
};

}  // namespace vms
