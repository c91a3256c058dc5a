/*
 * Sends printer and driver events to their handlers and checks the printer data, registry values,
 * files and devmode that they leave behind. The fixture makes a printer from a configuration built
 * for the test, so Configure or emplace has to come before Send or a read. Its replaced SDK
 * command answers without a device and notes whether the handler wanted to ask one. Some tests
 * call exported functions instead, and import hooks make single system calls fail.
 */
#include "entry/events/printer_events.h"

#include "base/file.h"
#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"
#include "entry/entry_bench.h"
#include "entry/ps_customizer.h"
#include "support/core/config_image.h"
#include "support/import_hook.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

// The default handed to number reads. No test stores it, so it tells an absent value from a stored
// 0.
constexpr uint32_t kMissing = 0xBAD;

// The printer is optional because its configuration has to be known before it can be made, and
// that differs from test to test.
class PrinterEvents : public EntryBench {
protected:
    PrinterEvents() {
        overrides.getVersionString = GetCustomizerOverrideTable(ContextKind::PrinterEvent).getVersionString;
        // The order of the conditions matters: data is read as a number only once the operation
        // and the id are known to match. Each command overwrites askedPrinter, so it tells of the
        // last one. Done is answered with data left as it was.
        overrides.sdkCommand = [](DriverContext&, SdkOpCode operation, SdkId id, void* data) {
            askedPrinter =
                operation == SdkOpCode::Execute && id == SdkId::GetConfiguration && *static_cast<uint32_t*>(data) == 1;
            return SdkResult::Done;
        };
    }

    // Replaces the printer of an earlier call, so each row of a table starts with a fresh one and
    // none of the previous row's values.
    void Configure(const ConfigImage& image) {
        printer.emplace(SamplePrinter::Colour, TestPrinterOptions{.configuration = image.Build()});
    }

    // Clears the mark first, so that askedPrinter afterwards speaks of this event alone.
    bool Send(int event) {
        askedPrinter = false;
        return Call([&](EntryCall& call) { return HandlePrinterEvent(call, {printer->Name().c_str(), event}); });
    }

    uint32_t Number(const wchar_t* name) const { return SpoolGetPrinterDataDword(printer->Handle(), name, kMissing); }
    // The question mark stands for a missing value.
    std::wstring Text(const wchar_t* name) const {
        return SpoolGetPrinterDataStringOrDefault(printer->Handle(), name, L"?", MAX_PATH);
    }

    // Static, so that the SDK command's lambda can set it without a capture. It therefore outlives
    // each fixture, and Send has to reset it.
    static inline bool askedPrinter;
    std::optional<TestPrinter> printer;
};

TEST_F(PrinterEvents, InstallingGivesThePrinterItsValues) {
    // The two numbers come back as PermitSelect 1 and PermitEdit 0.
    const uint32_t permissions[] = {1, 0};
    Configure(ConfigImage().Block(ConfigRecordId::Permissions, BytesOf(permissions)));
    // This event succeeds without writing the values; they arrive with the initialising one.
    ASSERT_TRUE(Send(PRINTER_EVENT_ATTRIBUTES_CHANGED));
    EXPECT_EQ(Number(L"CheckPermission"), kMissing);

    ASSERT_TRUE(Send(PRINTER_EVENT_INITIALIZE));
    EXPECT_EQ(Text(L"Version"), L"20.70");
    EXPECT_EQ(Number(L"Locale"), GetSystemDefaultLCID());
    EXPECT_EQ(Number(L"PermitSelect"), 1U);
    EXPECT_EQ(Number(L"PermitEdit"), 0U);
    EXPECT_NE(Text(L"SPLUserModePrinterDriver"), L"?");
    EXPECT_EQ(SpoolGetPrinterDataChunksSize(printer->Handle(), L"DeviceOption"), sizeof(CoreDataRecord));
    EXPECT_TRUE(ReadPrinterFontSubstTable(printer->Handle()));

    // What an administrator has set stays; the user's lock button goes.
    const std::wstring product(DriverContext::Create({.printer = printer->Handle()})->GetProductString());
    // The product's name is part of the key, so it is taken from a context of this very printer.
    const UserPrinterKey userKey{product, printer->Name(), kUserCoreDataKey};
    WriteUserPrinterValue(userKey, kLockButtonValue, REG_DWORD, BytesOf(DWORD{2}));
    // The configuration says 0, so a second installation that applied it again would be seen at
    // once.
    SpoolSetPrinterDataDword(printer->Handle(), L"PermitEdit", 1);
    WritePrinterFontSubstTable(printer->Handle(), {{L"Face", L"Courier", 1}});
    // Answers with the hive of the predefined key, so code that asks for the current user's hive
    // gets that of the test's own user.
    const ImportHook user(
        nullptr, "RegOpenCurrentUser", +[](REGSAM, HKEY* key) { return RegOpenKeyW(HKEY_CURRENT_USER, L"", key); });
    ASSERT_TRUE(Send(PRINTER_EVENT_INITIALIZE));
    EXPECT_EQ(Number(L"PermitEdit"), 1U);
    EXPECT_EQ(Number(L"FontSubstTableNum"), 1U);
    EXPECT_FALSE(ReadUserPrinterValue(userKey, kLockButtonValue));
}

