/*
 * Keeps a page preview in step with its dialog. The preview is created after the base class has
 * set up the dialog and is destroyed before the base class takes it down, so it exists only
 * between those two calls. In between, a settings change updates its view and palette messages are
 * passed on.
 */
#pragma once

#include "dialogs/controls/sub_dialog.h"
#include "sheets/band/page_preview.h"

namespace vms {

/// A dialog with a live picture of the sheet.
class PreviewDialogProc : public SubDialogProc {
public:
    PreviewDialogProc(const DialogInit& init, int previewControl)
        : SubDialogProc(init), previewControl_(previewControl) {}

protected:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        preview_.Create(Control(previewControl_), Context(), Settings(), Kind());
        return true;
    }
    void OnDestroy() override {
        preview_.Destroy();
        SubDialogProc::OnDestroy();
    }
    void OnSettingsChanged() override { preview_.UpdateView(); }
    bool OnQueryNewPalette() override { return preview_.OnQueryNewPalette(); }
    bool OnPaletteChanged(HWND changer) override {
        preview_.OnPaletteChanged(changer);
        return false;
    }
    bool OnKillActive() override {
        // Tracking in the preview stops even when the base class goes on to refuse the
        // deactivation.
        preview_.CancelTracking();
        return SubDialogProc::OnKillActive();
    }

private:
    int previewControl_;
    PagePreview preview_;
};

}  // namespace vms
