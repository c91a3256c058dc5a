#include "core/spooler/spooler.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "base/last_error.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/guarded_buffer.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(PseudoPrinter, OnlyAWholeReadableBlockIsOne) {
    const PseudoPrinter pseudo;
    EXPECT_TRUE(IsPseudoPrinter(pseudo.Handle()));

    const GuardedBuffer guarded(16);
    const uint64_t signatureAlone = kPseudoPrinterSignature;
    const ByteSpan last = guarded.Place(BytesOf(signatureAlone));
    const PrivatePrinter real;
    for (HANDLE handle :
         {HANDLE{}, real.Handle(), INVALID_HANDLE_VALUE, HANDLE{last.data()}, HANDLE{last.data() + 8}}) {
        EXPECT_FALSE(IsPseudoPrinter(handle));
        EXPECT_EQ(GetPseudoPrinterWord4(handle), PseudoPrinterMode::None);
        EXPECT_EQ(GetPseudoPrinterWord8(handle), 1u);
        EXPECT_EQ(GetPseudoPrinterVersion(handle), 0u);
        EXPECT_FALSE(SetPseudoPrinterNumber(handle, PseudoValue::ProfileCount, 1));
        EXPECT_FALSE(GetPseudoPrinterValue(handle, PseudoValue::ProfileCount));
    }
}