// The version is the plain number, a dot, the code padded to eight digits and the comment: 1234
// with ABC gives 20.70.00001234ABC. The same 24 letters join the version when stored as a block
// but not when stored through Text. A code given as a block of 8 bytes counts as none.
TEST_F(PrinterEvents, TheVersionCarriesTheCustomisation) {
    const auto coded = [] { return ConfigImage().Number(ConfigRecordId::CustomCode, 1234); };
    const std::wstring full(24, L'c');
    const struct {
        ConfigImage image;
        std::wstring version, comment;
        uint32_t code;
    } cases[] = {
        {coded().Text(ConfigRecordId::CustomComment, L"ABC"), L"20.70.00001234ABC", L"ABC", 1234},
        {coded().Block(ConfigRecordId::CustomComment, BytesOfElements(full)), L"20.70.00001234" + full, full, 1234},
        {coded().Text(ConfigRecordId::CustomComment, full), L"20.70.00001234", L"", 1234},
        {coded(), L"20.70.00001234", L"?", 1234},
        {ConfigImage().Block(ConfigRecordId::CustomCode, Bytes(8)), L"20.70", L"?", kMissing},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Configure(row.image);
        // Old values are planted first, so a row that expects none proves that the handler removed
        // them and did not merely skip them.
        SpoolSetPrinterDataDword(printer->Handle(), L"CustomCode", 5);
        SpoolSetPrinterDataString(printer->Handle(), L"CustomComment", L"old");
        Send(PRINTER_EVENT_INITIALIZE);
        EXPECT_EQ(Text(L"Version"), row.version);
        EXPECT_EQ(Text(L"CustomComment"), row.comment);
        EXPECT_EQ(Number(L"CustomCode"), row.code);
    }
}

TEST_F(PrinterEvents, ThePrinterIsAskedForItsOptionsUnlessTheConfigurationGivesThem) {
    // An explicit PreConfigured decides: 1 spares the question even without options, and 0 forces
    // it even with them. Without that record, the presence of options decides.
    const auto withOptions = [] { return ConfigImage().Block(ConfigRecordId::DefaultCoreData, Bytes(4)); };
    const std::pair<ConfigImage, bool> cases[] = {
        {ConfigImage().Number(ConfigRecordId::PreConfigured, 1), false},
        {withOptions().Number(ConfigRecordId::PreConfigured, 0), true},
        {withOptions(), false},
        {ConfigImage(), true},
    };
    for (const auto& [image, asked] : cases) {
        Configure(image);
        Send(PRINTER_EVENT_INITIALIZE);
        EXPECT_EQ(askedPrinter, asked);
        // The status is written, as 0, only when the printer was not asked.
        EXPECT_EQ(Number(L"PreConfigStatus"), asked ? kMissing : 0);
    }
}

