// Numbers as users type them. Every parser answers nothing for a text that is no number or does not fit; digits
// beyond the precision asked for are dropped. A sign may only be the first character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vms {

// Hundredths, 0 to 65535. Takes '+' but not '-', and the separator not as the first character: "12,5" is 1250.
std::optional<int> ParseLocaleDecimalUnsigned(std::wstring_view text, wchar_t separator);

// Thousandths: "-12,5" is -12500.
std::optional<int> ParseLocaleDecimalSigned(std::wstring_view text, wchar_t separator);

// Scaled to `decimals` digits after the separator. Blanks may come before the digits.
std::optional<int> ParseDecimalTenths(std::wstring_view text, wchar_t separator, int decimals = 1);

// Tenths of a signed shift, whose separator is always '.'. Two decimals are taken only up to 2.00, the largest shift
// in inches.
enum class ShiftSyntax { Whole, Decimal };
std::optional<int> ParseShiftValueText(std::wstring_view text, ShiftSyntax syntax);

// A signed whole number of 16 bits.
std::optional<int> ParseSignedDecimalWord(std::wstring_view text);

// Digits and nothing else; an empty text is 0.
std::optional<uint32_t> ParseDigitsOnly(std::wstring_view text);

// Replaces the decimal separator wherever it stands between two digits.
std::wstring ReplaceDecimalSeparator(std::wstring_view text, wchar_t from, wchar_t to);

constexpr bool IsAsciiDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

}  // namespace vms
