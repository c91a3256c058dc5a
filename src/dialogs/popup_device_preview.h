#pragma once

#include <memory>

#include "preview/control/preview.h"
#include "sheets/framework/setting_proc.h"

namespace vms {

/// A production printer at full length, whose trays can be clicked. The paper source page takes over its sheet view.
class PopupDevPrevProc : public PDLSvProc {
public:
    using PDLSvProc::PDLSvProc;

private:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnActivate(bool active) override;
    bool OnKillActive() override;
    bool OnQueryNewPalette() override;
    bool OnPaletteChanged(HWND changer) override;

    void WidenPicture(int width);

    std::unique_ptr<CmPreview> preview_;
};

}  // namespace vms