TEST_F(PrinterEvents, TheConfigurationFileIsCopiedAndListedOnce) {
    const ConfigImage image = ConfigImage("Dealer").Number(ConfigRecordId::CustomCode, 1);
    Configure(image);
    Send(PRINTER_EVENT_INITIALIZE);
    // The second installation must find the first one's entry and not add another.
    Send(PRINTER_EVENT_INITIALIZE);
    // The handler stores the name it gave the copy, so the test need not know how that name is
    // formed.
    const std::wstring copy = Text(L"RenameConfigFile");
    const auto driver = GetDriverInfo3(printer->Handle());
    const std::wstring path = JoinPath(FolderOf(driver->pDriverPath), copy);
    EXPECT_EQ(ReadWholeFile(path), image.Build());
    // Entries are compared by file name, since the list may hold whole paths.
    EXPECT_EQ(std::ranges::count(SplitNameList(driver->pDependentFiles), copy, FileNameOf), 1);
    // The copy lies in the driver's own folder, which no fixture clears here, so the test removes
    // it.
    DeleteFileW(path.c_str());
}

DWORD WINAPI DenyPrinterData(HANDLE, LPWSTR, DWORD, BYTE*, DWORD) {
    return ERROR_ACCESS_DENIED;
}

TEST_F(PrinterEvents, InstallingFailsWithoutTheRightToWrite) {
    Configure(ConfigImage());
    const ImportHook denied(nullptr, "SetPrinterDataW", DenyPrinterData);
    // The failure has to come before the device is asked. A cache refresh succeeds under the same
    // hook.
    EXPECT_FALSE(Send(PRINTER_EVENT_INITIALIZE));
    EXPECT_FALSE(askedPrinter);
    EXPECT_TRUE(Send(PRINTER_EVENT_CACHE_REFRESH));
    EXPECT_FALSE(DrvPrinterEvent(std::wstring(L"No such printer").data(), PRINTER_EVENT_INITIALIZE, 0, 0));
}

TEST_F(PrinterEvents, TheRenderersNameFollowsFromOurs) {
    EXPECT_EQ(UserModeDriverNameOf(L"VMS30MUI.DLL"), L"VMS30MUM.DLL");
    EXPECT_EQ(UserModeDriverNameOf(L"_ABI_D.DLL"), L"_ABM_D.DLL");
    EXPECT_EQ(UserModeDriverNameOf(L"ABM_D.DLL"), L"ABMM.DLL");
    EXPECT_EQ(UserModeDriverNameOf(L".DLL"), std::nullopt);
}

TEST_F(PrinterEvents, AnUpgradeReplacesOnlyASmallerGlobalDevmodeAndReportsItsFailure) {
    const DriverModule driver;
    printer.emplace();
    std::wstring name = printer->Name();
    DRIVER_UPGRADE_INFO_1 information{name.data()};
    const auto upgrade = [&](DWORD level) {
        return EXPORT_OF(driver, DrvUpgradePrinter)(level, reinterpret_cast<BYTE*>(&information));
    };
    // Copies the public part out, as the printer information is a temporary.
    const auto stored = [&] { return *GetPrinterInfo2(printer->Handle())->pDevMode; };
    Bytes devmode = DevmodeOf(*printer);
    // Nine copies serve as the mark: 9 afterwards means the stored devmode was kept, 1 that the
    // driver's default replaced it.
    AsDevmode(devmode)->dmCopies = 9;

    printer->StoreDevmode(*AsDevmode(devmode));
    // Level 3 is refused, while 1 and 2 are accepted.
    EXPECT_FALSE(upgrade(3));
    EXPECT_TRUE(upgrade(1));
    EXPECT_EQ(Number(L"Locale"), GetSystemDefaultLCID());
    EXPECT_EQ(stored().dmCopies, 9);

    // Four bytes fewer than the driver's own private part make the devmode count as smaller. After
    // the upgrade the size is back up by 4.
    AsDevmode(devmode)->dmDriverExtra -= 4;
    printer->StoreDevmode(*AsDevmode(devmode));
    EXPECT_TRUE(upgrade(2));
    EXPECT_EQ(stored().dmCopies, 1);
    EXPECT_EQ(stored().dmDriverExtra, AsDevmode(devmode)->dmDriverExtra + 4);

    // The small devmode is stored again, because only then does the upgrade have to write one and
    // run into the refusal.
    printer->StoreDevmode(*AsDevmode(devmode));
    {
        // Hooks the driver module's imports, not the test's, since upgrade calls the export of
        // that module.
        const ImportHook refused(
            driver.Handle(), "SetPrinterW", +[](HANDLE, DWORD, BYTE*, DWORD) -> BOOL {
                SetLastError(ERROR_ACCESS_DENIED);
                return FALSE;
            });
        EXPECT_FALSE(upgrade(1));
        EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
    }

    // This call reports its error by return value, and the upgrade has to turn that into the last
    // error.
    const ImportHook denied(driver.Handle(), "SetPrinterDataW", DenyPrinterData);
    EXPECT_FALSE(upgrade(1));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
}

