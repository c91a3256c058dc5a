/*
 * Declares the page that assigns paper to the kinds of pages in a job, with steps of its own
 * before and after the shared command handling of its base class.
 */
#pragma once

#include <optional>

#include "sheets/band/band_page.h"

namespace vms {

struct MediaRow;

class PaperSourceProc final : public PDLSvBsProc {
public:
    explicit PaperSourceProc(const DialogInit& init);

private:
    bool FilterCommand(const Command& command) override;
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnSetActive() override;
    bool OnMouseMove(POINT point) override;
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    void ApplyHiddenControls() override;
    void HideTooltips() override;

    bool OnDefaults(const Command& command);
    void ResolveInsertionOnCover();
    void PreparePaperMethod(int button);
    void FollowPopupPreview();

    // The rows that name a paper type of the media library.
    bool ChooseMedia(const MediaRow& row);
    void RefreshMediaGroups();
    void RepairInterleafMedia();

    // Filled by OnInitDialog only with Feature::MediaLibrary; otherwise it stays empty, so test it
    // before use.
    std::optional<CmTooltip> mediaTooltip_;
};

}  // namespace vms
