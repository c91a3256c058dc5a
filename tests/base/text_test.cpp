/*
 * Pins down the text and path helpers at their edges: code page conversion, fixed-size character
 * fields, byte limits, formatting, trimming and the test for a plain file name. The tests do not
 * depend on each other and compare against literals.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/path.h"

namespace vms {
namespace {

constexpr UINT kJapanese = 932;

TEST(Text, ConvertsBothWaysAndTakesNullAsEmpty) {
    EXPECT_EQ(WideToAnsi(L"Caf\u00e9", 1252), "Caf\xe9");
    EXPECT_EQ(AnsiToWide("\x82\xa0z", kJapanese), L"\u3042z");
    EXPECT_EQ(AnsiToWideACP(WideToAnsiACP(L"Tray 1")), L"Tray 1");
    EXPECT_EQ(WideToAnsiACP(static_cast<const wchar_t*>(nullptr)), "");
    EXPECT_EQ(AnsiToWideACP(static_cast<const char*>(nullptr)), L"");
}

TEST(Text, StaysWithinAFixedField) {
    struct {
        wchar_t field[4] = {L'a', L'b', L'c', L'd'};
        wchar_t next = L'x';
    } record;
    EXPECT_EQ(FieldText(record.field), L"abcd");

    // Four characters fit the field and one goes to the terminator, so "long" is cut to "lon" and
    // the answer is false.
    EXPECT_FALSE(CopyText(record.field, L"long"));
    EXPECT_EQ(FieldText(record.field), L"lon");
    EXPECT_TRUE(CopyText(record.field, L"z"));
    // The explicit length makes the view cover the zeros too; an "on" left over from the previous
    // copy would show here.
    EXPECT_EQ(std::wstring_view(record.field, 4), std::wstring_view(L"z\0\0\0", 4));
    EXPECT_EQ(record.next, L'x');

    // Five bytes hold two whole characters and half of a third; the odd byte is dropped and no
    // terminator is needed.
    const uint8_t oddAndUnterminated[] = {'h', 0, 'i', 0, '!'};
    EXPECT_EQ(TextFromBytes(oddAndUnterminated), L"hi");
}

TEST(Text, ByteLimitNeverSplitsACharacter) {
    const std::wstring mixed = L"a\u3042\u3044";
    EXPECT_EQ(AnsiByteLength(mixed, kJapanese), 5u);
    EXPECT_TRUE(ContainsDbcsCharacters(mixed, kJapanese));
    EXPECT_FALSE(ContainsDbcsCharacters(L"a\uff71", kJapanese));  // a half-width kana takes one byte

    // The text takes 1 + 2 + 2 bytes. A limit of 4 would split the last kana, so only 3 bytes are
    // kept.
    EXPECT_EQ(TruncateToByteLength(mixed, 5, kJapanese), mixed);
    EXPECT_EQ(TruncateToByteLength(mixed, 4, kJapanese), L"a\u3042");
    EXPECT_EQ(TruncateToByteLength(mixed, 2, kJapanese), L"a");
    EXPECT_EQ(TruncateToByteLength(mixed, 0, kJapanese), L"");
    // The emoji is two wchar_t units but one character of four UTF-8 bytes, so both halves must go
    // together.
    EXPECT_EQ(TruncateToByteLength(L"a\U0001F600", 4, CP_UTF8), L"a");
}

TEST(Text, FormatsAsResourceStringsExpect) {
    const std::wstring longName(2000, L'n');
    EXPECT_EQ(FormatText(L"%s: %02d %hs", longName.c_str(), 7, "mm"), longName + L": 07 mm");
    EXPECT_TRUE(EqualsIgnoringCase(L"\u00c4b", L"\u00e4B"));
    EXPECT_FALSE(EqualsIgnoringCase(L"ab", L"ac"));
}

TEST(Text, TrimsBlanksOnlyAtTheEnds) {
    EXPECT_EQ(TrimBlanks(L"  12 3 "), L"12 3");
    EXPECT_EQ(TrimBlanks(L"12"), L"12");
    EXPECT_EQ(TrimBlanks(L"   "), L"");
    EXPECT_EQ(TrimBlanks(L""), L"");
    EXPECT_EQ(TrimBlanks(L"\t1 "), L"\t1");  // only spaces are blanks
}

TEST(Path, OnlyAPlainNameStaysInItsFolder) {
    // A colon counts like a separator, since it can name a drive or a stream of a file.
    for (const wchar_t* name : {L"", L"..", L".. ", L"..\\a.dll", L"sub/a.dll", L"C:a.dll", L"a.dll:stream"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
    const std::wstring path = JoinPath(L"C:\\drivers\\", L"a..b.dll");
    EXPECT_TRUE(IsPlainFileName(FileNameOf(path)));
    EXPECT_EQ(JoinPath(FolderOf(path), L"c"), L"C:\\drivers\\c");
}

}  // namespace
}  // namespace vms
