// The checks of lengths that the user has typed. Numbers arrive in thousandths of the unit shown, or as nothing for a
// text that is no number.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/windows.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms {

class UserData;

// Steps, in thousandths.
inline constexpr int kWholeUnits = 1000;
inline constexpr int kTenths = 100;
inline constexpr int kHundredths = 10;
inline constexpr int kThousandths = 1;

/// Digits finer than the step are dropped.
constexpr std::optional<int> InSteps(std::optional<int> thousandths, int step) {
    return thousandths ? std::optional(*thousandths / step) : std::nullopt;
}

/// Its ends count steps, and belong to it.
struct TypedRange {
    int step;
    int min;
    int max;

    constexpr bool HoldsSteps(int steps) const { return steps >= min && steps <= max; }
    constexpr bool Holds(std::optional<int> thousandths) const {
        return thousandths && HoldsSteps(*thousandths / step);
    }
};

enum class MarginRounding { Down, Nearest };

/// The whole millimetres of a margin edit. Inches count in tenths.
std::optional<std::int64_t> ReadMarginMm(UserData& user, HWND dialog, int editId, MarginRounding rounding);
bool IsMarginAllowed(std::optional<std::int64_t> millimetres, const DeviceDescription& description);
/// Any text will do for a printer without a description.
bool IsGutterValid(UserData& user, HWND dialog, int editId);

/// In tenths of a millimetre; nothing outside the range.
std::optional<std::int16_t> TrimWidthOf(std::optional<int> thousandths, bool millimetres, const TrimRanges& ranges);

/// A tab's image moves by up to an inch.
bool IsTabShiftValid(std::optional<int> thousandths, bool inches);

}  // namespace vms
