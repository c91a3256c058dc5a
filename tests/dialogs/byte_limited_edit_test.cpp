#include "dialogs/controls/byte_limited_edit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tools/desktop/window.h"

namespace vms {
namespace {

constexpr UINT kShiftJis = 932;

class LimitedEdit : public testing::Test {
protected:
    void Type(std::wstring_view text) const {
        for (const wchar_t character : text) {
            SendMessageW(edit.Get(), WM_KEYDOWN, VK_PACKET, 0);
            SendMessageW(edit.Get(), WM_CHAR, character, 0);
        }
    }

    void Paste(const std::wstring& text) const {
        const size_t size = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(block), text.c_str(), size);
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(edit.Get()));
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
        SendMessageW(edit.Get(), WM_PASTE, 0, 0);
    }

    void Select(int start, int end) const { SendMessageW(edit.Get(), EM_SETSEL, start, end); }
    std::wstring Text() const { return desktop::Window(edit.Get()).Text(); }

    UniqueWindow edit{
        CreateWindowW(L"EDIT", L"", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr)};
    ByteLimitedEdit limit{kShiftJis};
};

TEST_F(LimitedEdit, TypingStopsAtTheLastWholeCharacter) {
    ASSERT_TRUE(limit.Install(edit.Get(), 5));
    Type(L"あいうxy");
    EXPECT_EQ(Text(), L"あいx");
    Select(0, 1);
    Type(L"abc");
    EXPECT_EQ(Text(), L"abいx");
    Type(L"\b");
    EXPECT_EQ(Text(), L"aいx");
}

TEST_F(LimitedEdit, APasteIsCutAndLeavesTheCaretBehindIt) {
    limit.Install(edit.Get(), 8);
    Paste(L"ab");
    Select(1, 1);
    Paste(L"cあいう");
    Type(L"!");
    EXPECT_EQ(Text(), L"acあい!b");
    Paste(L"more");
    EXPECT_EQ(Text(), L"acあい!b");
}

TEST_F(LimitedEdit, TheSingleByteFormRefusesOtherCharacters) {
    limit.Install(edit.Get(), 15, ByteLimitedEdit::Characters::SingleByte);
    Type(L"aあb");
    Paste(L"cい");
    EXPECT_EQ(Text(), L"ab");
    EXPECT_FALSE(limit.Install(nullptr, 15));
    Type(L"あ");
    EXPECT_EQ(Text(), L"abあ");
}

}  // namespace
}  // namespace vms
