#pragma once

#include <cstdint>

#include "preview/printer/pc_preview.h"

namespace vms {

struct PCPdlData;

/// The preview of the page setup, finishing and paper source pages. It shows the sheet or the device, and on the
/// device the paper source of one group of pages: the sheet view, which is remembered for the pop-up window.
/// A subclass supplies the device's picture.
class PCBasic3SheetsPreview : public PCBasicPreview {
public:
    PCBasic3SheetsPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

    /// Has no effect on the picture unless that shows the device.
    void SetViewMode(ViewMode mode) override;

protected:
    UINT GetLayoutIcon() const override;
    UINT GetPaperSelectionIcon() const override;
    bool HasPreviewButton() const override;
    PaperId ReadPaperSize() const override;

    std::optional<ViewMode> ValidateViewMode(ViewMode mode) override;
    bool OnDisplayModeSelected() override;
    void AddPageHotSpot(HotSpots& spots) override;
    void FillHotSpotTip(PreviewTipBuffer& tip, const PreviewHotSpot& spot) override;

    bool CyclePageLayout() override;
    bool SendStripSelection(const PreviewHotSpot& spot) override;
    void OnPaperSourceClicked() override;

    bool OnCommand(UINT id) override;
    UniqueMenu LoadContextMenu() override;
    void PrepareMenuById(HMENU menu, UINT id) override;

    /// The source to mark in the picture, or BinId::None.
    BinId GetMarkedSource() const;

private:
    DisplayMode GetFirstDisplayMode() const;
    void SetSheetView(std::uint16_t view);
    void FollowViewMode(ViewMode mode);
    void Remember(std::uint16_t view) const;
    PCPdlData* PdlData() const;
    void PrepareDeviceMenu(HMENU menu);

    std::uint16_t sheetView_ = 0;
};

/// What a click on the sheet picks on a model with Feature::PageLayoutHotSpot.
LayoutChoice OfferedPageLayout(const FullDevmode& settings);

}  // namespace vms
