#include "device/user/job_names.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "base/bytes.h"
#include "base/registry.h"
#include "base/text.h"
#include "device/stores/secured_print_store.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"
#include "support/sandbox.h"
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

// The spooler's processes run as "SYSTEM", which is nobody's name: the person who logged on at the computer is meant.
TEST(JobNames, TheServiceAccountStandsForThePersonWhoLoggedOn) {
    const TestPrinter printer;
    TestContext sheet(printer);
    DriverContext& context = sheet.Context();
    context.GetCoreData()->options.options.Clear(DeviceOption::SetUserName);

    static const wchar_t* account = nullptr;
    const ImportHook user(
        nullptr, "GetUserNameW",
        +[](wchar_t* name, DWORD* size) -> BOOL { return account && CopyText({name, *size}, account); });
    // Only the names are read from the machine's keys here, so they can be a key of the test's own.
    const PrivateUserRegistry registry;
    UniqueKey machine;
    RegCreateKeyW(HKEY_CURRENT_USER, L"Machine", machine.Put());
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.Get());
    const ScopeExit restore([] { RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr); });
    RegWriteJoinedKey({HKEY_LOCAL_MACHINE, {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI"}},
                      L"LastLoggedOnUser", REG_SZ, BytesOfElements(std::wstring_view(L"OFFICE\\ann")));

    const std::pair<const wchar_t*, std::wstring_view> cases[] = {
        {L"SYSTEM", L"ann"}, {L"system", L"ann"}, {nullptr, L"ann"}, {L"bob", L"bob"}};
    for (const auto& [asked, expected] : cases) {
        account = asked;
        EXPECT_EQ(GetRequestedJobUserName(context), expected) << (asked ? asked : L"(no answer)");
    }
}

}  // namespace
}  // namespace vms::test
