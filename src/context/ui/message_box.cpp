/*
 * Loads texts and titles by id from the context and shows them with MessageBoxW; every path ends
 * in ShowMessageBoxText. A text with an argument is first checked against the conversions that
 * suit the argument's type, and only then formatted.
 */
#include "context/ui/message_box.h"

#include <strsafe.h>

#include <optional>
#include <string_view>

#include "context/driver_context.h"

namespace vms {
namespace {

// In characters, with the terminator.
constexpr size_t kTitleSize = 32;
constexpr size_t kTextSize = 1024;

// A translation that asks for other arguments than it gets would make the formatting read stray memory.
bool TakesAtMostOne(std::wstring_view format, std::wstring_view conversions) {
    int found = 0;
    for (size_t at = format.find(L'%'); at != format.npos; at = format.find(L'%', at + 1)) {
        // Skips width, precision and length. A star would take an argument of its own, and is
        // refused because it is in no conversion list.
        at = format.find_first_not_of(L"0123456789.-l", at + 1);
        if (at == format.npos) return false;
        // A doubled percent sign takes no argument: "%5d%%" passes with one, "%d %d" fails at the
        // second.
        if (format[at] != L'%' && (conversions.find(format[at]) == conversions.npos || ++found > 1)) return false;
    }
    return true;
}

template <typename Argument>
std::optional<std::wstring> Format(const std::wstring& format, std::wstring_view conversions, Argument argument) {
    wchar_t text[kTextSize];
    if (!TakesAtMostOne(format, conversions)) return std::nullopt;
    // Fails instead of cutting when the result exceeds 1023 characters.
    if (FAILED(StringCchPrintfW(text, kTextSize, format.c_str(), argument))) return std::nullopt;
    return text;
}

}  // namespace

int ShowMessageBoxText(DriverContext& context, HWND owner, const std::wstring& text, UINT titleId, UINT style) {
    const std::wstring title = context.LoadResourceString(titleId).substr(0, kTitleSize - 1);
    return MessageBoxW(owner, text.c_str(), title.c_str(), style);
}

int ShowMessageBox(DriverContext& context, HWND owner, UINT textId, UINT titleId, UINT style) {
    // Unlike a formatted text, a plain one that is too long is cut and still shown.
    return ShowMessageBoxText(context, owner, context.LoadResourceString(textId).substr(0, kTextSize - 1), titleId,
                              style);
}

int ShowMessageBoxFormatted(DriverContext& context, HWND owner, UINT textId,
                            const std::variant<std::wstring, int32_t>& argument, UINT titleId, UINT style) {
    const std::wstring format = context.LoadResourceString(textId);
    const auto* inserted = std::get_if<std::wstring>(&argument);
    // The conversion list must match the type passed: a number read by %s would be taken for a
    // pointer.
    const auto text =
        inserted ? Format(format, L"s", inserted->c_str()) : Format(format, L"diuxX", std::get<int32_t>(argument));
    return text ? ShowMessageBoxText(context, owner, *text, titleId, style) : IDCANCEL;
}

}  // namespace vms
