/*
 * Declares the quality page, which adds a threshold tied to the resolution, an about box and a
 * self-drawn sample to the shared page behaviour.
 */
#pragma once

#include "sheets/band/band_page.h"

namespace vms {

class QualityProc final : public PDLSvBsProc {
public:
    explicit QualityProc(const DialogInit& init);

private:
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    std::span<const SubSheetButton> GetSubSheetButtons() override;

    void MatchThresholdToResolution();
    void ShowAboutBox();
};

}  // namespace vms
