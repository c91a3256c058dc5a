/*
 * Checks the requests that steer where a job goes and under whose name: job account, secured job,
 * mailbox, department management, user name, collation and application text. Records travel both
 * ways through DriverApi, and the tests then read them back by a Get or look into the expanded
 * devmode. Secured jobs and mailboxes need the matching job operation to be set first. Until then
 * their requests are refused.
 */
#include <gmock/gmock.h>

#include "appif/printer_class/records.h"
#include "base/text.h"
#include "core/account/account_record.h"
#include "support/appif/driver_api.h"
#include "support/core/sample_printers.h"

namespace vms::test {
namespace {

using enum SdkOpCode;

// The job operations as other programs number them.
constexpr std::uint32_t kStoreOperation = 3;
// Must be in force before a SecuredJob request is taken. The store operation above plays the same
// part for MailBox.
constexpr std::uint32_t kSecuredOperation = 5;

// A new colour printer and devmode for each test, with two helpers for steps that recur.
class JobOutputRequests : public testing::Test {
protected:
    // The caller's DEVMODE stays as it was, whatever a refused request wrote on its way.
    SdkResult RequestUnchanged(SdkOpCode operation, SdkId id, void* data) {
        // Taken right before the request, so settings made by earlier steps of a test count as
        // part of what must stay.
        const Bytes before = api.devmode;
        const SdkResult answer = api.Request(operation, id, data);
        EXPECT_EQ(api.devmode, before) << ToRaw(id);
        return answer;
    }

    void SetJobOperation(std::uint32_t operation) {
        // A failed assertion in a helper ends just the helper. The test goes on and fails at the
        // requests that depend on the operation.
        ASSERT_EQ(api.Request(Set, SdkId::JobOperation, &operation), SdkResult::Done);
    }

