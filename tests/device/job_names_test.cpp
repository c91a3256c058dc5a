#include "device/user/job_names.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "device/stores/secured_print_store.h"
#include "support/context/test_context.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

TEST(JobNames, TheStoredNameCountsUnlessTheAdministratorFixedOne) {
    const TestPrinter printer;
    TestContext sheet(printer);
    DriverContext& context = sheet.Context();
    PsOptionBlock& options = context.GetCoreData()->options;
    ASSERT_TRUE(SecuredPrintStore(printer.Handle(), printer.Name()).SaveSecuredPrintData({L"Ada", L"0042"}));
    options.jobOwnerSource = JobOwnerSource::TypedName;
    CopyText(options.jobOwnerName, L"Front Desk");

    options.options.Clear(DeviceOption::SetUserName);
    EXPECT_EQ(GetJobUserName(context).name, GetJobOwnerName(context));
    EXPECT_EQ(GetJobUserName(context).pin, L"");
    EXPECT_FALSE(GetJobUserName(context, 1).complete);

    options.options.Set(DeviceOption::SetUserName);
    JobUser user = GetJobUserName(context);
    EXPECT_TRUE(user.name == L"Ada" && user.pin == L"0042" && user.complete && !user.nameFixed);
    EXPECT_EQ(GetJobOwnerName(context), L"Ada");

    options.userNameFixed = 1;
    user = GetJobUserName(context, 5);
    EXPECT_TRUE(user.name == L"Front" && !user.complete && user.nameFixed);
    EXPECT_EQ(GetJobOwnerName(context), L"Front Desk");
    EXPECT_EQ(GetJobOwnerName(context, 5), std::nullopt);
}

TEST(JobNames, OtherProgramsAreToldTheSourceThatTheDeviceSettingsPickOrTheStoredName) {
    const TestPrinter printer;
    TestContext sheet(printer);
    DriverContext& context = sheet.Context();
    PsOptionBlock& options = context.GetCoreData()->options;
    CopyText(options.jobOwnerName, L"Front Desk");
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = std::size(computer);
    ASSERT_TRUE(GetComputerNameW(computer, &size));
    wchar_t person[256] = {};
    size = std::size(person);
    ASSERT_TRUE(GetUserNameW(person, &size));

    struct Case {
        bool namesUsers;
        std::uint8_t source;
        std::uint32_t storedNameLeftOut;
        bool stored;
        std::wstring_view expected;
    };
    for (const Case test : {
             Case{false, 2, 0, true, person},
             Case{true, 1, 1, true, computer},
             Case{true, 2, 1, true, L"Front Desk"},
             Case{true, 0, 1, true, person},
             Case{true, 3, 1, true, person},  // both switches, which the prompts read as the computer's name
             Case{true, 2, 0, true, L"Ada"},
             Case{true, 2, 2, true, L"Front Desk"},
             Case{true, 2, 0, false, L"Front Desk"},
         }) {
        SCOPED_TRACE(testing::Message() << test.namesUsers << " " << int{test.source} << " " << test.storedNameLeftOut);
        options.options.Set(DeviceOption::SetUserName, test.namesUsers);
        options.jobOwnerSource = static_cast<JobOwnerSource>(test.source);
        options.userNameFixed = test.storedNameLeftOut;
        ASSERT_TRUE(SecuredPrintStore(printer.Handle(), printer.Name())
                        .SaveSecuredPrintData(test.stored ? SecuredUser{L"Ada", L"0042"} : SecuredUser{}));
        EXPECT_EQ(GetRequestedJobUserName(context), test.expected);
    }
    EXPECT_EQ(GetRequestedJobUserName(context, 5), L"Front");
}

}  // namespace
}  // namespace vms::test
