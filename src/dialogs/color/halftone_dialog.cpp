#include "base/numbers.h"
#include "dialogs/color/color_dialogs.h"
#include "dialogs/controls/sub_dialog.h"
#include "psitems/quality/halftone_items.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

class HalftoneCustomProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        return Check(IDC_HALFTONE_FREQ, kHalftoneFrequencyRange, MessageId::HalftoneFrequencyOutOfRange) &&
               Check(IDC_HALFTONE_ANGLE, kHalftoneAngleRange, MessageId::HalftoneAngleOutOfRange);
    }

    bool Check(int editId, Range range, MessageId message) {
        const auto tenths = ParseDecimalTenths(Text(editId), User().GetUtility().localeText.GetSeparator());
        const bool valid = tenths && range.Contains(*tenths);
        if (!valid) MessageBeep(MB_ICONEXCLAMATION);
        return Require(valid, editId, message);
    }

    void ApplyDisabledControls() override { DisableUnlessExempt(FilterCode::QualityDetails); }
};

}  // namespace

std::unique_ptr<CmProc> MakeHalftoneDialog(const DialogInit& init) {
    return MakeDialog<HalftoneCustomProc>(init);
}

}  // namespace vms