TEST(PseudoPrinter, NumbersReachTheirFieldsAndAZeroSizeIsAbsent) {
    const PseudoPrinter pseudo(PseudoPrinterMode::EditProfiles, 0x20001);
    const HANDLE printer = pseudo.Handle();
    const struct {
        PseudoValue id;
        size_t offset;
        bool isSize;
    } cases[] = {
        {PseudoValue::ProfilesSize, 9504, true},    {PseudoValue::ProfileCount, 9508, false},
        {PseudoValue::WatermarksSize, 10392, true}, {PseudoValue::WatermarkCount, 10396, false},
        {PseudoValue::EmulatedSystem, 20, false},   {PseudoValue::DevmodeSize, 10536, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ASSERT_TRUE(SetPseudoPrinterNumber(printer, c.id, 77));
        EXPECT_EQ(static_cast<const uint8_t*>(printer)[c.offset], 77);
        EXPECT_THAT(GetPseudoPrinterValue(printer, c.id), Optional(ElementsAre(77, 0, 0, 0)));
        SetPseudoPrinterNumber(printer, c.id, 0);
        EXPECT_EQ(GetPseudoPrinterNumber(printer, c.id).has_value(), !c.isSize);
    }
    EXPECT_FALSE(SetPseudoPrinterNumber(printer, PseudoValue{15}, 1));
    EXPECT_FALSE(GetPseudoPrinterValue(printer, PseudoValue{15}));

    EXPECT_EQ(GetPseudoPrinterVersion(printer), 0x20001u);
    EXPECT_FALSE(SetPseudoPrinterValue(printer, PseudoValue::ProfileSaved, BytesOf(uint16_t{1})));
    EXPECT_TRUE(SetPseudoPrinterNumber(printer, PseudoValue::ProfileSaved, 1));
    EXPECT_THAT(GetPseudoPrinterNumber(printer, PseudoValue::ProfileSaved), Optional(1u));
    pseudo.Block().attributes = nullptr;
    EXPECT_EQ(GetPseudoPrinterVersion(printer), 0u);
    EXPECT_FALSE(SetPseudoPrinterNumber(printer, PseudoValue::ProfileSaved, 1));
}

TEST(PseudoPrinter, DataAreReadByTheirSizeButNeverPastWhatIsKept) {
    const PseudoPrinter pseudo;
    const HANDLE printer = pseudo.Handle();
    for (const auto& [data, size] : {std::pair{PseudoValue::Profiles, PseudoValue::ProfilesSize},
                                     {PseudoValue::Watermarks, PseudoValue::WatermarksSize},
                                     {PseudoValue::Devmode, PseudoValue::DevmodeSize}}) {
        EXPECT_FALSE(GetPseudoPrinterValue(printer, data));
        ASSERT_TRUE(SetPseudoPrinterValue(printer, data, Bytes{1, 2, 3}));
        SetPseudoPrinterNumber(printer, size, 2);
        EXPECT_THAT(GetPseudoPrinterValue(printer, data), Optional(ElementsAre(1, 2)));
        SetPseudoPrinterNumber(printer, size, 0x10000000);
        EXPECT_THAT(GetPseudoPrinterValue(printer, data), Optional(ElementsAre(1, 2, 3)));
    }
}

TEST(PseudoPrinter, ATextMustFitItsFieldAndEndInIt) {
    const PseudoPrinter pseudo;
    const auto name = [&] { return GetPseudoPrinterText(pseudo.Handle(), PseudoValue::ProfileName).value(); };
    const auto store = [&](const std::wstring& text) {
        return SetPseudoPrinterValue(pseudo.Handle(), PseudoValue::ProfileName, BytesOfElements(text));
    };
    EXPECT_TRUE(store(L"Quarterly report"));
    EXPECT_TRUE(store(L"Draft"));
    EXPECT_EQ(name(), L"Draft");
    EXPECT_FALSE(store(std::wstring(33, L'x')));
    EXPECT_EQ(name(), L"");
    EXPECT_TRUE(store(std::wstring(32, L'x')));
    EXPECT_EQ(name(), L"");
    EXPECT_FALSE(SetPseudoPrinterValue(pseudo.Handle(), PseudoValue::HelpFile, BytesOf(L"help")));
}

TEST(PseudoPrinter, GivesDriverInformationInExactlyTheSizeItAsksFor) {
    const PseudoPrinter pseudo;
    PseudoPrinterBlock& block = pseudo.Block();
    CopyText(block.driverName, L"Name");
    CopyText(block.driverPath, L"C:\\d.dll");
    CopyText(block.dataFile, L"a.xpd");
    CopyText(block.helpFile, L"h.chm");
    std::ranges::fill(block.monitorName, L'x');
    block.dependentFiles = L"one\0two\0";

    constexpr DWORD kBasic = 10 + 4 + 18 + 12 + 4;
    constexpr DWORD kFull = kBasic + 12 + 18 + 2 + 4;
    const DWORD sizes[] = {8 + 10, 48 + kBasic, 80 + kFull, 88 + kFull, 64 + kBasic, 136 + kFull};
    for (DWORD level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const DWORD size = sizes[level - 1];
        const GuardedBuffer guarded(size);
        DWORD needed = 0;
        EXPECT_FALSE(SpoolGetPrinterDriver(&block, nullptr, level, guarded.Last(size - 1).data(), size - 1, &needed));
        EXPECT_EQ(GetSavedLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
        EXPECT_EQ(needed, size);
        EXPECT_TRUE(SpoolGetPrinterDriver(&block, nullptr, level, guarded.Last(size).data(), size, &needed));
        EXPECT_EQ(GetSavedLastError(), DWORD{ERROR_SUCCESS});
    }
    const auto driver = GetDriverInfo3(&block);
    ASSERT_TRUE(driver);
    EXPECT_STREQ(driver->pName, L"Name");
    EXPECT_STREQ(driver->pDriverPath, L"C:\\d.dll");
    EXPECT_STREQ(driver->pDataFile, L"a.xpd");
    EXPECT_STREQ(driver->pConfigFile, L"");
    EXPECT_STREQ(driver->pHelpFile, L"h.chm");
    EXPECT_STREQ(driver->pMonitorName, L"");
    EXPECT_THAT(SplitNameList(driver->pDependentFiles), ElementsAre(L"one", L"two"));
    EXPECT_TRUE(SpoolGetPrinterDriverAlloc(&block, 7).empty());
    ClearSavedLastError();
}

TEST(PseudoPrinter, EmulatesFourSystems) {
    const PseudoPrinter pseudo;
    const auto version = [&](uint32_t system, DWORD size) -> std::wstring {
        pseudo.Block().system = EmulatedSystem{system};
        OSVERSIONINFOEXW v{.dwOSVersionInfoSize = size, .szCSDVersion = L"old", .wProductType = 9};
        if (!SpoolGetVersionEx(pseudo.Handle(), reinterpret_cast<OSVERSIONINFOW&>(v))) return L"refused";
        return FormatText(L"%u.%u.%u %u %u%s", v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber, v.dwPlatformId,
                          v.wProductType, v.szCSDVersion);
    };
    EXPECT_EQ(version(1, 284), L"4.90.73010104 1 0");
    EXPECT_EQ(version(2, 284), L"4.0.1381 2 1");
    EXPECT_EQ(version(3, 276), L"5.1.2600 2 9");
    EXPECT_EQ(version(4, 284), L"5.2.3790 2 3");
    EXPECT_EQ(version(5, 284), L"refused");
    EXPECT_EQ(version(3, 280), L"refused");
}

TEST(PseudoPrinter, KeepsItsOwnValuesAndTouchesNeitherSpoolerNorRegistry) {
    const PrivateUserRegistry registry;
    const ImportHook writes(
        nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD {
            ADD_FAILURE();
            return ERROR_INVALID_HANDLE;
        });
    const PseudoPrinter pseudo;
    const HANDLE printer = pseudo.Handle();
    const HKEY user = HKEY_CURRENT_USER;

    EXPECT_TRUE(SpoolSetPrinterDataString(printer, L"A", std::wstring(40, L'p'), PseudoSlot::CurrentProfileName));
    EXPECT_TRUE(SpoolSetPrinterDataString(printer, L"A", L"forgotten"));
    EXPECT_EQ(SpoolGetPrinterDataString(printer, L"B", 64, PseudoSlot::CurrentProfileName), std::wstring(31, L'p'));
    EXPECT_EQ(SpoolGetPrinterDataStringOrDefault(printer, L"A", L"default", 64), L"default");

    EXPECT_TRUE(SpoolSetPrinterDataDword(printer, L"A", 5, PseudoSlot::PermitEdit));
    EXPECT_TRUE(SpoolSetPrinterDataDword(printer, L"A", 6));
    EXPECT_EQ(SpoolGetPrinterDataDword(printer, L"A", 9, PseudoSlot::PermitEdit), 5u);
    EXPECT_EQ(SpoolGetPrinterDataDword(printer, L"A", 9, PseudoSlot::PermitSelect), 1u);
    EXPECT_EQ(SpoolGetPrinterDataDword(printer, L"A", 9), 9u);

    Bytes buffer(2);
    EXPECT_FALSE(SpoolReadPrinterDataChunks(printer, L"A", buffer, PseudoSlot::DeviceOption));
    EXPECT_TRUE(SpoolWritePrinterDataChunks(printer, L"A", Bytes{7, 8, 9}, PseudoSlot::DeviceOption));
    EXPECT_TRUE(SpoolSetPrinterDataDword(printer, L"A", 0, PseudoSlot::DeviceOptionSize));
    EXPECT_EQ(SpoolGetPrinterDataDword(printer, L"A", 0, PseudoSlot::DeviceOptionSize), 3u);
    EXPECT_TRUE(SpoolReadPrinterDataChunks(printer, L"A", buffer, PseudoSlot::DeviceOption));
    EXPECT_THAT(buffer, ElementsAre(7, 8));
    EXPECT_FALSE(SpoolReadPrinterDataChunks(printer, L"A", buffer));

    EXPECT_TRUE(SpoolSetPrinterDataBinary(printer, L"A", buffer));
    EXPECT_FALSE(SpoolGetPrinterDataBinary(printer, L"A"));
    EXPECT_EQ(SpoolGetPrinterData(printer, L"A", nullptr, nullptr, 0, nullptr), DWORD{ERROR_INVALID_DATA});

    EXPECT_TRUE(SpoolRegWriteDword(printer, user, L"Key", L"A", 4, PseudoSlot::RegistryNumberA));
    EXPECT_TRUE(SpoolRegWriteBinary(printer, user, L"Key", L"A", buffer, PseudoSlot::RegistryData));
    EXPECT_EQ(SpoolRegReadDword(printer, user, L"Key", L"A", 9, PseudoSlot::RegistryNumberA), 4u);
    EXPECT_EQ(SpoolRegReadDword(printer, user, L"Key", L"A", 9, PseudoSlot::RegistryNumberB), 0u);
    EXPECT_THAT(SpoolRegReadBinary(printer, L"A", PseudoSlot::RegistryData), Optional(buffer));
    EXPECT_FALSE(SpoolRegReadBinary(printer, L"A"));
    EXPECT_EQ(SpoolRegReadDword(nullptr, user, L"Key", L"A", 9), 9u);
    for (const PseudoSlot slot : {PseudoSlot::RegistryData, PseudoSlot::RegistryNumberA}) {
        EXPECT_TRUE(SpoolRegDeleteSubKey(printer, user, L"", L"Key", slot));
    }
    EXPECT_FALSE(SpoolRegReadBinary(printer, L"A", PseudoSlot::RegistryData));
    EXPECT_EQ(SpoolRegReadDword(printer, user, L"Key", L"A", 9, PseudoSlot::RegistryNumberA), 0u);
}

TEST(PseudoPrinter, HasFormsOnlyWhenItBorrowsTheServers) {
    DWORD needed = 0;
    DWORD count = 0;
    EXPECT_FALSE(SpoolEnumForms(PseudoPrinter().Handle(), 1, nullptr, 0, &needed, &count));
    EXPECT_EQ(needed, 0u);
    EXPECT_FALSE(
        SpoolEnumForms(PseudoPrinter(PseudoPrinterMode::ServerForms).Handle(), 1, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
    EXPECT_GT(needed, 0u);
}

TEST(Spooler, ARealPrinterGoesByNamesAndIgnoresSlots) {
    const PrivateUserRegistry registry;
    const PrivatePrinter real;
    const HANDLE printer = real.Handle();
    EXPECT_EQ(GetPrinterInfo2(printer)->pPrinterName, real.Name());

    EXPECT_FALSE(SpoolFindPrinterDataDword(printer, L"Size", PseudoSlot::DeviceOptionSize));
    EXPECT_TRUE(SpoolSetPrinterDataDword(printer, L"Size", 0, PseudoSlot::DeviceOptionSize));
    EXPECT_THAT(SpoolFindPrinterDataDword(printer, L"Size"), Optional(0u));

    EXPECT_TRUE(SpoolSetPrinterDataString(printer, L"Text", L"abcd"));
    EXPECT_EQ(SpoolGetPrinterDataStringOrDefault(printer, L"Text", L"no", 4), L"abcd");
    EXPECT_EQ(SpoolGetPrinterDataStringOrDefault(printer, L"Text", L"no", 3), L"no");
    EXPECT_EQ(SpoolDeletePrinterData(printer, L"Text"), DWORD{ERROR_SUCCESS});
    EXPECT_FALSE(SpoolGetPrinterDataString(printer, L"Text", 4));

    EXPECT_TRUE(SpoolWritePrinterDataChunks(printer, L"Big", Bytes(1500, 1)));
    EXPECT_EQ(SpoolGetPrinterDataChunksSize(printer, L"Big"), 1500u);
    SpoolDeletePrinterDataChunks(printer, L"Big");
    EXPECT_EQ(SpoolGetPrinterDataChunksSize(printer, L"Big"), 0u);

    EXPECT_TRUE(SpoolRegWriteBinary(printer, HKEY_CURRENT_USER, L"Key", L"Both", BytesOf(uint32_t{1})));
    EXPECT_TRUE(SpoolSetPrinterDataBinary(printer, L"Both", Bytes{2}));
    EXPECT_EQ(SpoolRegReadDword(printer, HKEY_CURRENT_USER, L"Key", L"Both", 0), 1u);
    EXPECT_THAT(SpoolRegReadBinary(printer, L"Both"), Optional(ElementsAre(2)));
}

TEST(Spooler, ARecordComesWholeInAsFewCallsAsItsSizeAllows) {
    // The record's size at each call: it may grow while the driver asks.
    static std::vector<DWORD> sizes;
    static size_t calls = 0;
    const ImportHook answer(
        nullptr, "GetPrinterDriverW", +[](HANDLE, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed) -> BOOL {
            *needed = sizes[std::min(calls++, sizes.size() - 1)];
            if (size < *needed) {
                SetLastError(ERROR_INSUFFICIENT_BUFFER);
                return FALSE;
            }
            auto* info = reinterpret_cast<DRIVER_INFO_2W*>(buffer);
            info->pName = reinterpret_cast<wchar_t*>(buffer + *needed) - 2;
            std::wcscpy(info->pName, L"x");
            return TRUE;
        });
    const struct {
        std::vector<DWORD> sizes;
        size_t calls;
        bool found;
    } cases[] = {
        {{300}, 1, true},
        {{10000}, 2, true},
        {{5000, 9000}, 3, true},
        {{5000, 9000, 20000}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizes.back());
        sizes = c.sizes;
        calls = 0;
        const Bytes record = SpoolGetPrinterDriverAlloc(nullptr, 2);
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(!record.empty(), c.found);
        if (!c.found) continue;
        EXPECT_EQ(record.size(), c.sizes.back());
        EXPECT_STREQ(reinterpret_cast<const DRIVER_INFO_2W*>(record.data())->pName, L"x");
    }
}

TEST(Spooler, AFileThatTheClientMayNotOpenIsOpenedAsTheSpooler) {
    static std::string steps;
    steps.clear();
    static const auto revert = +[]() -> HANDLE { return steps += "revert ", &steps; };
    static const auto impersonate =
        +[](HANDLE token) -> BOOL { return steps += token == &steps ? "back" : "wrong", TRUE; };
    const ImportHook lookUp(
        nullptr, "GetProcAddress", +[](HMODULE, const char* name) {
            return name == std::string_view("RevertToPrinterSelf") ? reinterpret_cast<void*>(revert)
                                                                   : reinterpret_cast<void*>(impersonate);
        });
    const ImportHook create(
        nullptr, "CreateFileW", +[]() -> HANDLE {
            const bool reverted = steps.ends_with("revert ");
            steps += "open ";
            return reverted ? HANDLE{&steps} : INVALID_HANDLE_VALUE;
        });
    EXPECT_EQ(CreateFileAsPrinterSelf(L"file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), &steps);
    EXPECT_EQ(steps, "open revert open back");
}

}  // namespace
}  // namespace vms::test
