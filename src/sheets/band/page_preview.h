#pragma once

#include <memory>

#include "preview/control/preview.h"

namespace vms {

/// A page's preview, as far as the page works it. Some models have none for some pages; then nothing happens.
class PagePreview {
public:
    void Create(HWND control, DriverContext& context, FullDevmode& settings, DialogKind kind);
    void Destroy() { preview_.reset(); }

    void UpdateView();
    void CancelTracking();
    bool OnQueryNewPalette() { return preview_ && preview_->OnQueryNewPalette(); }
    void OnPaletteChanged(HWND changer);

    /// Whether it shows the printer with its paper sources, and not the sheet.
    bool ShowsDevice() const { return preview_ && preview_->GetDisplayMode() == DisplayMode::Device; }
    /// While it shows the printer: marks the source of a group of pages, and has clicks choose that.
    void ShowSourceOf(ViewMode pages);

private:
    std::unique_ptr<CmPreview> preview_;
};

}  // namespace vms
