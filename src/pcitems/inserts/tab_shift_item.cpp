/*
 * Edits a length through an edit control with a spin button, in millimetres or inches, while the
 * stored number stays in tenths of a millimetre. UpdateControl picks the unit and writes the text;
 * typed text comes back through ReadControl and spin steps through HandleNotify, and both store by
 * way of Take. The number last shown is kept, so that text the item wrote itself is not taken for
 * new input.
 */
#include "pcitems/inserts/tab_shift_item.h"

#include "base/lengths.h"
#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "resources/inserts/ids.h"

namespace vms {
namespace {

constexpr int kThousandths = 1000;

constexpr int StepsPerUnit(bool inInches) {
    return inInches ? 100 : 10;
}

}  // namespace

Range TabShiftItem::ShownRange() const {
    return inInches_ ? Range{TenthMmToHundredthInch(range.minimum), TenthMmToHundredthInch(range.maximum)} : range;
}

int TabShiftItem::TypedNumber(HWND dialog) const {
    const wchar_t separator = User().GetUtility().localeText.GetSeparator();
    const std::optional<int> typed = ParseLocaleDecimalSigned(DlgItemText(dialog, controlId), separator);
    // Parsed text counts in thousandths, so "2.54" gives 2540: that makes 25 tenths of a
    // millimetre or 254 hundredths of an inch. Further digits are cut off, not rounded.
    return typed ? *typed / (kThousandths / StepsPerUnit(inInches_)) : -1;
}

void TabShiftItem::Show(HWND dialog, int number) {
    // First, since the edit control reports the new text at once.
    shown_ = number;
    const std::wstring format =
        Context().LoadResourceString(inInches_ ? IDS_TAB_SHIFT_INCHES : IDS_TAB_SHIFT_MILLIMETERS);
    const std::wstring text =
        FormatText(format.c_str(), number / StepsPerUnit(inInches_), number % StepsPerUnit(inInches_));
    SetDlgItemTextW(dialog, controlId, User().GetUtility().localeText.LocalizeNumbers(text).c_str());
}

void TabShiftItem::Take(int number) {
    shown_ = number;
    SetNumber(inInches_ ? HundredthInchToTenthMm(number) : number);
}

bool TabShiftItem::UpdateControl(HWND dialog, RefreshMode mode) {
    if (!HasControls(dialog)) return false;
    // Must be settled first, since ShownRange and Show below work in this unit.
    inInches_ = Settings().model.source.*unit_ != ShiftUnit::Millimetres;
    ShowControls(dialog, mode, spinId);
    if (mode == RefreshMode::All) SetLimits(dialog, range);
    Show(dialog, ShownRange().Clamp(inInches_ ? TenthMmToHundredthInch(Number()) : Number()));
    const std::wstring unit =
        Context().LoadResourceString(inInches_ ? IDS_TAB_SHIFT_RANGE_INCHES : IDS_TAB_SHIFT_RANGE_MILLIMETERS);
    SetDlgItemTextW(dialog, unitLabel_, User().GetUtility().localeText.LocalizeNumbers(unit).c_str());
    EnableControls(dialog, spinId);
    return true;
}

bool TabShiftItem::ReadControl(HWND dialog, int) {
    if (!HasControls(dialog)) return false;
    const int typed = inInches_ ? TypedNumber(dialog) : range.Clamp(TypedNumber(dialog));
    if (typed == shown_ || !ShownRange().Contains(typed)) return false;
    Take(typed);
    return true;
}

bool TabShiftItem::HandleNotify(HWND dialog, const NMUPDOWN& step) {
    if (!HasControls(dialog)) return false;
    // One notification moves one step of the shown unit, whatever the size of iDelta, and starts
    // from the text rather than from the stored number.
    Take(ShownRange().Clamp(TypedNumber(dialog) + (step.iDelta > 0 ? 1 : -1)));
    Show(dialog, shown_);
    return true;
}

}  // namespace vms
