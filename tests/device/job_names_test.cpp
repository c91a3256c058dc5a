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

}  // namespace
}  // namespace vms::test
