#include "base/text.h"
#include "device/configuration/mailboxes.h"
#include "device/record/device_info_record.h"
#include "device/stores/secured_print_store.h"
#include "dialogs/open_dialog.h"
#include "psmodel/features/model_features.h"
#include "resources/identity/ids.h"
#include "resources/job_output/ids.h"
#include "support/dialogs/open_dialog.h"
#include "support/presets/profile_bench.h"

namespace vms::test {
namespace {

using namespace desktop;

class Confirmation : public testing::Test {
protected:
    Confirmation() {
        open.Options().jobOwnerSource = JobOwnerSource::TypedName;
        CopyText(open.Options().jobOwnerName, L"Office");
        open.Options().options.Set(DeviceOption::SetUserName);
    }

    OpenPrinter open;
    SecuredPrintStore store{open.printer.Handle(), open.Context().GetPrinterName()};
};

TEST_F(Confirmation, TheMailboxPromptFillsItsRecord) {
    MailboxPromptRecord& record = open.User().GetPrompts().mailbox;
    record.singleMailbox = 3;
    record.mailboxes.SetMediaBit(3);
    open.Work(DialogKind::MailBoxPrompt, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_MAILBOX_LIST);
        EXPECT_EQ(list.SelectedIndex(), 3);
        list.Select(7);
        dialog.Control(IDC_MAILBOX_DOCUMENT_NAME).Type(std::wstring(30, L'n'));
        dialog.Control(IDC_MAILBOX_USE_FILE_NAME).Click();
        EXPECT_FALSE(dialog.Control(IDC_MAILBOX_DOCUMENT_NAME).IsEnabled());
        dialog.Control(IDC_MAILBOX_USE_DEFAULT_BOX).Click();
        EXPECT_FALSE(list.IsEnabled());
        dialog.Control(IDC_MAILBOX_CHOOSE_BOXES).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(record.name), std::wstring(24, L'n'));
    EXPECT_EQ(record.nameMode, 1);
    EXPECT_EQ(record.destinationMode, 0);
    EXPECT_EQ(record.mailboxCount, 1);
    EXPECT_EQ(record.mailboxes.FindFirstMediaBit(), 7U);
}

TEST(MailboxPrompt, ShowsAtMost32CharactersOfAName) {
    OpenPrinter open(SamplePrinter::Colour, [](TestPrinter& printer) {
        const MailboxRow rows[] = {{.number = 1, .name = std::string(40, 'm'), .nameState = 3}};
        ASSERT_TRUE(Mailboxes(printer.Handle()).ApplyBoxNames(rows));
    });
    const int column = TestModelFeature(open.Context().GetModelNumber(), Feature::ProofPrintColumn) ? 2 : 1;
    open.Work(DialogKind::MailBoxPrompt, [&](const Window& dialog) {
        wchar_t text[80] = {};
        ListView_GetItemText(dialog.Control(IDC_MAILBOX_LIST).Handle(), 1, column, text, std::size(text));
        EXPECT_EQ(std::wstring(text), std::wstring(32, L'm'));
    });
}

TEST_F(Confirmation, SecuredPrintSavesOnlyAValidPin) {
    std::ranges::fill(open.Options().defaultPin, L'0');
    open.Work(DialogKind::SecuredPrintConfirm, [](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_SECURED_USER_NAME).Text(), L"Office");
        OpenPrinter::ExpectRefusal(dialog, IDC_SECURED_PIN);  // eight digits
        dialog.Control(IDC_SECURED_PIN).Type(L"");
        EXPECT_FALSE(dialog.Control(IDOK).IsEnabled());
        dialog.Control(IDC_SECURED_PIN).Type(L"0042");
        dialog.Control(IDC_SECURED_USER_NAME).Type(L"Ada");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(store.LoadSecuredPrintData(), (SecuredUser{L"Ada", L"0042"}));

    open.Options().userNameFixed = 1;
    open.Work(DialogKind::SecuredPrintConfirm, [](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_SECURED_USER_NAME).Text(), L"Office");
        dialog.Control(IDC_SECURED_PIN).Type(L"7");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(store.LoadSecuredPrintData(), (SecuredUser{L"Ada", L"7"}));

    // A PIN that could not be stored is not reported as stored.
    open.Work(DialogKind::SecuredPrintConfirm, [](const Window& dialog) {
        dialog.Control(IDC_SECURED_PIN).Type(L"8");
        {
            const RefusedWrite refused(0);
            dialog.Control(IDOK).Click();
            ExpectMessageAbout(L"could not be saved");
        }
        EXPECT_TRUE(dialog.Exists());
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_EQ(store.LoadSecuredPrintData(), (SecuredUser{L"Ada", L"7"}));
}

TEST_F(Confirmation, TheUserNameIsAskedForOnlyWhenWanted) {
    wchar_t name[kUserNamePromptLength]{};
    open.User().GetPrompts().userName = name;
    open.Options().options.Clear({DeviceOption::ConfirmUserName, DeviceOption::ConfirmUserNameFixed});
    EXPECT_TRUE(RunDialogByKind(open.Context(), nullptr, DialogKind::UserNamePrompt).confirmed);
    EXPECT_STREQ(name, L"Office");

    store.SetSecuredConfirmUserName(true);
    store.SetSecuredUseLastSetting(true);
    store.SaveSecuredLastData({L"Last", L"123"});
    open.Work(DialogKind::UserNamePrompt, [](const Window& dialog) {
        const Window edit = dialog.Control(IDC_CONFIRMED_USER_NAME);
        EXPECT_EQ(edit.Text(), L"Last");
        edit.Type(L"");
        OpenPrinter::ExpectRefusal(dialog, IDC_CONFIRMED_USER_NAME);
        edit.Type(L"Ada");
        dialog.Control(IDOK).Click();
    });
    EXPECT_STREQ(name, L"Ada");
    EXPECT_EQ(store.LoadSecuredLastData(), (SecuredUser{L"Ada", L""}));
}

}  // namespace
}  // namespace vms::test
