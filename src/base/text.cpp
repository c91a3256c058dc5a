/*
 * Moves text between fixed fields, stored bytes, UTF-16 and ANSI code pages. The size-limited
 * helpers rest on WideToAnsi: they convert the text and then count or inspect the bytes, so their
 * answers match what a conversion really yields. Results are new strings, except in TrimBlanks,
 * whose view points into the caller's text and must not outlive it.
 */
#include "base/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vms {
namespace {

template <typename Char>
bool CopyToField(std::span<Char> field, std::basic_string_view<Char> text) {
    if (field.empty()) return false;
    // One place is kept for the NUL: a field of 8 takes 7 characters of a text of 10, and the
    // answer is false.
    const size_t length = std::min(text.size(), field.size() - 1);
    // `move` allows the text to lie in the field itself.
    std::char_traits<Char>::move(field.data(), text.data(), length);
    std::ranges::fill(field.subspan(length), Char{});
    return length == text.size();
}

}  // namespace

bool CopyText(std::span<wchar_t> field, std::wstring_view text) {
    return CopyToField(field, text);
}

bool CopyText(std::span<char> field, std::string_view text) {
    return CopyToField(field, text);
}

std::wstring TextFromBytes(ByteView bytes) {
    // An odd last byte is dropped: 7 bytes give 3 characters.
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    text.resize(FieldText(text).size());
    return text;
}

std::string WideToAnsi(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // Measures first. The length is explicit, so no NUL is counted, and a failed conversion gives
    // an empty string.
    const int size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(size, '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::wstring AnsiToWide(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');  // No code page has more characters than bytes.
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), length));
    return wide;
}

size_t AnsiByteLength(std::wstring_view text, UINT codePage) {
    return WideToAnsi(text, codePage).size();
}

bool ContainsDbcsCharacters(std::wstring_view text, UINT codePage) {
    return std::ranges::any_of(WideToAnsi(text, codePage),
                               [&](char byte) { return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)); });
}

std::wstring TruncateToByteLength(std::wstring_view text, size_t limit, UINT codePage) {
    // Every character takes at least a byte. Cutting the wide text also keeps UTF-8 sequences whole.
    size_t length = std::min(text.size(), limit);
    // Relies on the loop testing `length > 0` first, as it looks at the character before the cut.
    const auto splitsPair = [&] { return length < text.size() && IS_SURROGATE_PAIR(text[length - 1], text[length]); };
    while (length > 0 && (splitsPair() || AnsiByteLength(text.substr(0, length), codePage) > limit)) --length;
    // Converting there and back shows characters the code page lacks as their replacements. With a
    // limit of 5, three double-byte characters are cut to two, 4 bytes.
    return AnsiToWide(WideToAnsi(text.substr(0, length), codePage), codePage);
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    const int length = static_cast<int>(a.size());
    return a.empty() || CompareStringOrdinal(a.data(), length, b.data(), length, TRUE) == CSTR_EQUAL;
}

std::wstring FormatText(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = _vscwprintf(format, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::wstring text(length, L'\0');
    // Measuring used up the arguments, so they are started again. The count leaves out the NUL,
    // which the string has of its own.
    va_start(arguments, format);
    _vsnwprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace vms