    TestPrinter printer{SamplePrinter::Colour};
    DriverApi api{printer, true};
};

TEST_F(JobOutputRequests, AJobAccountIsCheckedBeforeAnythingIsWritten) {
    // The department id is still empty here, and that alone makes the first request fail, since
    // the same PIN is accepted later.
    JobAccountRecord record{.mode = 2, .confirm = 1};
    CopyText(record.pin, L"4567");
    EXPECT_EQ(RequestUnchanged(Set, SdkId::JobAccount, &record), SdkResult::Failed);
    // A letter among the digits is refused like the missing id before it.
    CopyText(record.departmentId, L"12a4567890");
    EXPECT_EQ(RequestUnchanged(Set, SdkId::JobAccount, &record), SdkResult::Failed);

    CopyText(record.departmentId, L"123");
    ASSERT_EQ(api.Request(Set, SdkId::JobAccount, &record), SdkResult::Done);
    // Mode 2 of the record arrives as FromJob. The texts and the confirm switch are stored along
    // with it.
    const AccountPart account = api.Expanded().model.account;
    EXPECT_EQ(account.mode, JobAccountMode::FromJob);
    EXPECT_EQ(FieldText(account.departmentId), L"123");
    EXPECT_EQ(FieldText(account.pin), L"4567");
    EXPECT_EQ(account.confirm, 1);

    // The assignment empties the fields that it does not name, so mode 1 is accepted without an id
    // or a PIN. It turns the job account off.
    record = {.mode = 1};
    ASSERT_EQ(api.Request(Set, SdkId::JobAccount, &record), SdkResult::Done);
    EXPECT_EQ(api.Expanded().model.account.mode, JobAccountMode::None);
}

TEST_F(JobOutputRequests, ASecuredJobNeedsItsOperationAndAValidPassword) {
    SecuredJobRecord record{.mode = 1, .kind = 1};
    CopyText(record.userName, L"alice");
    CopyText(record.password, L"1234");
    // The record is valid in itself. It is refused because the job operation has not been chosen
    // yet, and a record with the same texts is taken further down.
    EXPECT_EQ(RequestUnchanged(Set, SdkId::SecuredJob, &record), SdkResult::Refused);

    SetJobOperation(kSecuredOperation);
    // Eight digits, one more than a password may have.
    CopyText(record.password, L"12345678");
    EXPECT_EQ(RequestUnchanged(Set, SdkId::SecuredJob, &record), SdkResult::Failed);
    // The password is judged before the kind, as the fields are taken.
    record.kind = 3;
    EXPECT_EQ(RequestUnchanged(Set, SdkId::SecuredJob, &record), SdkResult::Failed);
    // Kind 3 is tried with a good password under mode 2 and then under mode 1. The answer is
    // NotSupported both times, where the bad password gave Failed.
    record.mode = 2;
    CopyText(record.password, L"1234");
    EXPECT_EQ(RequestUnchanged(Set, SdkId::SecuredJob, &record), SdkResult::NotSupported);
    record.mode = 1;
    CopyText(record.password, L"1234");
    EXPECT_EQ(RequestUnchanged(Set, SdkId::SecuredJob, &record), SdkResult::NotSupported);

    record.kind = 2;
    // Texts and kind land in different parts of the settings: the name and the password in
    // securedJob, the kind in application.
    ASSERT_EQ(api.Request(Set, SdkId::SecuredJob, &record), SdkResult::Done);
    const FullDevmode settings = api.Expanded();
    EXPECT_EQ(FieldText(settings.model.securedJob.userName), L"alice");
    EXPECT_EQ(FieldText(settings.model.securedJob.password), L"1234");
    EXPECT_EQ(settings.model.application.securedJobKind, 2);
}

TEST_F(JobOutputRequests, AMailboxIsChosenWithinThePrinterRange) {
    MailboxRecord record{.number = 1};
    // Box 1 is a valid number, as the range check below shows, so the refusal comes from the
    // missing store operation.
    EXPECT_EQ(RequestUnchanged(Set, SdkId::MailBox, &record), SdkResult::Refused);
    SetJobOperation(kStoreOperation);

    std::uint32_t last = 0;
    ASSERT_EQ(api.Request(Get, SdkId::MailBoxCount, &last), SdkResult::Done);
    ASSERT_GT(last, 1U);
    // The count doubles as the highest box number, so the first number out of range is one more
    // than it.
    record.number = last + 1;
    EXPECT_EQ(RequestUnchanged(Set, SdkId::MailBox, &record), SdkResult::NotSupported);
    record.number = 255;
    EXPECT_EQ(RequestUnchanged(Set, SdkId::MailBox, &record), SdkResult::NotSupported);
    // Goes back to a valid number, so that the name of 25 characters is the only reason left for
    // the answer.
    record.number = 1;
    CopyText(record.documentName, std::wstring(25, L'n'));
    EXPECT_EQ(RequestUnchanged(Set, SdkId::MailBox, &record), SdkResult::NotSupported);

    CopyText(record.documentName, L"Quarterly report");
    // The last box is taken, which together with the refusal of last + 1 fixes the upper end of
    // the range.
    record.number = last;
    ASSERT_EQ(api.Request(Set, SdkId::MailBox, &record), SdkResult::Done);
    MailboxRecord read{};
    ASSERT_EQ(api.Request(Get, SdkId::MailBox, &read), SdkResult::Done);
    EXPECT_EQ(read.number, last);
    EXPECT_EQ(read.useDataName, 0U);
    EXPECT_EQ(FieldText(read.documentName), L"Quarterly report");

    ASSERT_EQ(api.Request(Reset, SdkId::MailBox, nullptr), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::MailBox, &read), SdkResult::Done);
    // A reset leaves box number 0 and clears the document name with it.
    EXPECT_EQ(read.number, 0U);
    EXPECT_EQ(FieldText(read.documentName), L"");
}

TEST_F(JobOutputRequests, DepartmentManagementShowsTheUsersStoredAccount) {
    AccountRequestRecord record{};
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &record), SdkResult::Done);
    EXPECT_EQ(record.managementOn, 0);

    record = {.managementOn = 1, .pinRequired = 1};
    ASSERT_EQ(api.Request(Set, SdkId::AccountManagement, &record), SdkResult::Done);
    AccountRequestRecord read{};
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &read), SdkResult::Done);
    EXPECT_EQ(read.managementOn, 1);
    EXPECT_EQ(read.pinRequired, 1);
    // Nothing has been stored for this user so far, so the id reads back empty although management
    // is on.
    EXPECT_EQ(FieldText(read.departmentId), L"");

    AccountRecord stored;
    CopyText(stored.departmentId, L"77");
    // The PIN is kept as a number with its count of digits. Four digits and the value 42 are read
    // back as 0042, so leading zeros survive.
    stored.pin = {.digitCount = 4, .value = 42};
    // Written under the key for this printer's name, past the driver's requests. The next Get
    // shows it, so the account is looked up at each reading and not kept from the Set.
    ASSERT_TRUE(WriteAccountRecord(BuildAccountKey(printer.Name()), stored));
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.departmentId), L"77");
    EXPECT_EQ(FieldText(read.pin), L"0042");

    // Without a required PIN the stored one is held back from the reader, while the department id
    // still shows.
    record.pinRequired = 0;
    ASSERT_EQ(api.Request(Set, SdkId::AccountManagement, &record), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.departmentId), L"77");
    EXPECT_EQ(FieldText(read.pin), L"");
    std::uint32_t required = 7;
    ASSERT_EQ(api.Request(Get, SdkId::AccountPinRequired, &required), SdkResult::Done);
    EXPECT_EQ(required, 0U);

    record.managementOn = 2;
    EXPECT_EQ(api.Request(Set, SdkId::AccountManagement, &record), SdkResult::NotSupported);
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &read), SdkResult::Done);
    // The refused value 2 leaves management as it was, which is on.
    EXPECT_EQ(read.managementOn, 1);

    // A PIN switch that is neither on nor off leaves management off.
    record = {};
    // Management is still on from the steps above. It is switched off first, so that the 0 read at
    // the end can tell a refused request from one that was half carried out.
    ASSERT_EQ(api.Request(Set, SdkId::AccountManagement, &record), SdkResult::Done);
    record = {.managementOn = 1, .pinRequired = 5};
    EXPECT_EQ(api.Request(Set, SdkId::AccountManagement, &record), SdkResult::NotSupported);
    ASSERT_EQ(api.Request(Get, SdkId::AccountManagement, &read), SdkResult::Done);
    EXPECT_EQ(read.managementOn, 0);
}

