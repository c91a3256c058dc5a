#include "psitems/controls/tenths_digit.h"

#include <cstdlib>

#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "resources/common/ids.h"

namespace vms {

std::optional<int> TenthsDigit::TypedNumber(HWND dialog) const {
    return ParseDecimalTenths(DlgItemText(dialog, controlId), User().GetUtility().localeText.GetSeparator());
}

void TenthsDigit::ShowNumber(HWND dialog, int number) const {
    const std::wstring format =
        Context().LoadResourceString(number < 0 ? IDS_FORMAT_NEGATIVE_TENTHS : IDS_FORMAT_TENTHS);
    const auto [whole, tenth] = std::div(std::abs(number), 10);
    const std::wstring text = User().GetUtility().localeText.LocalizeNumbers(FormatText(format.c_str(), whole, tenth));
    SetDlgItemTextW(dialog, controlId, text.c_str());
}

bool TenthsDigit::UpdateControl(HWND dialog, RefreshMode mode) {
    ShowControls(dialog, mode, spinId);
    const bool present = HasControls(dialog);
    if (present) {
        SetLimits(dialog, range);
        ShowNumber(dialog, Number());
    }
    EnableControls(dialog, spinId);
    return present;
}

bool TenthsDigit::ReadControl(HWND dialog, int) {
    const std::optional<int> typed = TypedNumber(dialog);
    return typed && range.Contains(*typed) && SetNumber(*typed);
}

bool TenthsDigit::HandleNotify(HWND dialog, const NMUPDOWN& step) {
    if (!HasControls(dialog)) return false;
    ShowNumber(dialog, range.Clamp(std::int64_t{TypedNumber(dialog).value_or(0)} + (step.iDelta > 0 ? 1 : -1)));
    return true;
}

}  // namespace vms
