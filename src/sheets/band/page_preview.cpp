/*
 * Passes a page's calls on to the preview it owns, and drops them while there is none.
 */
#include "sheets/band/page_preview.h"

#include "preview/preview_factory.h"

namespace vms {

void PagePreview::Create(HWND control, DriverContext& context, FullDevmode& settings, DialogKind kind) {
    // Ends the old preview before the new one is made for the control; assignment alone would let
    // both exist at once.
    preview_.reset();
    preview_ = CreateSheetPreview(control, context, settings, kind);
}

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
