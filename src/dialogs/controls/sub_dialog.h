#pragma once

#include <optional>
#include <string>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/setting_proc.h"
#include "vocabulary/core_data.h"
#include "vocabulary/filter_code.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"

namespace vms {

/// A modal dialog that reads and fills some controls itself, beside those of its items.
class SubDialogProc : public PDLSvProc {
public:
    using PDLSvProc::PDLSvProc;

protected:
    bool OnInitDialog() override;
    /// OK reaches the items and closes the dialog only when Accept agrees.
    bool OnCommand(const Command& command) override;

    /// Checks what was typed and, when all is well, stores it. A refusal has told the user why.
    virtual bool Accept() { return true; }
    /// RejectEntry unless `valid`, which is also the answer.
    bool Require(bool valid, int editId, MessageId message);

    ModelNumber Model() const { return Context().GetModelNumber(); }
    /// A blank block, whose changes are lost, for a printer without core data.
    PsOptionBlock& Options();
    /// The user may choose profiles at most.
    bool IsLocked() const { return User().GetPermission() != Permission::SelectAndEdit; }
    /// The same, except in the dialogs that are opened from the printer's own sheet.
    bool IsLockedForDocuments() const { return Context().GetPageSet() != PageSet::Device && IsLocked(); }

    std::wstring String(UINT id) const { return Context().LoadResourceString(id); }
    std::wstring Text(int id) const { return DlgItemText(Dialog(), id); }
    void SetText(int id, std::wstring_view text) const;
    void LimitText(int editId, size_t characters) const;
    void FocusAndSelectEdit(int editId) const;
    bool IsChecked(int id) const { return IsDlgButtonChecked(Dialog(), id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) const { CheckDlgButton(Dialog(), id, checked); }
    void Enable(ControlIds ids, bool enable) const;
    void Show(ControlIds ids, bool show) const;
    /// Leaves OK, Cancel and Help.
    void DisableAllSettings() const;

    /// The number in an edit, with the user's decimal separator.
    std::optional<int> TypedThousandths(int editId) const;
    /// Through a format that takes the whole part and the fraction, `scale` of which make one.
    std::wstring FormatDecimal(UINT formatId, int number, int scale) const;

    /// Takes out the rows of controls from the top of `firstId` to the top of `nextId`, and shortens the dialog and
    /// the frames around the rows.
    void CloseGap(int firstId, int nextId) const;
    /// The same for the row of `rowId`, as high as the distance from the row above it; for the last row in a frame.
    void CloseRow(int rowId, int rowAboveId) const;

    /// ApplyDisabledControls for a dialog that a filter can allow or bar as a whole.
    void DisableByFilterCode(FilterCode code) const;
    /// The same for one that the code only exempts.
    void DisableUnlessExempt(FilterCode code) const;

private:
    bool IsInFilter(FilterCode code) const;
    /// In screen coordinates.
    void RemoveBand(int top, int height) const;

    std::unique_ptr<PsOptionBlock> blankOptions_;
};

}  // namespace vms
