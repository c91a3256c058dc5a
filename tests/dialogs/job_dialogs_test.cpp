#include "device/stores/account_management_data.h"
#include "dialogs/item_sheet.h"
#include "dialogs/job_output/department_check.h"
#include "resources/job_output/ids.h"
#include "support/core/japanese_variant.h"

namespace vms::test {
namespace {

using namespace desktop;

TEST(SecuredPrintPrompt, AsksUntilAllIsThereAndRemembersTheAnswer) {
    ItemSheet sheet;
    SecuredPrintPrompt& prompt = sheet.User().GetPrompts().securedPrint;
    CopyText(prompt.documentName, std::wstring(40, L'd'));
    sheet.Work(DialogKind::SecuredPrintPrompt, [&](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_PROMPT_DOCUMENT_NAME).Text().size(), 32U);
        dialog.Control(IDC_PROMPT_USER_NAME).Type(L"");
        sheet.ExpectRefusal(dialog, MessageId::SecuredPrintEntryInvalid, IDC_PROMPT_USER_NAME);
        dialog.Control(IDC_PROMPT_USER_NAME).Type(L"mara");
        dialog.Control(IDC_PROMPT_PIN).Type(L"12a");
        sheet.ExpectRefusal(dialog, MessageId::SecuredPrintEntryInvalid, IDC_PROMPT_PIN);
        dialog.Control(IDC_PROMPT_PIN).Type(L"001234567");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(prompt.pin), L"0012345");
    EXPECT_EQ(SecuredPrintStore(sheet.printer.Handle(), sheet.printer.Name()).LoadSecuredLastData(),
              (SecuredUser{L"mara", L"0012345"}));

