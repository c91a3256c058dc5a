#include "context/utility/locale_text.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

std::wstring SeparatorOf(LCID locale, LCTYPE options) {
    wchar_t text[10] = {};
    GetLocaleInfoW(locale, LOCALE_SDECIMAL | options, text, std::size(text));
    return text;
}

}  // namespace

void CmLocaleText::SetSource(SeparatorSource source, std::wstring_view custom) {
    source_ = source;
    custom_ = custom;
}

std::wstring CmLocaleText::GetText() const {
    switch (source_) {
        case SeparatorSource::Driver: return context_.LoadResourceString(IDS_DECIMAL_SEPARATOR);
        case SeparatorSource::SystemDefault: return SeparatorOf(LOCALE_SYSTEM_DEFAULT, LOCALE_NOUSEROVERRIDE);
        case SeparatorSource::UserDefault: return SeparatorOf(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE);
        case SeparatorSource::UserOverride: return SeparatorOf(LOCALE_USER_DEFAULT, 0);
        case SeparatorSource::Custom: return custom_;
    }
    return {};
}

wchar_t CmLocaleText::GetSeparator() const {
    const std::wstring text = GetText();
    return text.empty() ? GetDriverSeparator() : text.front();
}

std::wstring CmLocaleText::LocalizeNumbers(std::wstring_view text) const {
    if (source_ == SeparatorSource::Driver) return std::wstring(text);
    return ReplaceDecimalSeparator(text, GetDriverSeparator(), GetSeparator());
}

std::wstring CmLocaleText::LocalizeAll(std::wstring_view text) const {
    std::wstring result(text);
    std::ranges::replace(result, GetDriverSeparator(), GetSeparator());
    return result;
}

std::wstring CmLocaleText::FormatDecimal(std::wstring_view format, int number, int scale) const {
    const auto [whole, fraction] = std::div(std::abs(number), scale);
    const std::wstring text = FormatText(std::wstring(format).c_str(), whole, fraction);
    return (number < 0 ? L"-" : L"") + LocalizeNumbers(text);
}

wchar_t CmLocaleText::GetDriverSeparator() const {
    const std::wstring text = context_.LoadResourceString(IDS_DECIMAL_SEPARATOR);
    return text.empty() ? L'.' : text.front();
}

}  // namespace vms
