#pragma once

#include "sheets/band/band_page.h"

namespace vms {

class S3ColorProc final : public PDLSvBsProc {
public:
    explicit S3ColorProc(const DialogInit& init);

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override;
};

}  // namespace vms
