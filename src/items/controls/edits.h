#pragma once

#include "context/ui/dialog_controls.h"
#include "items/controls/control.h"
#include "items/framework/number_item.h"
#include "items/framework/string_item.h"

namespace vms {

/// The whole number in an edit control. Nothing when the control is missing or holds anything else.
std::optional<std::int64_t> ReadDlgItemInteger(HWND dialog, int id, bool allowSign);

struct DigitLook {
    int spin = 0;       ///< the up-down control
    int maxDigits = 0;  ///< characters that can be typed; 0 for any number
    bool isSigned = false;
};

/// An edit control with an up-down control. A text that is no number within the range changes nothing.
class CmSvDigit : public WithControl<CmSvNumeric> {
public:
    using Look = DigitLook;

    template <class Row>
    CmSvDigit(CmSvConflict& manager, const Row& row) : CmSvDigit(manager, row, row.look) {}

    /// In the dialog that is being reset, an edit that holds no valid number does not match, so that it is rewritten.
    bool MatchesSource(CmSvSource source) override;
    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    /// An arrow of the up-down control. True has the item stored and checked.
    virtual bool HandleNotify(HWND /*dialog*/, const NMUPDOWN& /*step*/) { return false; }

    const int spinId;
    int maxDigits;
    bool isSigned;

protected:
    template <class Row>
    CmSvDigit(CmSvConflict& manager, const Row& row, const DigitLook& look)
        : WithControl(manager, row), spinId(look.spin), maxDigits(look.maxDigits), isSigned(look.isSigned) {}

    bool HasControls(HWND dialog) const { return DialogControl(dialog, controlId) && DialogControl(dialog, spinId); }
    /// Gives the up-down control its range and the edit its length limit.
    void SetLimits(HWND dialog, Range shown) const;
};

/// A base only: what a slider stands for is up to each setting.
class CmSvTrackBar : public WithControl<CmSvNumeric> {
public:
    using WithControl::WithControl;

    bool UpdateControl(HWND, RefreshMode) override { return false; }
    virtual bool HandleHScroll(HWND /*dialog*/) { return false; }
    virtual bool HandleVScroll(HWND /*dialog*/) { return false; }

protected:
    /// Applies the states and gives the slider the item's range, steps of one and `position`. False without it.
    bool ShowPosition(HWND dialog, RefreshMode mode, int position) const;
    std::optional<int> ReadPosition(HWND dialog) const;
};

struct TextLook {
    bool readOnly = false;
};

class CmSvText : public WithControl<CmSvString> {
public:
    using Look = TextLook;

    template <class Row>
    CmSvText(CmSvConflict& manager, const Row& row) : WithControl(manager, row) {
        readOnly = row.look.readOnly;
    }

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
};

}  // namespace vms
