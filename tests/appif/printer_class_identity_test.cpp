#include "appif/printer_class/device_tests.h"

#include <gtest/gtest.h>

namespace vms::test {
namespace {

TEST(SecuredJobTexts, NameAndPasswordHaveTheirLimits) {
    const std::wstring ascii32(32, L'a');
    EXPECT_TRUE(CheckNameText(ascii32, L"1234567"));
    EXPECT_FALSE(CheckNameText(ascii32 + L"a", L"1234567"));
    EXPECT_FALSE(CheckNameText(L"", L"1"));
    EXPECT_FALSE(CheckNameText(L"user", L""));
    EXPECT_FALSE(CheckNameText(L"user", L"12345678"));
    EXPECT_FALSE(CheckNameText(L"user", L"12a4"));
    // Characters beyond Latin-1 take two bytes at the printer, wherever they stand.
    EXPECT_TRUE(CheckNameText(std::wstring(16, L'\x3042'), L"1"));
    EXPECT_FALSE(CheckNameText(L"a" + std::wstring(16, L'\x3042'), L"1"));
}

TEST(AccountTexts, FormAndLengthAreChecked) {
    EXPECT_TRUE(CheckAccountText(L"", AccountTextForm::Digits, 7));
    EXPECT_TRUE(CheckAccountText(L"0042", AccountTextForm::Digits, 7));
    EXPECT_FALSE(CheckAccountText(L"00a2", AccountTextForm::Digits, 7));
    EXPECT_TRUE(CheckAccountText(L"Ab12", AccountTextForm::LettersAndDigits, 8));
    EXPECT_FALSE(CheckAccountText(L"Ab-2", AccountTextForm::LettersAndDigits, 8));
    EXPECT_FALSE(CheckAccountText(L"123456789", AccountTextForm::LettersAndDigits, 8));
}

}  // namespace
}  // namespace vms::test
