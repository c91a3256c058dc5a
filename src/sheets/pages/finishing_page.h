#pragma once

#include <optional>

#include "sheets/band/band_page.h"
#include "sheets/pages/box_rows.h"
#include "sheets/pages/finishing_pictures.h"

namespace vms {

struct TrimRanges;

class FinishingProc final : public PDLSvBsProc {
public:
    explicit FinishingProc(const DialogInit& init);

private:
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnPreviewAction(const PrivateNotifyRecord& record) override;
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    void ApplyHiddenControls() override;
    void RefreshPageDisplay() override;

    bool OnShiftClicked(const Command& command);
    bool OnDefaults(const Command& command);
    bool OnPrintStyleCommand(const Command& command);
    void RefreshMixedPaper(bool framed);
    void SetBookletLabels(bool booklet);
    void FillDetailsList(int selectedRow);

    /// False when it has refused any of them, each with its message. Stores the trim widths.
    bool ValidateEditFields();
    bool TrimsByTypedWidth() const;
    std::optional<int> ReadThousandths(int edit);
    bool StoreTrimWidth(int edit, const TrimRanges& ranges, std::int16_t& width);
    bool CheckCopyCount(int edit, MessageId refusal);
    void ShowTrimWidth(int edit, int tenthsMm);

    // What is on the screen, so that a change of something else does not make it flicker.
    UINT icon_ = 0;
    BoxRows looseSheetRows_;
    std::optional<MaskedPicture> stylePicture_;
    std::optional<MaskedPicture> mixedPicture_;
};

}  // namespace vms
