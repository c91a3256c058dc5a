/*
 * Shows a metric margin in the user's unit and takes it back from the edit control, the arrows or
 * another program. Numbers pass through three scales: the stored value, whole millimetres, and the
 * shown number, which is millimetres or tenths of an inch. Typed and stepped numbers are held to
 * EntryRange and end in TakeShown, which converts them and leaves the value alone when the display
 * would not change. Requests from other programs bypass the shown scale and are checked against
 * MillimetreRange.
 */
#include "items/finishing/margin_item.h"

#include "base/lengths.h"
#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

constexpr int kMillimetreCharacters = 2;
constexpr int kInchCharacters = 3;
// Divided by 10 in ReadMeasureEdit this becomes 6553 tenths of an inch, which the arrows clamp to
// the upper limit and ReadControl rejects.
constexpr int kHundredthsOfNoNumber = 0xFFFF;

}  // namespace

std::optional<int> ReadMeasureEdit(UserData& user, HWND dialog, int id) {
    if (!user.ShowsInches()) {
        const auto number = ReadDlgItemInteger(dialog, id, false);
        // A negative integer becomes 0 here, while a text that is no integer stays distinct as
        // nothing.
        return number ? std::optional(Range{0, INT_MAX}.Clamp(*number)) : std::nullopt;
    }
    const std::wstring text = DlgItemText(dialog, id);
    const auto hundredths = ParseLocaleDecimalUnsigned(text, user.GetUtility().localeText.GetSeparator());
    // The second decimal is cut off, not rounded: 1.25 is 125 hundredths and reads as 12.
    return hundredths.value_or(kHundredthsOfNoNumber) / 10;
}

std::optional<Range> ReadSpinRange(HWND dialog, int spin) {
    const HWND control = DialogControl(dialog, spin);
    if (!control) return std::nullopt;
    Range range;
    SendMessageW(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&range.minimum),
                 reinterpret_cast<LPARAM>(&range.maximum));
    return range;
}

int MarginItem::ToShown(int millimetres) const {
    // The helper's factor also holds one step up, from millimetres to tenths of an inch: 254 mm
    // give 100 tenths, as 254 tenths of a millimetre give 100 hundredths.
    return User().ShowsInches() ? TenthMmToHundredthInch(millimetres) : millimetres;
}

Range MarginItem::ShownRange() const {
    return {ToShown(MillimetreRange().minimum), ToShown(MillimetreRange().maximum)};
}

Range MarginItem::EntryRange(HWND) const {
    return ShownRange();
}

std::wstring MarginItem::FormatShown(int number) const {
    if (!User().ShowsInches()) return std::to_wstring(number);
    const std::wstring format = Context().LoadResourceString(IDS_FORMAT_ONE_DECIMAL);
    return User().GetUtility().localeText.LocalizeNumbers(FormatText(format.c_str(), number / 10, number % 10));
}

std::wstring MarginItem::FormatRange() const {
    const auto [minimum, maximum] = ShownRange();
    // The two formats take different arguments: integers for millimetres, strings for inches,
    // where FormatShown has to put in the decimal.
    if (!User().ShowsInches()) {
        return FormatText(Context().LoadResourceString(IDS_FORMAT_RANGE_MILLIMETERS).c_str(), minimum, maximum);
    }
    return FormatText(Context().LoadResourceString(IDS_FORMAT_RANGE_INCHES).c_str(), FormatShown(minimum).c_str(),
                      FormatShown(maximum).c_str());
}

bool MarginItem::TakeShown(int number) {
    // Converting back what was only rounded for display would move the value.
    if (number == ToShown(Millimetres())) return false;
    // The limit in inches is rounded too, and may lie beyond the real one.
    return SetMillimetres(User().ShowsInches() ? MillimetreRange().Clamp(HundredthInchToTenthMm(number)) : number);
}

bool MarginItem::Init(const FullDevmode& devmode) {
    CmSvDigit::Init(devmode);
    maxDigits = User().ShowsInches() ? kInchCharacters : kMillimetreCharacters;
    return true;
}

bool MarginItem::MatchesSource(CmSvSource source) {
    // As for any number, but judging the text in the unit shown, not in the field's unit as CmSvDigit does.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): see above
    if (!CmSvNumeric::MatchesSource(source)) return false;
    const HWND dialog = Manager().CurrentDialog();
    if (dialog != Manager().ResetDialog() || !DialogControl(dialog, controlId)) return true;
    // A millimetre text that is no integer reads as nothing, equals no number and so counts as a
    // mismatch.
    return ReadMeasureEdit(User(), dialog, controlId) == ToShown(Millimetres());
}

bool MarginItem::UpdateControl(HWND dialog, RefreshMode mode) {
    if (!HasControls(dialog)) return false;
    ShowControls(dialog, mode, spinId);
    if (mode == RefreshMode::All) SetLimits(dialog, ShownRange());
    SetDlgItemTextW(dialog, controlId, FormatShown(ToShown(Millimetres())).c_str());
    SetDlgItemTextW(dialog, related[1], FormatRange().c_str());
    EnableControls(dialog, spinId);
    return true;
}

bool MarginItem::ReadControl(HWND dialog, int) {
    const std::optional<int> typed = ReadMeasureEdit(User(), dialog, controlId);
    // A number outside the range is rejected, not clamped, and true means that the entry changed
    // the value.
    return typed && EntryRange(dialog).Contains(*typed) && TakeShown(*typed);
}

bool MarginItem::HandleNotify(HWND dialog, const NMUPDOWN& step) {
    const Range limits = EntryRange(dialog);
    // Clamping before the step brings a number back into range first: with limits 0 to 30, a typed
    // 80 stepped down gives 29, not 30.
    const int typed = limits.Clamp(ReadMeasureEdit(User(), dialog, controlId).value_or(0));
    const int stepped = limits.Clamp(typed + (step.iDelta > 0 ? 1 : -1));
    TakeShown(stepped);
    // The text is written even when TakeShown changed nothing, so that a number typed out of range
    // is replaced.
    return SetDlgItemTextW(dialog, controlId, FormatShown(stepped).c_str()) != FALSE;
}

SdkResult MarginItem::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    WriteSdkNumber(buffer, Millimetres() * kSdkUnitsPerMm);
    return SdkResult::Done;
}

SdkResult MarginItem::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    // The division drops the remainder, so 1050 sets 10 mm, and leaves at most 42949672, which
    // fits the int of the later cast.
    const std::uint32_t millimetres = buffer.Read<std::uint32_t>() / kSdkUnitsPerMm;
    if (!MillimetreRange().Contains(millimetres)) return SdkResult::NotSupported;
    SetMillimetres(static_cast<int>(millimetres));
    return SdkResult::Done;
}

}  // namespace vms
