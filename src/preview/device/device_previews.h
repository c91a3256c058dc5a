// The three previews that show a printer. Each draws any model, from the tables of its family.
#pragma once

#include "preview/device/device_families.h"
#include "preview/main_pages/three_sheet_preview.h"

namespace vms {

/// On the main pages. A production printer is only an icon there, which opens the pop-up window.
class PCModel3SheetsPreview : public PCBasic3SheetsPreview {
public:
    PCModel3SheetsPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

private:
    void AddBitmaps(BitmapList& list) override;
    void AddPaperSourceHotSpots(HotSpots& spots) override;
    bool HasPreviewButton() const override;
    DevicePicture Compose() const;

    const DeviceFamily& family_;
};

/// The same for a model that can staple a job in subsets, each at a place of its own.
class PSBasic3Sheets_SubsetStpl : public PCModel3SheetsPreview {
public:
    using PCModel3SheetsPreview::PCModel3SheetsPreview;

private:
    void AddFinishingHotSpots(HotSpots& spots) override;
};

/// On the device settings page: the installed units, with nothing to click.
class PCDevicePreview : public PCBasicPreview {
public:
    PCDevicePreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

private:
    void AddBitmaps(BitmapList& list) override;
    std::vector<UINT> GetStatusIcons() const override;

    const DeviceFamily& family_;
};

/// In the pop-up window: a production printer at full length.
class PCPopupDevPreview : public PCBasic3SheetsPreview {
public:
    PCPopupDevPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

    /// In pixels.
    int GetRequiredWidth() const;
    /// After the window was made wider.
    void ReinitLayoutMetrics();

private:
    void AddBitmaps(BitmapList& list) override;
    void AddPaperSourceHotSpots(HotSpots& spots) override;
    DevicePicture Compose() const;

    const LineDevice& device_;
};

}  // namespace vms
