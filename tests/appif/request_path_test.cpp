#include <gmock/gmock.h>

#include "appif/commands.h"
#include "appif/common/interface_version.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum SdkOpCode;

TEST(RequestPath, TheInterfaceVersionsAreFixedNumbers) {
    TestPrinter printer;
    DriverApi api(printer);
    for (const auto& [id, version] :
         {std::pair{SdkId::Version, kInterfaceVersion}, std::pair{SdkId::SecondVersion, kSecondInterfaceVersion}}) {
        SCOPED_TRACE(ToRaw(id));
        std::uint32_t value = 7;
        EXPECT_EQ(api.Request(Size, id, &value), SdkResult::Done);
        EXPECT_EQ(value, 4U);
        EXPECT_EQ(api.Request(Get, id, &value), SdkResult::Done);
        EXPECT_EQ(value, version);
        value = 7;
        EXPECT_EQ(api.Request(Set, id, &value), SdkResult::NotSupported);
        EXPECT_EQ(value, 7U);
        EXPECT_EQ(api.Request(Get, id, nullptr), SdkResult::Failed);
    }
}

}  // namespace
}  // namespace vms::test
