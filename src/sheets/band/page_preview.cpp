#include "sheets/band/page_preview.h"

namespace vms {

void PagePreview::Create(HWND, DriverContext&, FullDevmode&, DialogKind) {}

void PagePreview::UpdateView() {
    if (preview_) preview_->UpdateView();
}

void PagePreview::CancelTracking() {
    if (preview_) preview_->CancelTracking();
}

void PagePreview::OnPaletteChanged(HWND changer) {
    if (preview_) preview_->OnPaletteChanged(changer);
}

void PagePreview::ShowSourceOf(ViewMode pages) {
    if (ShowsDevice()) preview_->SetViewMode(pages);
}

}  // namespace vms
