/*
 * Checks the text rules for secured jobs and accounts, and the tests that decide whether the
 * device can print two-sided, insert pages or staple. The text checks are called directly with
 * limits and near misses. The device tests take a DeviceTestInput assembled from a context, so a
 * test changes the settings or options and asks again.
 */
#include "appif/printer_class/device_tests.h"

#include <gtest/gtest.h>

#include "appif/commands.h"
#include "appif/printer_class/records.h"
#include "base/text.h"
#include "support/context/test_context.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

// The name may fill 32 bytes and the password 7 digits. Neither may be empty, and one character
// more or a letter in the password fails the check.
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
    // 16 wide characters make exactly 32 bytes and pass above. The leading Latin letter brings the
    // sum to 33.
    EXPECT_FALSE(CheckNameText(L"a" + std::wstring(16, L'\x3042'), L"1"));
}

// An empty text passes, unlike in the check of name and password. The last argument is the
// greatest length: 9 characters fail against 8.
TEST(AccountTexts, FormAndLengthAreChecked) {
    EXPECT_TRUE(CheckAccountText(L"", AccountTextForm::Digits, 7));
    EXPECT_TRUE(CheckAccountText(L"0042", AccountTextForm::Digits, 7));
    EXPECT_FALSE(CheckAccountText(L"00a2", AccountTextForm::Digits, 7));
    EXPECT_TRUE(CheckAccountText(L"Ab12", AccountTextForm::LettersAndDigits, 8));
    EXPECT_FALSE(CheckAccountText(L"Ab-2", AccountTextForm::LettersAndDigits, 8));
    EXPECT_FALSE(CheckAccountText(L"123456789", AccountTextForm::LettersAndDigits, 8));
}

class DeviceTests : public testing::Test {
protected:
    // Holds pointers into the context, so changes to its settings or core data between two calls
    // are seen by the next check.
    DeviceTestInput Input() {
        return {context.Context(), &context.Settings(), context.Context().GetDeviceDescription(),
                context.User().GetCoreData()};
    }

    TestPrinter printer{SamplePrinter::Production};
    TestContext context{printer};
};

TEST_F(DeviceTests, TwoSidedPrintingNamesEveryReasonAgainstIt) {
    context.User().GetCoreData()->options.options.Set(DeviceOption::DuplexUnit);
    DeviceTestReasons reasons;
    EXPECT_TRUE(CanPrintTwoSided(Input(), reasons));
    EXPECT_TRUE(reasons.None());
    context.Settings().paperSource.selection = PaperSelection::Transparency;
    context.Settings().job.pageLayout = PageLayout::Poster;
    EXPECT_FALSE(CanPrintTwoSided(Input(), reasons));
    // Both obstacles are reported together, so the check does not stop at the first one it meets.
    EXPECT_EQ(reasons, (DeviceTestReasons{DeviceTestReason::Transparencies, DeviceTestReason::Poster}));
    EXPECT_FALSE(reasons.Has(DeviceTestReason::NotFitted));

    // With settings, description and core data all null the checks must answer false instead of
    // reading through the pointers.
    const DeviceTestInput nothing{context.Context(), nullptr, nullptr, nullptr};
    EXPECT_FALSE(CanPrintTwoSided(nothing, reasons));
    EXPECT_FALSE(CanStaple(nothing));
    EXPECT_FALSE(CanSetChapterPages(nothing));
}

TEST_F(DeviceTests, PagesCannotBeInsertedIntoABookletOrGroups) {
    EXPECT_TRUE(CanSetChapterPages(Input()));
    // Mixed paper stands against the general insert request but not against the PostScript one.
    context.Settings().model.output.mixedPaper = MixedPaperFlag::On;
    EXPECT_FALSE(CanSetInsertedSheets(Input(), kAnyInsertRequest));
    EXPECT_TRUE(CanSetInsertedSheets(Input(), kPostScriptInsertRequest));
    context.Settings().finisher.flags.Set(FinisherFlag::Group);
    EXPECT_FALSE(CanSetChapterPages(Input()));
}

TEST_F(DeviceTests, AnAccountCheckThatFailsOnItsFormNeverReachesThePrinter) {
    // 77 marks a status that nobody has written. The hyphen in the id must turn it into BadForm.
    AccountVerifyRecord record{.status = AccountVerifyStatus{77}};
    CopyText(record.departmentId, L"12-34");
    CopyText(record.pin, L"1");
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), SdkOpCode::Execute, SdkId::AccountVerify, &record),
              SdkResult::Failed);
    EXPECT_EQ(record.status, AccountVerifyStatus::BadForm);
    std::ranges::fill(record.departmentId, L'1');  // without its end
    // An id that fills its field without a terminator fails as well, but this time the status
    // stays at the marker.
    record.status = AccountVerifyStatus{77};
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), SdkOpCode::Execute, SdkId::AccountVerify, &record),
              SdkResult::Failed);
    EXPECT_EQ(record.status, AccountVerifyStatus{77});
}

}  // namespace
}  // namespace vms::test