    // Nobody answers these, so they must end by themselves.
    EXPECT_EQ(RunDialogByKind(sheet.sheet.Context(), nullptr, DialogKind::SecuredPrintPrompt).result, IDOK);
    prompt = {.promptMode = kDefaultSecuredPromptMode};
    sheet.Options().confirmUserInfo = 0;
    CopyText(sheet.Options().defaultPin, L"77");
    EXPECT_EQ(RunDialogByKind(sheet.sheet.Context(), nullptr, DialogKind::SecuredPrintPrompt).result, IDOK);
    EXPECT_EQ(FieldText(prompt.pin), L"77");
}

TEST(HoldQueue, KeepsTheNameOnlyAfterOk) {
    ItemSheet sheet;
    const auto name = [&](DialogKind kind, int button) {
        sheet.Work(kind, [&](const Window& dialog) {
            dialog.Control(IDC_HOLD_USE_NAME).Click();
            dialog.Control(IDC_HOLD_NAME).Type(std::wstring(30, L'n'));
            dialog.Control(IDC_HOLD_NO_NAME).Click();
            EXPECT_FALSE(dialog.Control(IDC_HOLD_NAME).IsEnabled());
            dialog.Control(button).Click();
        });
    };
    name(DialogKind::HoldQueue, IDCANCEL);
    name(DialogKind::HoldQueuePrompt, IDOK);
    EXPECT_EQ(FieldText(sheet.Settings().model.destination.holdName), L"");
    EXPECT_EQ(FieldText(sheet.User().GetPrompts().holdQueue.name), std::wstring(24, L'n'));
    EXPECT_EQ(sheet.User().GetPrompts().holdQueue.flags, kHoldQueueNameUnused);
    name(DialogKind::HoldQueue, IDOK);
    EXPECT_EQ(FieldText(sheet.Settings().model.destination.holdName).size(), 24U);
}

TEST(AccountPrompt, StaysUntilThePrinterAccepts) {
    ItemSheet sheet;
    sheet.Work(DialogKind::AccountPrompt, [&](const Window& dialog) {
        sheet.ExpectRefusal(dialog, MessageId::AccountEntryInvalid, IDC_PROMPT_DEPARTMENT);
        dialog.Control(IDC_PROMPT_DEPARTMENT).Type(L"1000");
        dialog.Control(IDC_PROMPT_DEPARTMENT_PIN).Type(L"1");
        sheet.ExpectRefusal(dialog, MessageId::AccountRejected, IDC_PROMPT_DEPARTMENT);
        dialog.Control(IDC_PROMPT_DEPARTMENT_PIN).Type(L"1234");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(sheet.User().GetPrompts().account.pin), L"1234");
}

TEST(AccountPrompt, PassesOnAllEightCharactersOfAJapaneseId) {
    const JapaneseVariant variant;
    ItemSheet sheet;
    sheet.Options().departmentSkipVerify = 1;
    sheet.Work(DialogKind::AccountPrompt, [&](const Window& dialog) {
        dialog.Control(IDC_PROMPT_DEPARTMENT).Type(L"SALES0429");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(sheet.User().GetPrompts().account.departmentId), L"SALES042");
}

TEST(AccountManagement, ChecksWithThePrinterAndKeepsTheAccount) {
    ItemSheet sheet;
    sheet.Options().departmentPinEnabled = 0;
    sheet.Work(DialogKind::AccountManagement, [&](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_DEPARTMENT_CONFIRM).IsChecked());
        EXPECT_FALSE(dialog.Control(IDC_DEPARTMENT_PIN).IsEnabled());
        dialog.Control(IDC_DEPARTMENT_ALLOW_PIN).Click();
        sheet.ExpectRefusal(dialog, MessageId::AccountEntryInvalid, IDC_DEPARTMENT_ID, IDC_DEPARTMENT_VERIFY);
        dialog.Control(IDC_DEPARTMENT_ID).Type(L"1000");
        dialog.Control(IDC_DEPARTMENT_PIN).Type(L"x");
        // The printer is asked only about an entry that OK would keep.
        sheet.ExpectRefusal(dialog, MessageId::AccountEntryInvalid, IDC_DEPARTMENT_ID, IDC_DEPARTMENT_VERIFY);
        sheet.ExpectRefusal(dialog, MessageId::AccountEntryInvalid, IDC_DEPARTMENT_ID);
        dialog.Control(IDC_DEPARTMENT_PIN).Type(L"01234");
        dialog.Control(IDC_DEPARTMENT_VERIFY).Click();
        sheet.ExpectMessage(MessageId::AccountAccepted);
        dialog.Control(IDC_DEPARTMENT_CONFIRM).Click();
        dialog.Control(IDOK).Click();
    });
    const AccountRecord record = sheet.User().GetAccountManagement()->GetAccountBlock();
    EXPECT_EQ(FormatPaddedNumber(record.pin), L"01234");
    EXPECT_EQ(record.confirmAtPrint, 0U);
}

TEST(AccountManagement, WithoutTheBlackAndWhiteOptionItsRowCloses) {
    const auto distance = [](SamplePrinter sample, bool hasOption) {
        ItemSheet sheet(sample);
        int pixels = 0;
        sheet.Work(DialogKind::AccountManagement, [&](const Window& dialog) {
            EXPECT_EQ(dialog.Control(IDC_DEPARTMENT_BLACK_AND_WHITE).IsVisible(), hasOption);
            RECT above{};
            RECT below{};
            GetWindowRect(dialog.Control(IDC_DEPARTMENT_SKIP_VERIFY).Handle(), &above);
            GetWindowRect(dialog.Control(IDC_DEPARTMENT_ID).Handle(), &below);
            pixels = below.top - above.top;
            dialog.Control(IDCANCEL).Click();
        });
        return pixels;
    };
    EXPECT_LT(distance(SamplePrinter::Production, false), distance(SamplePrinter::Colour, true));
}

TEST(AccountManagement, TellsEachOutcomeOfTheLookUp) {
    using enum MessageId;
    const struct {
        DeviceQueryStatus status;
        std::optional<std::uint32_t> number;
        const wchar_t* id;
        DepartmentVerdict verdict;
    } cases[] = {
        {{QueryError::NotSupported}, {}, L"7", {true}},
        {{QueryError::WrongDevice}, {}, L"7", {false, AccountCheckNoAnswer}},
        {{QueryError::LibraryMissing}, {}, L"7", {false, AccountCheckFailed}},
        {{}, 7, L"A", {true, AccountAccepted}},
        {{}, 8, L"A", {false, AccountRejected}},
        {{}, 9, L"A", {false, DeviceQueryFailed}},
        {{}, {}, L"7", {false}},
        {{.detail = DeviceCode::DepartmentLocked}, {}, L"7", {false, AccountCheckNoAnswer}},
        {{.detail = DeviceCode::NoNameLookup}, {}, L"7", {true, AccountAccepted}},
        {{.detail = DeviceCode::NoNameLookup}, {}, L"A", {false, AccountCheckFailed}},
        {{.detail = DeviceCode::AccessDenied}, {}, L"7", {false, AccountCheckFailed}},
    };
    const auto printer = [](std::uint32_t number) {
        return Queried<std::int32_t>{{number == 9 ? QueryError::TimedOut : QueryError::None}, number == 7};
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeDepartment(c.id, {c.status, c.number}, printer), c.verdict) << &c - cases;
}

TEST(SecuredUser, FollowsWhatTheAdministratorImposes) {
    ItemSheet sheet;
    sheet.Work(DialogKind::SecuredPrint, [&](const Window& dialog) {
        dialog.Control(IDC_SECURED_USER_NAME_SETTINGS).Click();
        const Window owner = TopWindow();
        owner.Control(IDC_OWNER_TYPED_NAME).Click();
        EXPECT_FALSE(owner.Control(IDOK).IsEnabled());
        owner.Control(IDC_OWNER_NAME).Type(L"Front desk");
        owner.Control(IDC_OWNER_PIN).Type(L"-1");
        sheet.ExpectRefusal(owner, MessageId::PinInvalid, IDC_OWNER_PIN);
        owner.Control(IDC_OWNER_PIN).Type(L"");
        owner.Control(IDC_OWNER_CONFIRM_NAME).Click();
        owner.Control(IDC_OWNER_CONFIRM_NAME_FIXED).Click();
        owner.Control(IDOK).Click();

        EXPECT_EQ(dialog.Control(IDC_SECURED_USER_NAME).Text(), L"Front desk");
        EXPECT_TRUE(dialog.Control(IDC_SECURED_CONFIRM_USER_NAME).IsChecked());
        EXPECT_FALSE(dialog.Control(IDC_SECURED_CONFIRM_USER_NAME).IsEnabled());
        dialog.Control(IDC_SECURED_CONFIRM_OPTION).Click();
        dialog.Control(IDC_SECURED_PIN).Type(L"42");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(sheet.Options().jobOwnerSource, JobOwnerSource::TypedName);
    const SecuredPrintSettings& kept = sheet.User().GetAccountManagement()->Load();
    EXPECT_EQ(kept.user, (SecuredUser{L"Front desk", L"42"}));
    EXPECT_TRUE(kept.useLastSetting);
}

TEST(SecuredUser, KeepsThePrintersOwnPinConfirmationWordUntouched) {
    ItemSheet sheet;
    sheet.Options().confirmUserInfo = 2;
    sheet.Work(DialogKind::SecuredPrint, [&](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_SECURED_CONFIRM_PIN).IsChecked());
        dialog.Control(IDC_SECURED_PIN).Type(L"42");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(sheet.User().GetAccountManagement()->Load().confirmUserInfo, 2U);
}

TEST(Mailboxes, OkNeedsABoxAndStoresIt) {
    ItemSheet sheet;
    sheet.Work(DialogKind::MailBoxSettings, [&](const Window& dialog) {
        const Window list = dialog.Control(IDC_MAILBOX_LIST);
        Perform([&] { ListView_SetItemState(list.Handle(), -1, 0, LVIS_SELECTED); });
        EXPECT_FALSE(dialog.Control(IDOK).IsEnabled());
        list.Select(7);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(sheet.Settings().model.destination.mailboxCount, 1);
    EXPECT_EQ(sheet.Settings().model.destination.mailboxes.FindFirstMediaBit(), 7U);
}

}  // namespace
}  // namespace vms::test