// Of the four files only vm.upd and other.upd are listed as dependent. Deleting removes vm.upd and
// also the unlisted vm2.UPD in the same folder, whatever the case of its extension, while
// other.upd stays although it is listed.
TEST(DriverEvents, TheEventSourceIsRegisteredAndDeletingRemovesTheUpdateFiles) {
    const TempFolder folder;
    std::vector<std::wstring> paths;
    for (const wchar_t* name : {L"vm.upd", L"vm2.UPD", L"vm.update", L"other.upd"})
        paths.push_back(folder.Write(name, Bytes(1)));
    const auto existing = [&] {
        std::string marks;
        for (const std::wstring& path : paths)
            marks += GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? '-' : 'x';
        return marks;
    };
    std::wstring module = L"C:\\drivers\\7\\VMS30MUI.DLL";
    // The last explicit null and the string's own terminator together form the double null that
    // ends the list.
    std::wstring files = module + L'\0' + paths[0] + L'\0' + paths[3] + L'\0';
    DRIVER_INFO_3W driver{.pDriverPath = module.data(), .pDependentFiles = files.data()};
    const std::wstring key = L"SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\VemraPrinterDriver7";
    const auto messageFile = [&] { return RegReadStringOrDefault(HKEY_LOCAL_MACHINE, key, L"EventMessageFile", L"?"); };

    // A driver event at level 1 succeeds and does nothing. The read after it also shows that no
    // earlier run left the key behind.
    EXPECT_TRUE(DrvDriverEvent(DRIVER_EVENT_DELETE, 1, reinterpret_cast<BYTE*>(&driver), 0));
    EXPECT_EQ(messageFile(), L"?");
    DrvDriverEvent(DRIVER_EVENT_INITIALIZE, 3, reinterpret_cast<BYTE*>(&driver), 0);
    EXPECT_EQ(messageFile(), L"C:\\drivers\\7\\VMXP0LOG.DLL");
    EXPECT_EQ(RegReadDword(HKEY_LOCAL_MACHINE, key, L"TypesSupported", 0), 3U);
    EXPECT_EQ(existing(), "xxxx");
    // A name without a folder would be looked for in the current directory, whose files are not the driver's.
    std::wstring bare = module + L'\0' + L"vm.upd" + L'\0';
    DRIVER_INFO_3W bareDriver{.pDriverPath = module.data(), .pDependentFiles = bare.data()};
    wchar_t current[MAX_PATH] = {};
    // Moves into the folder that does hold a vm.upd, so a handler that resolved the bare name
    // would delete it. The old directory is restored before the checks.
    GetCurrentDirectoryW(MAX_PATH, current);
    SetCurrentDirectoryW(folder.Path().c_str());
    DrvDriverEvent(DRIVER_EVENT_DELETE, 3, reinterpret_cast<BYTE*>(&bareDriver), 0);
    SetCurrentDirectoryW(current);
    EXPECT_EQ(existing(), "xxxx");
    DrvDriverEvent(DRIVER_EVENT_DELETE, 3, reinterpret_cast<BYTE*>(&driver), 0);
    EXPECT_EQ(existing(), "--xx");
    // The key is machine-wide and would spoil the first check of the next run.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str());
}

}  // namespace
}  // namespace vms::test
