#include "context/messages.h"

#include <gmock/gmock.h>

#include "context/private_notify.h"
#include "resources/messages/ids.h"
#include "support/context/test_context.h"
#include "tools/desktop/drive.h"
#include "vocabulary/filter_code.h"

namespace vms {
namespace {

using namespace testing;
using namespace desktop;
using test::SamplePrinter;
using test::TestContext;
using test::TestPrinter;

TEST(Messages, EveryTextTakesWhatItsRowInserts) {
    const TestPrinter printer;
    TestContext sheet(printer);
    EXPECT_EQ(MessageTable(MessageWording::Standard).size(), 65u + 260u);
    for (const MessageWording wording : {MessageWording::Standard, MessageWording::Alternative}) {
        for (const MessageTableRow& row : MessageTable(wording)) {
            SCOPED_TRACE(ToRaw(row.id));
            const std::wstring text = sheet.Context().LoadResourceString(row.textId);
            EXPECT_THAT(text, Not(IsEmpty()));
            EXPECT_THAT(sheet.Context().LoadResourceString(row.titleId), AllOf(Not(IsEmpty()), SizeIs(Le(31))));
            EXPECT_EQ(FindMessageRow(row.id, wording), &row);
            EXPECT_EQ(text.find(L"%s") != text.npos, row.insertsText);
            EXPECT_EQ(text.ends_with(L'?'), (row.style & MB_TYPEMASK) == MB_YESNO);
            // Other programs can ask for any message, and get it through the formatter.
            EXPECT_EQ(FormatMessageText(text, L"%s\0", nullptr), text);
        }
    }
}

TEST(Messages, WordingAndFilterChooseTheRow) {
    const auto textOf = [](TestContext& sheet, MessageId id) {
        return sheet.User().GetMessageHelper()->FindMessage(id)->textId;
    };
    const TestPrinter office;
    const TestPrinter production(SamplePrinter::Production);
    TestContext standard(office);
    TestContext alternative(production);
    EXPECT_EQ(textOf(standard, MessageId::ConfirmSecuredPrintSettings), 18339u);
    EXPECT_EQ(textOf(alternative, MessageId::ConfirmSecuredPrintSettings), 18340u);
    EXPECT_EQ(textOf(alternative, MessageId::ConfirmDeleteWatermark), 4562u);

    const struct {
        ControlFilterBlock block{.mode = FilterMode::Barred, .codes = {ToRaw(FilterCode::JobOperationDetails)}};
        uint16_t end = 0;
    } filter;
    TestContext restricted(office, {.mode = ContextMode::DocumentSheetInit, .filter = &filter.block});
    EXPECT_EQ(textOf(restricted, MessageId::ConfirmSecuredPrintSettings), UINT{IDS_MSG_SECURED_PRINT_NOTICE});
    EXPECT_EQ(textOf(restricted, MessageId::ConfirmMailBoxSettings), UINT{IDS_MSG_MAIL_BOX_NOTICE});
}

TEST(Messages, ShowsOnlyWhatIsComplete) {
    const TestPrinter printer;
    TestContext sheet(printer);
    CmMessage& messages = *sheet.User().GetMessageHelper();
    const UniqueWindow owner(
        CreateWindowW(L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));

    EXPECT_EQ(messages.ShowMessage(nullptr, MessageId::ProfileNameEmpty), IDCANCEL);
    EXPECT_EQ(messages.ShowMessage(owner.Get(), MessageId{9999}), IDCANCEL);
    EXPECT_EQ(messages.ShowMessage(owner.Get(), MessageId::ConfirmDeletePaper), IDCANCEL);
    EXPECT_EQ(messages.ShowFormattedMessage(owner.Get(), MessageId{9999}, nullptr, nullptr), 0);

    Drive([&] { EXPECT_EQ(messages.ShowMessage(owner.Get(), MessageId::ConfirmDeletePaper, L"Banner"), IDNO); },
          [&] {
              EXPECT_TRUE(messages.IsShowing());
              EXPECT_THAT(AnswerMessageBox(IDNO), HasSubstr(L"\"Banner\""));
          });
    EXPECT_FALSE(messages.IsShowing());

    Drive([&] { EXPECT_EQ(messages.ShowMessageNoOwner(MessageId::ConfirmDeleteProfile), IDYES); },
          [&] {
              EXPECT_FALSE(messages.IsShowing());
              AnswerMessageBox(IDYES);
          });
}

TEST(Messages, FormatsNumbersAndTexts) {
    const int32_t numbers[] = {-3, 0, 7};
    EXPECT_EQ(FormatMessageText(L"%d,%d,%d", nullptr, numbers), L"-3,,");
    EXPECT_EQ(FormatMessageText(L"%s and %s: 5%% %x%", L"one\0two\0", nullptr), L"one and two: 5% x");
    EXPECT_EQ(FormatMessageText(L"[%s%d]", nullptr, nullptr), L"[]");
    EXPECT_THAT(FormatMessageText(L"a %s b %s", std::wstring(5000, L'x').c_str(), nullptr), SizeIs(259));
}

}  // namespace
}  // namespace vms
