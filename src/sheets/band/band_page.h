#pragma once

#include <optional>

#include "sheets/band/page_preview.h"
#include "sheets/band/profile_selector.h"
#include "sheets/framework/setting_proc.h"
#include "sheets/framework/tooltip.h"
#include "vocabulary/item_id.h"

namespace vms {

/// The base of every page that has the shared band and a preview. It runs the profiles, the job operation, the summary
/// and the status monitor, and warns once about doubtful settings when the sheet is applied.
class PDLSvBsProc : public PDLSvProc {
public:
    PDLSvBsProc(const DialogInit& init, int previewControl);

protected:
    bool FilterCommand(const Command& command) override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMouseMove(POINT point) override;
    bool OnActivate(bool active) override;
    bool OnQueryNewPalette() override { return preview_.OnQueryNewPalette(); }
    bool OnPaletteChanged(HWND changer) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnPreviewAction(const PrivateNotifyRecord& record) override;
    bool OnBeforeMessageBox() override;
    void ApplyDisabledControls() override;
    void ApplyHiddenControls() override;

    /// Shows what no item shows. Called when the page comes to the front.
    virtual void RefreshPageDisplay() {}
    virtual void HideTooltips() { tooltip_.Hide(); }

    /// The tip beside the entries of a combo box shows only while its list is open.
    void AddListTooltip(int controlId, std::function<std::wstring(int entry)> text);
    PagePreview& Preview() { return preview_; }
    /// For a change that the page made by itself: marks the profile as modified and redraws the preview.
    void NoteSettingChanged();
    /// The user may choose profiles at most.
    bool IsLocked() const;

    // These do nothing without an item manager.
    void ReloadAll();
    void ReloadItems(std::initializer_list<ItemId> ids);
    void ReinitializeGroup();
    bool IsControlVisible(ItemId id) const;
    /// During the first activation: the page was made a moment ago, and its band and controls show these very
    /// settings, so that reading them in again would change nothing.
    bool JustFilled() const { return justFilled_; }

private:
    bool HidesBand() const;
    bool FollowOpenList(const Command& command);
    bool SkipRefusedChoice(int controlId);
    bool HandleBandCommand(const Command& command);
    bool OpenProfileDialog(DialogKind kind);
    bool OnProfileChosen();
    void ShowAllAfresh();
    void OpenSettingsSummary();
    bool OpenJobOperationDetails();
    void OnJobOperationChosen();
    void WarnOnce();

    int previewControl_;
    CmBsProc profiles_;
    CmTooltip tooltip_;
    PagePreview preview_;
    std::vector<int> listsWithTips_;
    bool takingShownChoices_ = false;
    bool filledAtInit_ = false;
    bool justFilled_ = false;
};

}  // namespace vms
