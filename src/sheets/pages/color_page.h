#pragma once

#include <array>
#include <vector>

#include "sheets/band/band_page.h"

namespace vms {

class S3ColorProc final : public PDLSvBsProc {
public:
    explicit S3ColorProc(const DialogInit& init);

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override;
    bool OnInitDialog() override;
    void RefreshPageDisplay() override;
    void CloseUpRows();

    /// The tops of the rows of each box as the template has them, in pixels.
    std::array<std::vector<int>, 2> rowTops_;
    int boxMargin_ = 0;
};

}  // namespace vms
