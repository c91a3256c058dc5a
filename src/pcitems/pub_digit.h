#pragma once

#include <string>

#include "items/rows.h"

namespace vms {

/// How a number is written in one unit.
struct DigitUnit {
    int decimals = 0;  ///< 1: the value counts tenths of what is shown; up to 3
    int maxDigits = 0;
    /// String of the range label. Without decimals it takes the two limits; with them, the whole and the fraction part
    /// of each, behind a '-' character when the range goes below zero.
    unsigned rangeFormat = 0;
    /// In its place when the range does not go below zero.
    unsigned unsignedRangeFormat = 0;
    /// Strings that take the whole and the fraction part. 0: the common ones for tenths or hundredths.
    unsigned positiveFormat = 0;
    unsigned negativeFormat = 0;
};

struct PubDigitLook {
    int spin = 0;
    int rangeLabel = 0;
    bool isSigned = false;
    DigitUnit unit;

    /// Asked at every refresh. The value stays metric: what is shown is that divided by 2.54, with `inches.decimals`.
    bool (*showsInches)(const CmSv& item) = nullptr;
    DigitUnit inches;
    Range inchRange;
};

/// For `showsInches`: as the language DLL says.
bool ResourcesUseInches(const CmSv& item);

/// A number with a range label, which may be signed, have decimals or be shown in inches. Such a number is clamped when
/// typed out of range, whereas a plain one is refused. A text that is no number changes nothing.
class PCSvPubDigit : public CmSvDigit {
public:
    using Look = PubDigitLook;

    template <class Row>
    PCSvPubDigit(CmSvConflict& manager, const Row& row)
        : CmSvDigit(manager, row, {row.look.spin, row.look.unit.maxDigits, row.look.isSigned}), look(row.look) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    bool ReadControl(HWND dialog, int sender) override;
    /// Steps only the text. The value follows when the edit control reports the change.
    bool HandleNotify(HWND dialog, const NMUPDOWN& step) override;

    /// As of the last refresh, so that a text is read in the unit in which it was written.
    bool IsInInches() const { return inInches_; }

    /// A setting whose limits or formats vary changes them here before a refresh.
    PubDigitLook look;

protected:
    const DigitUnit& ShownUnit() const { return inInches_ ? look.inches : look.unit; }
    const Range& ShownRange() const { return inInches_ ? look.inchRange : range; }
    int ShownNumber() const;
    /// In the shown unit, not clamped.
    std::optional<std::int64_t> TypedNumber(HWND dialog) const;
    std::wstring FormatShown(int number) const;

private:
    bool IsPlainInteger() const { return !isSigned && ShownUnit().decimals == 0; }
    std::wstring FormatRange() const;

    bool inInches_ = false;
};

using PubDigitItem = RowOf<PCSvPubDigit>;

}  // namespace vms
