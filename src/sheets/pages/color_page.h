#pragma once

#include "sheets/band/band_page.h"
#include "sheets/pages/color_boxes.h"

namespace vms {

class S3ColorProc final : public PDLSvBsProc {
public:
    explicit S3ColorProc(const DialogInit& init);

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    bool OnInitDialog() override;
    void RefreshPageDisplay() override;

    ColorBoxes boxes_;
};

}  // namespace vms
