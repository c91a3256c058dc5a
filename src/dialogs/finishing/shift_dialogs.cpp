/*
 * Holds two dialogs that move the printed image. The first checks four side fields that it fills
 * with zeros itself. The second either leaves the four side fields to the items or, on a printer
 * that shifts both sides alike, hides them and runs two common fields by hand. For those it
 * converts between the typed unit and the stored metric value, so ShowCommonShift and
 * StoreCommonShift must stay exact opposites in sign and unit.
 */
#include <algorithm>

#include "base/lengths.h"
#include "base/numbers.h"
#include "base/text.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

constexpr int kSideEdits[] = {IDC_FRONT_SIDE_TOP, IDC_FRONT_SIDE_RIGHT, IDC_BACK_SIDE_TOP, IDC_BACK_SIDE_RIGHT};
// Limits in steps: 50 mm or 2.0 inches either way.
constexpr TypedRange kSideMillimetres{kWholeUnits, -50, 50};
constexpr TypedRange kSideInches{kTenths, -20, 20};

/// The programs that ask for the advanced dialog keep its image-shift switch in this bit.
constexpr OutputFlag kImageShiftSwitch = OutputFlag::CustomCoverPaper;

/// The image shift of the advanced dialog, which has no items either.
class FinishingDetailsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        // The spins move in whole units, so 20 tenths of an inch become a limit of 2.
        const int limit = User().ShowsInches() ? kSideInches.max / 10 : kSideMillimetres.max;
        for (const int spin :
             {IDC_FRONT_SIDE_TOP_SPIN, IDC_FRONT_SIDE_RIGHT_SPIN, IDC_BACK_SIDE_TOP_SPIN, IDC_BACK_SIDE_RIGHT_SPIN}) {
            SendMessageW(Control(spin), UDM_SETRANGE32, -limit, limit);
        }
        for (const int id : kSideEdits) SetText(id, L"0");
        return SubDialogProc::OnInitDialog();
    }

    bool Accept() override {
        if (!Settings().model.output.flags.Has(kImageShiftSwitch)) return true;
        const bool inches = User().ShowsInches();
        return std::ranges::all_of(kSideEdits, [&](int id) {
            // The parser answers in tenths for both units. 1.5 inches give 15 and are tested as
            // they are; 30 mm give 300 and are divided by 10, because the metric range counts
            // whole millimetres. A text it cannot read fails.
            const auto tenths = ParseShiftValueText(Text(id), inches ? ShiftSyntax::Decimal : ShiftSyntax::Whole);
            const bool valid =
                tenths && (inches ? kSideInches : kSideMillimetres).HoldsSteps(inches ? *tenths : *tenths / 10);
            return Require(valid, id, MessageId::ShiftOutOfRange);
        });
    }
};

