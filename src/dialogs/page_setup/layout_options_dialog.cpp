#include "dialogs/controls/preview_dialog.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/page_setup/page_setup_dialogs.h"
#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {{IDC_FORMAT_SETTINGS, DialogKind::FormatSettings}};

class LayoutOptionsProc final : public PreviewDialogProc {
public:
    explicit LayoutOptionsProc(const DialogInit& init) : PreviewDialogProc(init, IDC_LAYOUT_OPTIONS_PREVIEW) {}

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }
};

}  // namespace

std::unique_ptr<CmProc> MakeLayoutOptionsDialog(const DialogInit& init) {
    return MakeDialog<LayoutOptionsProc>(init);
}

}  // namespace vms