TEST_F(JobOutputRequests, TheJobUserNameIsWithinThirtyTwoBytes) {
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, SdkId::JobUserName, &size), SdkResult::Done);
    EXPECT_EQ(size, kJobUserNameBytes);
    // Size answers in bytes, while the array counts wide characters, hence the division.
    wchar_t name[kJobUserNameBytes / sizeof(wchar_t)]{};
    ASSERT_EQ(api.Request(Get, SdkId::JobUserName, name), SdkResult::Done);
    const std::wstring_view text = FieldText(name);
    EXPECT_FALSE(text.empty());
    // The limit applies to the text in the ANSI code page, where one wide character can take more
    // than one byte.
    EXPECT_LE(AnsiByteLength(text), 32U);
}

TEST_F(JobOutputRequests, CollationGoesThroughTheFinishingMethod) {
    // On first and then off, so the second round has to undo the first instead of finding a
    // default.
    for (std::uint32_t wanted : {1U, 0U}) {
        std::uint32_t value = wanted;
        ASSERT_EQ(api.Request(Set, SdkId::Collate, &value), SdkResult::Done);
        // 7 is no valid state. It replaces the value just sent, so the comparison cannot succeed
        // on what the test itself wrote.
        value = 7;
        ASSERT_EQ(api.Request(Get, SdkId::Collate, &value), SdkResult::Done);
        EXPECT_EQ(value, wanted);
    }
    std::uint32_t value = 2;
    EXPECT_EQ(RequestUnchanged(Set, SdkId::Collate, &value), SdkResult::NotSupported);
}

TEST(ApplicationText, IsShorterThanItsField) {
    TestPrinter printer(SamplePrinter::Mono);
    DriverApi api(printer, true);
    std::uint32_t use = 2;
    EXPECT_EQ(api.Request(Set, SdkId::UseUserName, &use), SdkResult::NotSupported);
    use = 1;
    ASSERT_EQ(api.Request(Set, SdkId::UseUserName, &use), SdkResult::Done);
    EXPECT_TRUE(api.Expanded().model.output.flags.Has(OutputFlag::UseApplicationText));

    ApplicationTextRecord text{};
    // Fills the field to its last character and leaves no room for a terminator. Such a text is
    // refused, not shortened.
    std::ranges::fill(text.text, L'x');
    EXPECT_EQ(api.Request(Set, SdkId::UserName, &text), SdkResult::NotSupported);
    CopyText(text.text, L"Reception desk");
    ASSERT_EQ(api.Request(Set, SdkId::UserName, &text), SdkResult::Done);
    ApplicationTextRecord read{};
    ASSERT_EQ(api.Request(Get, SdkId::UserName, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.text), L"Reception desk");
    ASSERT_EQ(api.Request(Reset, SdkId::UserName, nullptr), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::UserName, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.text), L"");
}

}  // namespace
}  // namespace vms::test
