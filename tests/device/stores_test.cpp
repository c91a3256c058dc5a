#include "base/byte_writer.h"
#include "base/printer_data.h"
#include "base/registry.h"
#include "base/text.h"
#include "device/configuration/profile_lists.h"
#include "device/open_sheet.h"
#include "device/stores/account.h"
#include "device/stores/account_management_data.h"
#include "device/stores/printer_key.h"
#include "device/stores/profile_names.h"

namespace vms::test {
namespace {

TEST(PrinterKey, FollowsTheDriversFamily) {
    EXPECT_EQ(GetDriverRegistryRoot(L"A TORVLX ZO3"), L"Software\\Vemra\\TORVLX\\");
    EXPECT_EQ(GetDriverRegistryRoot(L"A TORV"), L"Software\\Vemra\\TORV4\\");
    EXPECT_EQ(GetDriverRegistryRoot(L"A KEZII LT"), L"Software\\Vemra\\KEZ II\\");
    EXPECT_EQ(GetDriverRegistryRoot(L"A WVX"), L"Software\\Vemra\\TORVLX\\");
    EXPECT_EQ(GetDriverRegistryRoot(L"A zo3"), L"");

    const TestPrinter printer;
    EXPECT_EQ(BuildPrinterRegistryKey(printer.Handle(), L"\\\\server\\\\queue"),
              L"Software\\Vemra\\ZO3\\server\\queue");
    const PrivatePrinter foreign;
    EXPECT_FALSE(SecuredPrintStore(foreign.Handle(), foreign.Name()).SaveSecuredPrintData({L"Ann", L"1"}));
}

TEST(SecuredPrintStore, KeepsAPinUnreadableAndWhole) {
    const TestPrinter printer;
    const SecuredPrintStore store(printer.Handle(), printer.Name());
    const std::wstring key = *BuildPrinterRegistryKey(printer.Handle(), printer.Name()) + L"\\Secured";
    const SecuredUser user{std::wstring(32, L'n'), L"0054321"};
    EXPECT_EQ(store.LoadSecuredPrintData(), std::nullopt);
    ASSERT_TRUE(store.SaveSecuredPrintData(user));
    ASSERT_TRUE(store.SaveSecuredLastData({L"Bob", L"0000"}));
    const Bytes stored = RegReadValue(HKEY_CURRENT_USER, key, L"DATA").value();
    EXPECT_TRUE(std::ranges::search(stored, BytesOf(uint32_t{54321})).empty());

    for (const SecuredUser& refused : {SecuredUser{std::wstring(33, L'n'), L"1"},
                                       {L"Ann", L"12a"},
                                       {L"Ann", L"4294967297"},
                                       {L"Ann", std::wstring(17, L'0')}}) {
        EXPECT_FALSE(store.SaveSecuredPrintData(refused));
    }
    EXPECT_EQ(store.LoadSecuredPrintData(), user);
    EXPECT_EQ(store.LoadSecuredLastData(), (SecuredUser{L"Bob", L"0000"}));

    Bytes plain(78);
    WriteAt(plain, 0, std::array<wchar_t, 3>{78, L'A', L'l'});
    WriteAt(plain, 68, AccountPinArea{3, 7});
    RegWriteBinary(HKEY_CURRENT_USER, key, L"DATA", plain);
    EXPECT_EQ(store.LoadSecuredPrintData(), (SecuredUser{L"Al", L"007"}));
    RegWriteBinary(HKEY_CURRENT_USER, key, L"DATA", ByteView(plain).first(77));
    EXPECT_EQ(store.LoadSecuredPrintData(), std::nullopt);
    // A name that fills its field to the end has lost its terminator, and with it the name.
    std::array<wchar_t, kMaxSecuredUserNameLength + 1> unended;
    unended.fill(L'A');
    WriteAt(plain, 2, unended);
    RegWriteBinary(HKEY_CURRENT_USER, key, L"DATA", plain);
    EXPECT_EQ(store.LoadSecuredPrintData(), std::nullopt);
}

TEST(AccountManagementData, HoldsChangesUntilTheyAreSaved) {
    const TestPrinter printer;
    OpenSheet sheet(printer);
    AccountManagementData& data = *sheet.user.GetAccountManagement();
    EXPECT_TRUE(data.Save());
    EXPECT_EQ(data.Load(), SecuredPrintSettings());
    EXPECT_FALSE(data.IsSecuredDataValid() || data.IsConfirmUserInfoValid());

    const SecuredPrintSettings settings{{L"Ann", L"01"}, false, true, true};
    data.SetUserBlock(settings);
    data.SetAccountBlock({.departmentId = L"1000", .pin = {4, 1234}, .confirmAtPrint = 0});
    data.SetIrregularFlag(true);
    EXPECT_EQ(data.Load(), settings);
    EXPECT_EQ(OpenSheet(printer).user.GetAccountManagement()->Load(), SecuredPrintSettings());
    {
        const ImportHook readOnly = RefusePrinterData();
        EXPECT_FALSE(data.Save());
    }
    EXPECT_TRUE(data.Save());

    OpenSheet later(printer);
    AccountManagementData& stored = *later.user.GetAccountManagement();
    EXPECT_TRUE(stored.GetIrregularFlag());
    stored.SetUserText({L"Bob", L"2"});
    EXPECT_TRUE(stored.Save());
    EXPECT_EQ(stored.Load(), (SecuredPrintSettings{{L"Bob", L"2"}, false, true, true}));
    {
        // A change made before anything was read is not read over.
        OpenSheet other(printer);
        AccountManagementData& held = *other.user.GetAccountManagement();
        held.SetUserBlock(settings);
        EXPECT_EQ(held.Load(), settings);
    }
    later.Options().departmentPinEnabled = 1;
    EXPECT_EQ(stored.GetAccountBlock().confirmAtPrint, 0U);
    later.Options().departmentPinEnabled = 0;
    EXPECT_EQ(stored.GetAccountBlock().confirmAtPrint, 1U);

    Account& account = *later.user.GetAccount();
    ASSERT_TRUE(account.Load());
    EXPECT_FALSE(account.ConfirmsAtPrint());
    EXPECT_EQ(FieldText(account.VerifyEntry().value().pin), L"1234");
}

TEST(AccountManagementData, StoresThePinConfirmationAsOnOnlyForAFlagOfOne) {
    const TestPrinter printer;
    OpenSheet sheet(printer);
    AccountManagementData& data = *sheet.user.GetAccountManagement();
    const std::wstring key = *BuildPrinterRegistryKey(printer.Handle(), printer.Name()) + L"\\Secured";
    for (const auto [flag, stored] : {std::pair{0U, 0U}, {1U, 1U}, {2U, 0U}}) {
        SecuredPrintSettings settings;
        settings.confirmUserInfo = flag;
        data.SetUserBlock(settings);
        ASSERT_TRUE(data.Save());
        EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, key, L"ConfirmUserInfo", 7), stored) << flag;
    }
}

