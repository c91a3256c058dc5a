// Text in fixed fields, conversion to and from ANSI, comparison and formatting.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

// A caller's text that may be null.
inline std::wstring_view TextOrEmpty(const wchar_t* text) {
    return text ? text : L"";
}
inline std::string_view TextOrEmpty(const char* text) {
    return text ? text : "";
}

// The text in a fixed field (an array or a span): up to its first NUL, or the whole field when there is none.
template <typename Field>
constexpr auto FieldText(const Field& field) {
    const std::basic_string_view text(std::data(field), std::size(field));
    return text.substr(0, text.find(typename decltype(text)::value_type{}));
}

// Stores a text in a fixed field, cut to fit with its NUL, and zeroes the rest. Answers whether all of it fitted.
bool CopyText(std::span<wchar_t> field, std::wstring_view text);
bool CopyText(std::span<char> field, std::string_view text);

// The UTF-16 text in stored bytes, which need be neither aligned nor terminated.
std::wstring TextFromBytes(ByteView bytes);

std::string WideToAnsi(std::wstring_view text, UINT codePage);
std::wstring AnsiToWide(std::string_view text, UINT codePage);

// With the system's ANSI code page. A null text is an empty one.
inline std::string WideToAnsiACP(std::wstring_view text) {
    return WideToAnsi(text, GetACP());
}
inline std::string WideToAnsiACP(const wchar_t* text) {
    return WideToAnsiACP(TextOrEmpty(text));
}
inline std::wstring AnsiToWideACP(std::string_view text) {
    return AnsiToWide(text, GetACP());
}
inline std::wstring AnsiToWideACP(const char* text) {
    return AnsiToWideACP(TextOrEmpty(text));
}

// Printers limit names in bytes of the ANSI code page, not in characters.
size_t AnsiByteLength(std::wstring_view text, UINT codePage = CP_ACP);
bool ContainsDbcsCharacters(std::wstring_view text, UINT codePage = CP_ACP);
// The text as the printer gets it: at most `limit` bytes, and never half of a double-byte character.
std::wstring TruncateToByteLength(std::wstring_view text, size_t limit, UINT codePage = CP_ACP);

// The text without the blanks before and after it; empty when it holds nothing else.
std::wstring_view TrimBlanks(std::wstring_view text);

// Compares as the registry and the file system do, whatever the user's locale.
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

// printf as resource strings write it: %s is a wide text, %hs an ANSI one.
std::wstring FormatText(const wchar_t* format, ...);

}  // namespace vms
