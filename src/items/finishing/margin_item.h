#pragma once

#include <optional>
#include <string>

#include "items/rows.h"

namespace vms {

/// The number in an edit control: whole millimetres, or tenths of an inch where the user data shows inches. There a
/// text that is no number, an empty one too, counts as larger than any limit, so the arrows step from the top.
/// Nothing for a millimetre text that is no integer.
std::optional<int> ReadMeasureEdit(UserData& user, HWND dialog, int id);

/// The limits that an up-down control has now; nothing when the dialog lacks it.
std::optional<Range> ReadSpinRange(HWND dialog, int spin);

/// A margin of whole millimetres that is shown in millimetres or in inches with one decimal, with its limits in the
/// second related control. The value and `range` are metric whatever is shown; other programs count hundredths of a
/// millimetre.
class MarginItem : public CmSvDigit {
public:
    /// `unitsPerMm` is what the value counts: 1, or 10 for tenths of a millimetre.
    MarginItem(CmSvConflict& manager, const DigitItem& row, int unitsPerMm = 1)
        : CmSvDigit(manager, row), unitsPerMm_(unitsPerMm) {}

    int Millimetres() const { return Number() / unitsPerMm_; }
    /// True when that changed the value. Does not check the range.
    bool SetMillimetres(int millimetres) { return SetNumber(millimetres * unitsPerMm_); }
    Range MillimetreRange() const { return {range.minimum / unitsPerMm_, range.maximum / unitsPerMm_}; }

    bool Init(const FullDevmode& devmode) override;
    bool MatchesSource(CmSvSource source) override;
    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    bool HandleNotify(HWND dialog, const NMUPDOWN& step) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;

protected:
    static constexpr int kSdkUnitsPerMm = 100;

    // A shown number is in millimetres or in tenths of an inch.
    int ToShown(int millimetres) const;
    Range ShownRange() const;
    /// The shown numbers that the user may enter.
    virtual Range EntryRange(HWND dialog) const;
    std::wstring FormatShown(int number) const;
    /// True when that changed the value. The number that is already shown for it never does.
    bool TakeShown(int number);

private:
    std::wstring FormatRange() const;

    int unitsPerMm_;
};

}  // namespace vms
