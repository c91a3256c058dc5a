/*
 * Gives dialogs their shared helpers: typed numbers and texts, checks before OK, enabling by
 * permission or filter, and layouts that shrink when rows are missing. OK passes through Accept
 * first, and a refusal keeps the command from the base class. The row removers measure control
 * positions in screen coordinates and hand a band to RemoveBand, which moves, hides or shortens
 * whatever it meets.
 */
#include "dialogs/controls/sub_dialog.h"

#include <windowsx.h>

#include "base/numbers.h"
#include "base/text.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

constexpr int kAlwaysEnabled[] = {IDOK, IDCANCEL, IDC_HELP_BUTTON};

int TopOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds.top;
}

}  // namespace

bool SubDialogProc::OnInitDialog() {
    PDLSvProc::OnInitDialog();
    return true;
}

bool SubDialogProc::OnCommand(const Command& command) {
    // Accept runs for IDOK alone. When it returns false, the evaluation stops there, so the base
    // class never sees the command and the dialog stays open.
    return (command.id != IDOK || Accept()) && PDLSvProc::OnCommand(command);
}

bool SubDialogProc::Require(bool valid, int editId, MessageId message) {
    if (!valid) RejectEntry(editId, message);
    return valid;
}

PsOptionBlock& SubDialogProc::Options() {
    if (CoreData()) return CoreData()->options;
    // Made once and then reused, so that changes made without core data can at least be read back
    // while the dialog lives.
    if (!blankOptions_) blankOptions_ = std::make_unique<PsOptionBlock>();
    return *blankOptions_;
}

void SubDialogProc::SetText(int id, std::wstring_view text) const {
    SetDlgItemTextW(Dialog(), id, std::wstring(text).c_str());
}

void SubDialogProc::LimitText(int editId, size_t characters) const {
    SendDlgItemMessageW(Dialog(), editId, EM_LIMITTEXT, characters, 0);
}

void SubDialogProc::FocusAndSelectEdit(int editId) const {
    SetFocus(Control(editId));
    Edit_SetSel(Control(editId), 0, -1);
}

void SubDialogProc::Enable(ControlIds ids, bool enable) const {
    for (const int id : ids) EnableDlgItem(Dialog(), id, enable);
}

void SubDialogProc::Show(ControlIds ids, bool show) const {
    for (const int id : ids) ShowDlgItem(Dialog(), id, show);
}

void SubDialogProc::DisableAllSettings() const {
    DisableControlsExcept(Dialog(), kAlwaysEnabled);
}

std::optional<int> SubDialogProc::TypedThousandths(int editId) const {
    return ParseLocaleDecimalSigned(Text(editId), User().GetUtility().localeText.GetSeparator());
}

std::wstring SubDialogProc::FormatDecimal(UINT formatId, int number, int scale) const {
    return User().GetUtility().localeText.FormatDecimal(String(formatId), number, scale);
}

void SubDialogProc::CloseGap(int firstId, int nextId) const {
    if (!Control(firstId) || !Control(nextId)) return;
    const int gapTop = TopOf(Control(firstId));
    // With tops at 100 and 124, the band starts at 100 and is 24 high. If the second control is
    // not below the first, the height is not positive and RemoveBand does nothing.
    RemoveBand(gapTop, TopOf(Control(nextId)) - gapTop);
}

void SubDialogProc::CloseRow(int rowId, int rowAboveId) const {
    if (!Control(rowId) || !Control(rowAboveId)) return;
    const int rowTop = TopOf(Control(rowId));
    // The pitch of the rows stands in for the height, as no row follows: a row at 130 below one at
    // 106 gives a band from 130 to 154.
    RemoveBand(rowTop, rowTop - TopOf(Control(rowAboveId)));
}

void SubDialogProc::RemoveBand(int top, int height) const {
    if (height <= 0) return;
    // The moves below pass SWP_NOZORDER, because the walk follows the Z order and a reordered
    // child could be skipped or met twice.
    for (HWND child = GetWindow(Dialog(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT bounds{};
        GetWindowRect(child, &bounds);
        POINT corner{bounds.left, bounds.top};
        ScreenToClient(Dialog(), &corner);
        // For a band from 100 to 124, a child at 124 moves up by 24, one at 110 is hidden, and a
        // frame from 90 to 200 then ends at 176. A child that starts above the band and ends
        // inside it stays as it is.
        if (bounds.top >= top + height) {
            SetWindowPos(child, nullptr, corner.x, corner.y - height, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (bounds.top >= top) {
            ShowWindow(child, SW_HIDE);
            // Hiding alone would leave the control's keyboard mnemonic at work.
            EnableWindow(child, FALSE);
        } else if (bounds.bottom >= top + height) {
            // A frame around the band closes up with it.
            SetWindowPos(child, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top - height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    RECT frame{};
    GetWindowRect(Dialog(), &frame);
    SetWindowPos(Dialog(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top - height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool SubDialogProc::IsInFilter(FilterCode code) const {
    const ControlFilterList* filter = Context().GetDisableFilter();
    return filter && filter->Contains(ToRaw(code));
}

void SubDialogProc::DisableByFilterCode(FilterCode code) const {
    const ControlList& list = User().GetDisabledControls();
    const bool named = IsInFilter(code);
    // A dialog named by a filter in Allowed mode escapes the list altogether; in another mode,
    // being named applies the list inverted. The filter can be dereferenced here because `named`
    // is true only when there is one.
    if (list.ids.empty() || (named && Context().GetDisableFilter()->mode == FilterMode::Allowed)) return;
    DisableControls(Dialog(), named || list.invert, list.ids);
    // Comes last, since the list may have covered these buttons too, and the user must still be
    // able to leave.
    Enable(kAlwaysEnabled, true);
}

void SubDialogProc::DisableUnlessExempt(FilterCode code) const {
    if (!IsInFilter(code)) DisableControls(Dialog(), false, User().GetDisabledControls().ids);
}

}  // namespace vms
