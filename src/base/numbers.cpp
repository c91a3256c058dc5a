#include "base/numbers.h"

#include <algorithm>

namespace vms {
namespace {

constexpr wchar_t kNoSeparator = L'\0';

// A well-formed number, taken apart.
struct Decimal {
    bool negative = false;
    std::wstring_view whole;
    std::wstring_view fraction;

    // Times ten to the power of `decimals`; nothing when the magnitude exceeds `limit`.
    std::optional<int64_t> Scaled(size_t decimals, int64_t limit) const {
        int64_t value = 0;
        for (size_t i = 0; i < whole.size() + decimals; ++i) {
            value = value * 10 + DigitAt(i);
            if (value > limit) return std::nullopt;
        }
        return negative ? -value : value;
    }

    int DigitAt(size_t position) const {
        if (position < whole.size()) return whole[position] - L'0';
        position -= whole.size();
        return position < fraction.size() ? fraction[position] - L'0' : 0;
    }
};

bool AllDigits(std::wstring_view text) {
    return std::ranges::all_of(text, IsAsciiDigit);
}

bool StartsWithSign(std::wstring_view text) {
    return text.starts_with(L'+') || text.starts_with(L'-');
}

std::optional<Decimal> Split(std::wstring_view text, wchar_t separator) {
    Decimal number{.negative = text.starts_with(L'-')};
    if (StartsWithSign(text)) text.remove_prefix(1);

    const size_t point = separator == kNoSeparator ? text.npos : text.find(separator);
    number.whole = text.substr(0, point);
    if (point != text.npos) number.fraction = text.substr(point + 1);

    const bool hasDigits = !number.whole.empty() || !number.fraction.empty();
    if (!hasDigits || !AllDigits(number.whole) || !AllDigits(number.fraction)) return std::nullopt;
    return number;
}

std::optional<int> Parse(std::wstring_view text, wchar_t separator, size_t decimals, int limit = INT32_MAX) {
    const std::optional<Decimal> number = Split(text, separator);
    return number ? std::optional<int>(number->Scaled(decimals, limit)) : std::nullopt;
}

}  // namespace

std::optional<int> ParseLocaleDecimalUnsigned(std::wstring_view text, wchar_t separator) {
    if (text.starts_with(L'-') || text.starts_with(separator)) return std::nullopt;
    return Parse(text, separator, 2, UINT16_MAX);
}

std::optional<int> ParseLocaleDecimalSigned(std::wstring_view text, wchar_t separator) {
    return Parse(text, separator, 3);
}

std::optional<int> ParseDecimalTenths(std::wstring_view text, wchar_t separator, int decimals) {
    const size_t blanks = std::min(text.find_first_not_of(L' '), text.size());
    text.remove_prefix(blanks);
    if (blanks > 0 && StartsWithSign(text)) return std::nullopt;
    return Parse(text, separator, decimals);
}

std::optional<int> ParseShiftValueText(std::wstring_view text, ShiftSyntax syntax) {
    constexpr int kLargestHundredths = 200;
    const std::optional<Decimal> number = Split(text, syntax == ShiftSyntax::Decimal ? L'.' : kNoSeparator);
    if (!number || (number->fraction.size() == 2 && !number->Scaled(2, kLargestHundredths))) return std::nullopt;
    return number->Scaled(1, INT32_MAX);
}

std::optional<int> ParseSignedDecimalWord(std::wstring_view text) {
    return Parse(text, kNoSeparator, 0, INT16_MAX);
}

std::optional<uint32_t> ParseDigitsOnly(std::wstring_view text) {
    if (!AllDigits(text)) return std::nullopt;
    return Decimal{.whole = text}.Scaled(0, UINT32_MAX);
}

std::wstring ReplaceDecimalSeparator(std::wstring_view text, wchar_t from, wchar_t to) {
    std::wstring result(text);
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == from && IsAsciiDigit(text[i - 1]) && IsAsciiDigit(text[i + 1])) result[i] = to;
    }
    return result;
}

}  // namespace vms
