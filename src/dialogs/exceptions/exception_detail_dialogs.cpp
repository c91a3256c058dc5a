// The dialogs of the exception sheet that check typed numbers before their OK item takes them.
#include <algorithm>

#include "base/numbers.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/exceptions/exception_dialogs.h"
#include "psitems/quality/halftone_items.h"
#include "psmodel/exceptions/exception_editor.h"
#include "resources/exceptions/ids.h"

namespace vms {
namespace {

// Holds back OK while a drawing shift is out of range. The fields are read only when the
// exception's own shift is switched on, so leftover text in them does not block OK otherwise.
class S3ExceptionFiniAdvaProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        const S3Exception* editor = User().GetException();
        if (!editor || (editor->subDialog.drawingShift & ToRaw(ExceptionSwitch::On)) == 0) return true;

        constexpr int kEdits[] = {IDC_EX_FRONT_TOP, IDC_EX_FRONT_RIGHT, IDC_EX_BACK_TOP, IDC_EX_BACK_RIGHT};
        const bool inches = User().ShowsInches();
        // The limits are in tenths, so 20 stands for 2 inches.
        const Range tenths = inches ? Range{-20, 20} : Range{-500, 500};
        // Stops at the first field that fails, so the user gets one message at a time, in the
        // order of kEdits.
        return std::ranges::all_of(kEdits, [&](int edit) {
            const auto shift = ParseShiftValueText(Text(edit), inches ? ShiftSyntax::Decimal : ShiftSyntax::Whole);
            return Require(shift && tenths.Contains(*shift), edit, MessageId::DrawingShiftOutOfRange);
        });
    }
};

// Checks the frequency first and looks at the angle only once the frequency is valid, so a single
// message appears.
class S3ExceptionHalftoneCustomProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        return CheckTenths(IDC_EX_HALFTONE_FREQ, kHalftoneFrequencyRange, MessageId::HalftoneFrequencyOutOfRange) &&
               CheckTenths(IDC_EX_HALFTONE_ANGLE, kHalftoneAngleRange, MessageId::HalftoneAngleOutOfRange);
    }

    void ApplyDisabledControls() override { DisableUnlessExempt(FilterCode::QualityDetails); }

    // Text that cannot be parsed yields no value and is refused with the same message as a number
    // out of range. The decimal separator comes from the user's locale settings.
    bool CheckTenths(int edit, Range range, MessageId message) {
        const auto tenths = ParseDecimalTenths(Text(edit), User().GetUtility().localeText.GetSeparator());
        const bool valid = tenths && range.Contains(*tenths);
        if (!valid) MessageBeep(MB_ICONEXCLAMATION);
        return Require(valid, edit, message);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeExceptionShiftDialog(const DialogInit& init) {
    return MakeDialog<S3ExceptionFiniAdvaProc>(init);
}

std::unique_ptr<CmProc> MakeExceptionHalftoneDialog(const DialogInit& init) {
    return MakeDialog<S3ExceptionHalftoneCustomProc>(init);
}

}  // namespace vms
