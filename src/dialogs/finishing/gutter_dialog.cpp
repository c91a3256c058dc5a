/*
 * Runs the gutter dialog, which leaves everything to the base class except Accept: there the typed
 * margin must pass the shared gutter check, or the out-of-range message is asked for.
 */
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

class GutterProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        return Require(IsGutterValid(User(), Dialog(), IDC_GUTTER_MARGIN), IDC_GUTTER_MARGIN,
                       MessageId::GutterOutOfRange);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeGutterDialog(const DialogInit& init) {
    return MakeDialog<GutterProc>(init);
}

}  // namespace vms
