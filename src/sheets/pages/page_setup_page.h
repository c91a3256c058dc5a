#pragma once

#include "sheets/band/band_page.h"

namespace vms {

class PageSetupProc final : public PDLSvBsProc {
public:
    explicit PageSetupProc(const DialogInit& init);

private:
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    std::span<const SubSheetButton> GetSubSheetButtons() override;

    bool OnPaperChosen(const Command& command);
    /// What the chosen entry of IDC_PAGE_SIZE or IDC_OUTPUT_SIZE needs on this printer, before it is stored.
    void TellOfChosenPaper(CmSvConflict& manager, int list);
    bool EditCustomPapers();
    /// False after it has refused one of them.
    bool CheckNumericFields();
};

}  // namespace vms