/// A printer that shifts each side by itself has items for that. The others shift both sides alike.
class FinishingDrawingShiftProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        // The template carries both groups of fields, and one of them is closed. The common fields
        // have no item behind them here, so they are filled by hand.
        if (ShiftsEachSide()) {
            CloseGap(IDC_SHIFT_GROUP, IDOK);
        } else {
            CloseGap(IDC_FRONT_SIDE_GROUP, IDC_SHIFT_GROUP);
            ShowCommonShift();
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_DEFAULTS && !ShiftsEachSide()) {
            // Zero is stored first, because ShowCommonShift reads the fields back from the
            // settings.
            StoreCommonShift(0, 0);
            ShowCommonShift();
        }
        return SubDialogProc::OnCommand(command);
    }

    // The items show their controls whenever they refresh them.
    void ApplyHiddenControls() override {
        SubDialogProc::ApplyHiddenControls();
        // Has to come after the base call, or the refresh would bring the fields back. It hides
        // every id from the front group to the last back spin, so those ids must stay consecutive.
        for (int id = IDC_FRONT_SIDE_GROUP; !ShiftsEachSide() && id <= IDC_BACK_SIDE_RIGHT_SPIN; ++id)
            Show({id}, false);
    }

    bool Accept() override {
        if (!Settings().model.output.flags.Has(OutputFlag::ShiftOrigin)) return true;
        if (ShiftsEachSide()) {
            const TypedRange range = User().ShowsInches() ? kSideInches : kSideMillimetres;
            return std::ranges::all_of(kSideEdits, [&](int id) {
                return Require(range.Holds(TypedThousandths(id)), id, MessageId::DrawingShiftOutOfRange);
            });
        }
        // Both fields are checked before either is stored, so a wrong second value does not leave
        // a half-changed shift.
        for (const int id : {IDC_SHIFT_RIGHT, IDC_SHIFT_TOP}) {
            if (!Require(CommonRange().Holds(TypedThousandths(id)), id, MessageId::ShiftOutOfRange)) return false;
        }
        StoreCommonShift(TypedShift(IDC_SHIFT_RIGHT), TypedShift(IDC_SHIFT_TOP));
        return true;
    }

    // The model must know the feature and the device options must report the function.
    bool ShiftsEachSide() {
        return Has(Feature::FrontBackImageShift) && Options().functions.Has(DeviceFunction::FrontBackImageShift);
    }

    bool IsFine() const { return Has(Feature::FineShiftOrigin); }

    // A fine shift allows 30.0 mm or 1.20 inches, a coarse one 30 mm or 1.2 inches. The step also
    // sets the unit that is stored and shown.
    TypedRange CommonRange() const {
        if (User().ShowsInches()) return IsFine() ? TypedRange{kHundredths, -120, 120} : TypedRange{kTenths, -12, 12};
        return IsFine() ? TypedRange{kTenths, -300, 300} : TypedRange{kWholeUnits, -30, 30};
    }

    /// In the stored unit, whose step is that of the range in millimetres.
    int TypedShift(int editId) const {
        const int steps = InSteps(TypedThousandths(editId), CommonRange().step).value_or(0);
        if (!User().ShowsInches()) return steps;
        // The fine and the coarse case are both scaled by ten, so one conversion serves both. At
        // the limit, 120 hundredths of an inch are 304.8 tenths of a millimetre and are cut to
        // 300, which keeps the stored value within the metric range. The sign is put back
        // afterwards, so both directions round alike.
        const int metric = std::min(HundredthInchToTenthMm(std::abs(steps)), IsFine() ? 300 : 30);
        return steps < 0 ? -metric : metric;
    }

    void StoreCommonShift(int right, int top) const {
        OutputPart& output = Settings().model.output;
        if (IsFine()) {
            output.fineShiftX = static_cast<std::int16_t>(right);
            // Stored with the sign turned: 5 typed at the top becomes -5. ShowCommonShift turns it
            // back.
            output.fineShiftY = static_cast<std::int16_t>(-top);
        } else {
            // The coarse fields have 8 bits, enough for 30 either way but not for the 300 of the
            // fine shift.
            output.coarseShiftX = static_cast<std::int8_t>(right);
            output.coarseShiftY = static_cast<std::int8_t>(-top);
        }
    }

    std::wstring FormatSteps(int steps) const {
        const int step = CommonRange().step;
        if (step == kWholeUnits) return std::to_wstring(steps);
        // The divisor is the number of steps in a unit, so -12 tenths are written as -1.2 and 120
        // hundredths as 1.20.
        return FormatDecimal(step == kTenths ? IDS_FORMAT_TENTHS : IDS_FORMAT_HUNDREDTHS, steps, kWholeUnits / step);
    }

    void ShowCommonShift() const {
        const OutputPart& output = Settings().model.output;
        const bool inches = User().ShowsInches();
        const auto show = [&](int id, int stored) {
            // Stored values are metric. With the fine shift, 254 tenths of a millimetre become 100
            // hundredths and show as 1.00 inch.
            SetText(id, FormatSteps(inches ? SignedTenthsMmToHundredthsInch(stored) : stored));
        };
        show(IDC_SHIFT_RIGHT, IsFine() ? output.fineShiftX : output.coarseShiftX);
        show(IDC_SHIFT_TOP, -(IsFine() ? output.fineShiftY : output.coarseShiftY));

        // The hint takes its limits from CommonRange, as Accept does, so the two cannot disagree.
        const std::wstring range =
            FormatText(String(inches ? IDS_SHIFT_RANGE_INCHES : IDS_SHIFT_RANGE_MILLIMETERS).c_str(),
                       FormatSteps(CommonRange().min).c_str(), FormatSteps(CommonRange().max).c_str());
        for (const int id : {IDC_SHIFT_RIGHT_RANGE, IDC_SHIFT_TOP_RANGE}) SetText(id, range);
        if (IsLocked() || !output.flags.Has(OutputFlag::ShiftOrigin)) Enable({IDC_SHIFT_RIGHT, IDC_SHIFT_TOP}, false);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeImageShiftDialog(const DialogInit& init) {
    return MakeDialog<FinishingDetailsProc>(init);
}

std::unique_ptr<CmProc> MakeDrawingShiftDialog(const DialogInit& init) {
    return MakeDialog<FinishingDrawingShiftProc>(init);
}

}  // namespace vms
