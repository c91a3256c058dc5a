#pragma once

#include "items/rows.h"

namespace vms {

/// How far the image is moved onto a tab, in tenths of a millimetre, shown in the unit that the DEVMODE names. Typed
/// millimetres are clamped to the range, whereas inches beyond it are refused.
class TabShiftItem : public CmSvDigit {
public:
    static constexpr Range kRange{0, 254};

    TabShiftItem(CmSvConflict& manager, const DigitItem& row, ShiftUnit SourcePart::* unit, int unitLabel)
        : CmSvDigit(manager, row), unit_(unit), unitLabel_(unitLabel) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    bool HandleNotify(HWND dialog, const NMUPDOWN& step) override;

private:
    // In the shown unit: tenths of a millimetre or hundredths of an inch.
    Range ShownRange() const;
    /// -1 for a text that is no number.
    int TypedNumber(HWND dialog) const;
    void Show(HWND dialog, int number);
    void Take(int number);

    ShiftUnit SourcePart::* unit_;
    int unitLabel_;
    bool inInches_ = false;  ///< as of the last refresh, so that a text is read in the unit in which it was written
    int shown_ = 0;
};

}  // namespace vms
