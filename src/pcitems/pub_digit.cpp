/*
 * Shows a metric integer as text with decimals, a sign or inches, and turns typed text back into
 * that integer. UpdateControl fixes the unit for the dialog, and ReadControl and HandleNotify rely
 * on it until the next refresh. Text passes through TypedNumber on the way in and FormatShown on
 * the way out, both counting in the smallest step of the shown unit.
 */
#include "pcitems/pub_digit.h"

#include <cstdlib>

#include "base/lengths.h"
#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

constexpr int kThousandths = 1000;
/// What a text that cannot be read counts as in the item's own unit; in inches it counts as 0.
constexpr int kUnreadableNumber = -1;

// Ten to the power of the decimals, so 0 gives 1 and 2 gives 100. More than 3 decimals would make
// the divisor in TypedNumber zero.
int DivisorOf(const DigitUnit& unit) {
    int divisor = 1;
    for (int i = 0; i < unit.decimals; ++i) divisor *= 10;
    return divisor;
}

unsigned ValueFormatOf(const DigitUnit& unit, bool negative) {
    if (const unsigned own = negative ? unit.negativeFormat : unit.positiveFormat) return own;
    // Every count other than 1 gets the strings for hundredths, so a unit with three decimals
    // needs formats of its own.
    if (unit.decimals == 1) return negative ? IDS_FORMAT_NEGATIVE_TENTHS : IDS_FORMAT_TENTHS;
    return negative ? IDS_FORMAT_NEGATIVE_HUNDREDTHS : IDS_FORMAT_HUNDREDTHS;
}

int InchesToMetric(int inches) {
    // Converts the magnitude and puts the sign back, so that both directions round alike: 100
    // gives 254 and -100 gives -254.
    return inches < 0 ? -HundredthInchToTenthMm(-inches) : HundredthInchToTenthMm(inches);
}

const CmLocaleText& LocaleOf(const CmSv& item) {
    return item.User().GetUtility().localeText;
}

}  // namespace

bool ResourcesUseInches(const CmSv& item) {
    return item.User().ShowsInches();
}

int PCSvPubDigit::ShownNumber() const {
    return inInches_ ? SignedTenthsMmToHundredthsInch(Number()) : Number();
}

std::optional<std::int64_t> PCSvPubDigit::TypedNumber(HWND dialog) const {
    if (IsPlainInteger()) return ReadDlgItemInteger(dialog, controlId, false);
    const auto thousandths = ParseLocaleDecimalSigned(DlgItemText(dialog, controlId), LocaleOf(*this).GetSeparator());
    if (!thousandths) return std::nullopt;
    // With one decimal, 12.78 is read as 12780 and divided by 1000 / 10 = 100, which gives 127.
    // Further digits are cut off, not rounded.
    return *thousandths / (kThousandths / DivisorOf(ShownUnit()));
}

std::wstring PCSvPubDigit::FormatShown(int number) const {
    const DigitUnit& unit = ShownUnit();
    if (unit.decimals == 0) return std::to_wstring(number);
    // The sign comes from the format string, because the whole part cannot carry it: -5 tenths
    // splits into 0 and 5.
    const auto [whole, fraction] = std::div(std::abs(number), DivisorOf(unit));
    const std::wstring format = Context().LoadResourceString(ValueFormatOf(unit, number < 0));
    return LocaleOf(*this).LocalizeNumbers(FormatText(format.c_str(), whole, fraction));
}

std::wstring PCSvPubDigit::FormatRange() const {
    const DigitUnit& unit = ShownUnit();
    const auto [minimum, maximum] = ShownRange();
    const bool belowZero = isSigned && minimum < 0;
    const std::wstring format = Context().LoadResourceString(
        !belowZero && unit.unsignedRangeFormat ? unit.unsignedRangeFormat : unit.rangeFormat);
    if (unit.decimals == 0) return FormatText(format.c_str(), minimum, maximum);

    const std::div_t low = std::div(std::abs(minimum), DivisorOf(unit));
    const std::div_t high = std::div(std::abs(maximum), DivisorOf(unit));
    return LocaleOf(*this).LocalizeNumbers(
        belowZero ? FormatText(format.c_str(), L'-', low.quot, low.rem, high.quot, high.rem)
                  : FormatText(format.c_str(), low.quot, low.rem, high.quot, high.rem));
}

bool PCSvPubDigit::UpdateControl(HWND dialog, RefreshMode mode) {
    // Has to come first, as the limits, the number and the formats below all depend on the unit.
    inInches_ = look.showsInches && look.showsInches(*this);
    maxDigits = ShownUnit().maxDigits;
    ShowControls(dialog, mode, spinId);
    const bool present = HasControls(dialog);
    if (present) {
        // In every mode, since the unit may have changed.
        SetLimits(dialog, ShownRange());
        SetDlgItemTextW(dialog, controlId, FormatShown(ShownNumber()).c_str());
        if (look.rangeLabel != 0) SetDlgItemTextW(dialog, look.rangeLabel, FormatRange().c_str());
    }
    EnableControls(dialog, spinId);
    return present;
}

bool PCSvPubDigit::ReadControl(HWND dialog, int sender) {
    if (IsPlainInteger()) return CmSvDigit::ReadControl(dialog, sender);
    if (!HasControls(dialog)) return false;
    // Unreadable text is clamped like a number: with limits of 0 to 100 it becomes 0. A value of
    // 100 tenths of a millimetre shows as 0.39 inch, and reading that back would give 99, hence
    // the comparison below.
    const int shown = ShownRange().Clamp(TypedNumber(dialog).value_or(inInches_ ? 0 : kUnreadableNumber));
    // Converting back what was only rounded for display would move the value.
    if (shown == ShownNumber()) return false;
    // Clamped again in metric, since a limit rounded to inches can convert to a value just outside
    // the range.
    return SetNumber(inInches_ ? range.Clamp(InchesToMetric(shown)) : shown);
}

bool PCSvPubDigit::HandleNotify(HWND dialog, const NMUPDOWN& step) {
    if (!HasControls(dialog)) return false;
    // Steps from the text as typed, by one unit of its last decimal whatever the size of iDelta:
    // 12.7 becomes 12.8. Unreadable text counts as 0.
    const int stepped = ShownRange().Clamp(TypedNumber(dialog).value_or(0) + (step.iDelta > 0 ? 1 : -1));
    SetDlgItemTextW(dialog, controlId, FormatShown(stepped).c_str());
    return true;
}

}  // namespace vms
