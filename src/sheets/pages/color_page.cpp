#include "sheets/pages/color_page.h"

#include "resources/color/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {

S3ColorProc::S3ColorProc(const DialogInit& init) : PDLSvBsProc(init, IDC_COLOR_PREVIEW) {}

std::span<const SubDialogButton> S3ColorProc::GetSubDialogButtons() {
    static constexpr SubDialogButton kSubDialogs[] = {{IDC_COLOR_DETAILS, DialogKind::ColorDetails}};
    return kSubDialogs;
}

}  // namespace vms
