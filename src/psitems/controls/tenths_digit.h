// A number in tenths that is shown and typed with one decimal.
#pragma once

#include "items/rows.h"

namespace vms {

/// Unlike a PCSvPubDigit it refuses a number out of range, which is left for the dialog to complain about.
class TenthsDigit : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    /// Steps only the text. The value follows when the edit control reports the change.
    bool HandleNotify(HWND dialog, const NMUPDOWN& step) override;

private:
    std::optional<int> TypedNumber(HWND dialog) const;
    void ShowNumber(HWND dialog, int number) const;
};

}  // namespace vms
