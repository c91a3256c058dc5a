#include "dialogs/finishing/typed_lengths.h"

#include "base/lengths.h"
#include "base/numbers.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "items/controls/edits.h"

namespace vms {

std::optional<std::int64_t> ReadMarginMm(UserData& user, HWND dialog, int editId, MarginRounding rounding) {
    if (!user.ShowsInches()) return ReadDlgItemInteger(dialog, editId, false);
    const wchar_t separator = user.GetUtility().localeText.GetSeparator();
    const auto tenths = InSteps(ParseLocaleDecimalSigned(DlgItemText(dialog, editId), separator), kTenths);
    if (!tenths) return std::nullopt;
    return rounding == MarginRounding::Nearest ? HundredthInchToTenthMm(*tenths) : std::int64_t{*tenths} * 254 / 100;
}

bool IsMarginAllowed(std::optional<std::int64_t> millimetres, const DeviceDescription& description) {
    return millimetres && *millimetres >= 0 && *millimetres <= description.features.maxBindMarginMm;
}

bool IsGutterValid(UserData& user, HWND dialog, int editId) {
    const DeviceDescription* description = user.Context().GetDeviceDescription();
    return !description || IsMarginAllowed(ReadMarginMm(user, dialog, editId, MarginRounding::Down), *description);
}

std::optional<std::int16_t> TrimWidthOf(std::optional<int> thousandths, bool millimetres, const TrimRanges& ranges) {
    const TypedRange range = millimetres
                                 ? TypedRange{kHundredths, ranges.tenthsMm.min * 10, ranges.tenthsMm.max * 10}
                                 : TypedRange{kHundredths, ranges.hundredthsInch.min, ranges.hundredthsInch.max};
    if (!thousandths || !range.Holds(thousandths)) return std::nullopt;
    const int hundredths = *thousandths / kHundredths;
    if (millimetres) return static_cast<std::int16_t>(hundredths / 10);
    return static_cast<std::int16_t>(hundredths < 0 ? -HundredthInchToTenthMm(-hundredths)
                                                    : HundredthInchToTenthMm(hundredths));
}

bool IsTabShiftValid(std::optional<int> thousandths, bool inches) {
    constexpr TypedRange kInches{kHundredths, 0, 100};
    constexpr TypedRange kMillimetres{kHundredths, 0, 2549};  // the hundredths of 25.4 are dropped later
    return (inches ? kInches : kMillimetres).Holds(thousandths);
}

}  // namespace vms
