#include "device/user/user_identity.h"

#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/registry.h"
#include "base/text.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

constexpr wchar_t kLogonUi[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI";
constexpr wchar_t kWinlogon[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr wchar_t kPolicy[] = L"SOFTWARE\\Vemra\\PrinterDriver\\JobOwner";

/// HKEY_LOCAL_MACHINE is an empty key of the test's own.
class UserIdentityTest : public testing::Test {
protected:
    UserIdentityTest() {
        RegCreateKeyW(HKEY_CURRENT_USER, L"Machine", machine_.Put());
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_.Get());
    }
    ~UserIdentityTest() override { RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr); }

    static void Write(const wchar_t* key, const wchar_t* name, std::wstring_view text, HKEY root = HKEY_LOCAL_MACHINE) {
        RegWriteJoinedKey({root, {key}}, name, REG_SZ, BytesOfElements(text));
    }

private:
    PrivateUserRegistry user_;
    UniqueKey machine_;
};

TEST_F(UserIdentityTest, TheLoggedOnUserComesFromTheFirstPlaceThatHasOne) {
    EXPECT_EQ(GetLoggedOnUserName(), UserIdentity{L"Unknown User"});
    Write(kWinlogon, L"DefaultUserName", L"old");
    Write(kWinlogon, L"DefaultDomainName", L"OFFICE");

    const ImportHook computer(
        nullptr, "GetComputerNameW",
        +[](wchar_t* name, DWORD* size) -> BOOL { return CopyText({name, *size}, L"DESK"); });
    const std::pair<std::wstring, UserIdentity> cases[] = {
        {L"A\\B\\ann", {L"ann", L"A\\B"}}, {L".\\ann", {L"ann"}},
        {L"desk\\ann", {L"ann"}},          {std::wstring(70, L'a'), {std::wstring(63, L'a')}},
        {L"SALES\\", {L"old", L"OFFICE"}},
    };
    for (const auto& [stored, identity] : cases) {
        Write(kLogonUi, L"LastLoggedOnUser", stored);
        EXPECT_EQ(GetLoggedOnUserName(), identity) << stored;
    }
}

TEST_F(UserIdentityTest, ThePolicyPointsToAKeyOrAFile) {
    const auto policy = [](DWORD type, const std::wstring& path) {
        RegWriteDword(HKEY_LOCAL_MACHINE, kPolicy, L"DataType", type);
        Write(kPolicy, L"DataPath", path);
        return GetJobOwnerFromPolicy();
    };
    EXPECT_EQ(GetJobOwnerFromPolicy(), std::nullopt);
    Write(L"Owners", L"Owner", L"ann", HKEY_CURRENT_USER);
    Write(L"Owners", L"Domain", L"SALES", HKEY_CURRENT_USER);
    EXPECT_EQ(policy(0, L"hkey_current_user\\Owners"), (UserIdentity{L"ann", L"SALES"}));
    EXPECT_EQ(policy(0, L"HKCU\\Owners"), std::nullopt);
    EXPECT_EQ(policy(2, L"HKEY_CURRENT_USER\\Owners"), std::nullopt);

    const TempFolder folder;
    const auto file = [&](uint32_t codePage) {
        ByteWriter bytes;
        bytes.Write(std::array<uint32_t, 3>{0x434A4F44, 256, codePage});
        bytes.WriteBytes(BytesOfElements(std::wstring_view(L"bob")));
        return folder.Write(L"owner", bytes.View());
    };
    EXPECT_EQ(policy(1, file(1200)), (UserIdentity{L"bob", GetWorkstationLogonDomain()}));
    EXPECT_EQ(policy(1, file(1252)), std::nullopt);
}

TEST(DocumentTitle, LosesExactlyAnOfficePrefix) {
    EXPECT_EQ(StripApplicationTitlePrefix(L"Microsoft Word - Microsoft Word - a"), L"Microsoft Word - a");
    EXPECT_EQ(StripApplicationTitlePrefix(L"microsoft word - a"), L"microsoft word - a");
}

}  // namespace
}  // namespace vms::test
