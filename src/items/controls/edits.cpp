/*
 * Carries numbers and text between items and edit, up-down and slider controls. Typed text is
 * parsed and checked against the item's range before it is stored, so an incomplete entry leaves
 * the old value in place. Writing goes the other way: show, set limits and value, then enable.
 */
#include "items/controls/edits.h"

#include <string>

#include "base/text.h"
#include "context/ui/dialog_controls.h"
#include "items/item_manager.h"

namespace vms {

std::optional<std::int64_t> ReadDlgItemInteger(HWND dialog, int id, bool allowSign) {
    const std::wstring typed = DlgItemText(dialog, id);
    std::wstring_view digits = TrimBlanks(typed);

    // Blanks around the number are dropped, so ` -42 ` gives -42 if a sign is allowed. A lone `-`
    // ends up empty and gives nothing, as does `+5`, whose sign is no digit.
    const bool negative = allowSign && digits.starts_with(L'-');
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int64_t number = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        number = number * 10 + (digit - L'0');
        // Stopping here after each digit keeps the next multiplication far within 64 bits, however
        // long the text is.
        if (number > UINT32_MAX) return std::nullopt;
    }
    return negative ? -number : number;
}

bool CmSvDigit::MatchesSource(CmSvSource source) {
    if (!CmSvNumeric::MatchesSource(source)) return false;
    const HWND dialog = Manager().CurrentDialog();
    // The text is examined only in the dialog being reset; elsewhere, or without the control, the
    // stored number alone decides.
    if (dialog != Manager().ResetDialog() || !DialogControl(dialog, controlId)) return true;
    const auto typed = ReadDlgItemInteger(dialog, controlId, isSigned);
    return typed && range.Contains(*typed);
}

void CmSvDigit::SetLimits(HWND dialog, Range shown) const {
    // UDM_SETRANGE32 takes the minimum first, then the maximum.
    SendMessageW(DialogControl(dialog, spinId), UDM_SETRANGE32, shown.minimum, shown.maximum);
    SendMessageW(DialogControl(dialog, controlId), EM_LIMITTEXT, maxDigits, 0);
}

bool CmSvDigit::UpdateControl(HWND dialog, RefreshMode mode) {
    if (!HasControls(dialog)) return false;
    ShowControls(dialog, mode, spinId);
    if (mode == RefreshMode::All) SetLimits(dialog, range);
    // The sign flag must agree with the one used for reading; without it a negative number would
    // appear as a large unsigned one.
    SetDlgItemInt(dialog, controlId, Number(), isSigned);
    EnableControls(dialog, spinId);
    return true;
}

bool CmSvDigit::ReadControl(HWND dialog, int) {
    const auto typed = ReadDlgItemInteger(dialog, controlId, isSigned);
    // The range is checked on the 64-bit number before the cast; 4294967295 would otherwise turn
    // into -1 and might pass.
    return typed && range.Contains(*typed) && SetNumber(static_cast<int>(*typed));
}

bool CmSvTrackBar::ShowPosition(HWND dialog, RefreshMode mode, int position) const {
    const HWND slider = DialogControl(dialog, controlId);
    if (!slider) return false;
    ShowControls(dialog, mode);
    // The range comes before the position because a slider confines its position to the range it
    // has at that moment. Only the second range message asks for a redraw.
    SendMessageW(slider, TBM_SETRANGEMIN, FALSE, range.minimum);
    SendMessageW(slider, TBM_SETRANGEMAX, TRUE, range.maximum);
    SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    EnableControls(dialog);
    return true;
}

std::optional<int> CmSvTrackBar::ReadPosition(HWND dialog) const {
    const HWND slider = DialogControl(dialog, controlId);
    if (!slider) return std::nullopt;
    return static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0));
}

bool CmSvText::UpdateControl(HWND dialog, RefreshMode mode) {
    const HWND edit = DialogControl(dialog, controlId);
    if (!edit) return false;
    ShowControls(dialog, mode);
    if (visible) {
        // Setting the same text again would throw the caret to the start while the user types.
        if (DlgItemText(dialog, controlId) != Text()) SetWindowTextW(edit, std::wstring(Text()).c_str());
        SendMessageW(edit, EM_SETREADONLY, readOnly, 0);
    }
    EnableControls(dialog);
    return true;
}

bool CmSvText::ReadControl(HWND dialog, int) {
    // Text is stored as typed, with no trimming or check here.
    return DialogControl(dialog, controlId) && SetText(DlgItemText(dialog, controlId));
}

}  // namespace vms