TEST(Account, IsCheckedForItsFormAndThenByTheDevice) {
    using enum MessageId;
    struct Case {
        const char* equipment;
        const wchar_t* id;
        const wchar_t* pin;
        bool accepted;
        std::optional<MessageId> message;
    };
    const Case cases[] = {
        {"", L"1000", L"1234", true},
        {"", L"2000", L"", true},
        {"", L"1000", L"1235", false, AccountRejected},
        {"", L"0000", L"1234", false, AccountEntryInvalid},
        {"", L"10000000", L"1234", false, AccountEntryInvalid},
        {"", L"000001000999", L"1234", false, AccountEntryInvalid},
        {"", L"1000", L"4294968530", false, AccountEntryInvalid},
        // Seven of its digits would pass.
        {"", L"1000", L"12345678", false, AccountEntryInvalid},
        {"", L"1000", L"12x", false, AccountEntryInvalid},
        {"has department_names\ndepartment \"77\" number=5 pin=9", L"77", L"9", true},
        {"has department_names", L"77", L"9", false, AccountCheckFailed},
        {"has department_names\nfault request=2 status=14", L"1000", L"1234", false, DeviceCommunicationFailed},
        {"fault request=2 status=0xC0520010", L"1000", L"1234", false, DeviceCommunicationFailed},
        {"fault request=2 refuse=0xC021000F", L"1000", L"1234", false, AccountCheckFailed},
        {"fault open=0xC09884C9", L"1000", L"1234", false, AccountCheckFailed},
        {"fault open=0xC098B001", L"1000", L"1234", false},
    };
    TestPrinter printer;
    OpenSheet sheet(printer);
    Account& account = *sheet.user.GetAccount();
    EXPECT_FALSE(account.Load());
    EXPECT_TRUE(account.ConfirmsAtPrint());
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Equip(printer, test.equipment);
        account.SetEntry(test.id, test.pin);
        EXPECT_EQ(account.Verify(), test.accepted);
        EXPECT_EQ(account.GetFailureMessage(), test.message);
    }
    sheet.Options().departmentSkipVerify = 1;
    EXPECT_TRUE(account.Verify());

    EXPECT_EQ(Account::ValidateId(L"AB12", IdForm::LettersAndDigits), 1U);
    EXPECT_EQ(Account::ValidateId(L"AB12", IdForm::Digits), kInvalidPin);
    EXPECT_EQ(GetAccountQueryMessage({.value = 10}, Language::Japanese), AccountRejected);
}

TEST(ProfileNames, KeepTheirIdsWhileTheDeviceHasThem) {
    const PrivatePrinter printer;
    const auto report = [&](std::initializer_list<const char*> names) {
        std::vector<ProfileRow> rows = {{0, "Built in", 5, 3, 2, wire::kBuiltIn},
                                        {0, "Other language", 5, 3, 2, 3, {{2}}}};
        for (const char* name : names) rows.push_back({0, name, 5, 3, 2, 3});
        EXPECT_TRUE(ApplyDownloadedProfileNames(printer.Handle(), rows));
        std::wstring stored;
        for (const auto& row : LoadDownloadedProfileNames(printer.Handle()))
            stored += std::to_wstring(row.id) + row.name;
        return stored;
    };
    EXPECT_EQ(report({"A", "P", "B"}), L"1A2P3B");
    EXPECT_EQ(report({"Q", "P", "a"}), L"2P4Q5a");
    EXPECT_EQ(GetProfileNameById(printer.Handle(), 4), L"Q");
    EXPECT_EQ(GetProfileNameById(printer.Handle(), 3), L"");
    EXPECT_THAT(GetProfileNameById(printer.Handle(), -2), testing::EndsWith(L"1.5"));

    SaveDownloadedProfileNames(printer.Handle(), std::array{DownloadedProfileName{32765, L"Z"}});
    EXPECT_EQ(report({"X", "Y"}), L"32766X");
    EXPECT_EQ(report({}), L"");
}

}  // namespace
}  // namespace vms::test
