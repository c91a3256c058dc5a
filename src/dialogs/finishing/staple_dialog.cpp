/*
 * Makes the staple dialog from the shared preview procedure, telling it which control shows the
 * preview.
 */
#include "dialogs/controls/preview_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "resources/common/ids.h"

namespace vms {

std::unique_ptr<CmProc> MakeStapleDialog(const DialogInit& init) {
    return std::make_unique<PreviewDialogProc>(init, IDC_STAPLE_PREVIEW);
}

}  // namespace vms
