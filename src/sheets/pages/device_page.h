#pragma once

#include "context/ui/dialog_controls.h"
#include "sheets/band/page_preview.h"
#include "sheets/framework/setting_proc.h"

namespace vms {

/// The page of the printer's installed options. They are changed in the core data, which is saved when the page is
/// applied.
class DeviceSettingsProc final : public PCSvProc {
public:
    using PCSvProc::PCSvProc;

private:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(NMHDR& header) override;
    bool OnKillActive() override;
    bool OnApply() override;
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    std::span<const SubSheetButton> GetSubSheetButtons() override;
    void ApplyDisabledControls() override;
    void ApplyHiddenControls() override;

    void HideButtonsOfMissingFeatures();
    void SetText(int controlId, UINT textId);
    void ArrangeControlsRightToLeft(ControlIds buttons);
    void LoadUserMedia();
    bool IsFetched() const;
    void SetFetched(bool fetched);
    bool GetConfigurationFromDevice();
    void ReloadAll();
    void CountColorPriorityChange();

    PagePreview preview_;
    bool changedSinceActivation_ = false;
    bool appliedColorPriority_ = false;
};

}  // namespace vms
