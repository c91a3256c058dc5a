// The built DLL, called as the spooler and applications call it.
#include "entry/exports.h"

#include "entry/entry_bench.h"
#include "support/crash_reports.h"
#include "support/import_hook.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::_;
using testing::ElementsAre;
using Exports = EntryBench;

template <typename Type>
Type* Stray() {
    return reinterpret_cast<Type*>(16);
}

TEST_F(Exports, AProgramReadsCapabilitiesAndDefaultsThroughTheSpooler) {
    TestPrinter printer(SamplePrinter::Colour, {.calledBySpooler = true});
    std::wstring name = printer.Name();
    EXPECT_EQ(DeviceCapabilitiesW(name.c_str(), nullptr, DC_COLORDEVICE, nullptr, nullptr), 1);
    EXPECT_GT(DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr), 10);

    Bytes devmode(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), nullptr, nullptr, 0));
    ASSERT_GT(devmode.size(), sizeof(DEVMODEW));
    ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), nullptr, DM_OUT_BUFFER),
              IDOK);
    EXPECT_EQ(AsDevmode(devmode)->dmSize + AsDevmode(devmode)->dmDriverExtra, devmode.size());
    EXPECT_STREQ(reinterpret_cast<char*>(AsDevmode(devmode) + 1), kPrivateSignature);

    // Most programs pass one buffer both ways.
    AsDevmode(devmode)->dmCopies = 3;
    ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode), AsDevmode(devmode),
                                  DM_IN_BUFFER | DM_OUT_BUFFER),
              IDOK);
    EXPECT_EQ(Expand(printer, devmode).pub.dmCopies, 3);
    EXPECT_EQ(Expand(printer, devmode).header.privateFlags & kCutDevmodeFlag, 0);

    // The user's default, stored as the host does it, is where the next program starts.
    PRINTER_INFO_9W userDefault{AsDevmode(devmode)};
    ASSERT_TRUE(SetPrinterW(printer.Handle(), 9, reinterpret_cast<BYTE*>(&userDefault), 0));
    Bytes next(devmode.size());
    DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(next), nullptr, DM_OUT_BUFFER);
    EXPECT_EQ(AsDevmode(next)->dmCopies, 3);
}

TEST_F(Exports, TheCallsWithoutAWindowAnswerAndKeepTheirErrors) {
    constexpr DWORD kDriverDefault = 4;
    const DriverModule driver;
    TestPrinter printer;
    std::wstring name = printer.Name();
    LONG size = 0;
    EXPECT_FALSE(EXPORT_OF(driver, DrvConvertDevMode)(name.data(), nullptr, nullptr, &size, kDriverDefault));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
    Bytes devmode(size);
    EXPECT_TRUE(EXPORT_OF(driver, DrvConvertDevMode)(name.data(), nullptr, AsDevmode(devmode), &size, kDriverDefault));

    DEVQUERYPRINT_INFO query{.hPrinter = printer.Handle(), .pDevMode = AsDevmode(devmode)};
    EXPECT_TRUE(EXPORT_OF(driver, DevQueryPrintEx)(&query));
    query.hPrinter = nullptr;
    EXPECT_FALSE(EXPORT_OF(driver, DevQueryPrintEx)(&query));

    wchar_t unknown[] = L"No such printer";
    EXPECT_FALSE(EXPORT_OF(driver, DrvConvertDevMode)(unknown, nullptr, nullptr, &size, kDriverDefault));
    // Without the printer's description no instance takes the DEVMODE. The answer is not a count of none, which a
    // program asking for the papers would take as the printer's.
    EXPECT_EQ(EXPORT_OF(driver, DrvDeviceCapabilities)(nullptr, unknown, DC_PAPERS, nullptr, AsDevmode(devmode)),
              GDI_ERROR);
    EXPECT_EQ(driver.Find<void>("VemraDeviceMode"), driver.Find<void>("VemraDeviceModeW"));
    EXPECT_NE(driver.Find<void>("DllMain"), nullptr);
}

TEST_F(Exports, ACrashGivesTheFailureAnswerAndOneLogEntry) {
    const DriverModule driver;
    TestPrinter printer;
    wchar_t* const text = Stray<wchar_t>();
    const struct {
        const wchar_t* name;
        std::function<INT_PTR()> call;
        INT_PTR answer;
    } cases[] = {
        {L"DrvDocumentPropertySheets", [&] { return EXPORT_OF(driver, DrvDocumentPropertySheets)(nullptr, 16); }, 0},
        {L"DrvDevicePropertySheets",
         [&] { return EXPORT_OF(driver, DrvDevicePropertySheets)(Stray<PROPSHEETUI_INFO>(), 0); }, 0},
        {L"DrvDocumentEvent",
         [&] {
             return EXPORT_OF(driver, DrvDocumentEvent)(printer.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, 0, text,
                                                        0, nullptr);
         },
         -1},
        {L"DrvPrinterEvent", [&] { return EXPORT_OF(driver, DrvPrinterEvent)(text, 0, 0, 0); }, FALSE},
        {L"DrvUpgradePrinter", [&] { return EXPORT_OF(driver, DrvUpgradePrinter)(1, Stray<BYTE>()); }, FALSE},
        {L"DrvDriverEvent", [&] { return EXPORT_OF(driver, DrvDriverEvent)(DRIVER_EVENT_DELETE, 3, Stray<BYTE>(), 0); },
         TRUE},
        {L"DevQueryPrintEx", [&] { return EXPORT_OF(driver, DevQueryPrintEx)(Stray<DEVQUERYPRINT_INFO>()); }, FALSE},
        {L"DrvConvertDevMode", [&] { return EXPORT_OF(driver, DrvConvertDevMode)(text, nullptr, nullptr, nullptr, 0); },
         FALSE},
        {L"DrvDeviceCapabilities",
         [&] {
             return LONG(EXPORT_OF(driver, DrvDeviceCapabilities)(printer.Handle(), nullptr, DC_PAPERS, text, nullptr));
         },
         -1},
        {L"VemraDeviceModeInit", [&] { return INT_PTR(EXPORT_OF(driver, VemraDeviceModeInit)(text, nullptr)); }, 0},
        {L"VemraDeviceModeTerm", [&] { return EXPORT_OF(driver, VemraDeviceModeTerm)(Stray<DeviceModeConnection>()); },
         0},
        {L"VemraDeviceModeW",
         [&] { return INT_PTR(EXPORT_OF(driver, VemraDeviceModeW)(nullptr, text, nullptr, {}, 0, nullptr, nullptr)); },
         1},
        {L"VemraDeviceModeA",
         [&] {
             return INT_PTR(
                 EXPORT_OF(driver, VemraDeviceModeA)(nullptr, "", nullptr, {}, 0, Stray<DEVMODEA>(), nullptr));
         },
         1},
        {L"NTSpotwiseUIOpen", [&] { return EXPORT_OF(driver, NTSpotwiseUIOpen)(Stray<SpotwiseRequest>()); }, 0},
    };
    for (const auto& [name, call, answer] : cases) {
        SCOPED_TRACE(testing::PrintToString(name));
        ExpectedCrashReports expected;
        EXPECT_EQ(call(), answer);
        ASSERT_EQ(expected.reports.size(), 1U);
        const CrashReport& report = expected.reports[0];
        EXPECT_EQ(report.type, EVENTLOG_ERROR_TYPE);
        ASSERT_THAT(report.strings, ElementsAre(name, _, _, L"ACCESS_VIOLATION"));
        EXPECT_EQ(std::stoull(report.strings[1], nullptr, 16), reinterpret_cast<uintptr_t>(driver.Handle()));
    }
}

TEST_F(Exports, EveryKindOfFaultIsCaughtAndTheCallsContextAndPrinterAreReleased) {
    static int destroyed, closed;
    static void (*fault)();
    overrides.onCreate = [](EntryContext&) { fault(); };
    overrides.onDestroy = [](EntryContext&) { ++destroyed; };
    TestPrinter printer;
    const std::pair<void (*)(), const wchar_t*> faults[] = {
        {[] { RaiseException(EXCEPTION_INT_OVERFLOW, 0, 0, nullptr); }, L"INT_OVERFLOW"},
        {[] { RaiseException(EXCEPTION_BREAKPOINT, 0, 0, nullptr); }, L"80000003"},
        {[] { throw std::bad_alloc(); }, L"C0000017"},
        {[] { throw 1; }, L"E06D7363"},
        {[] { RaiseException(EXCEPTION_STACK_OVERFLOW, 0, 0, nullptr); }, L"STACK_OVERFLOW"},
    };
    for (const auto& [raise, name] : faults) {
        fault = raise;
        destroyed = closed = 0;
        ExpectedCrashReports expected;
        const ImportHook close(nullptr, "ClosePrinter", +[](HANDLE) -> BOOL { return ++closed; });
        EXPECT_FALSE(Call([&](EntryCall& call) {
            call.printer.Reset(printer.Handle());
            return call.CreateDriverContext({.printer = printer.Handle()});
        }));
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(expected.reports.size(), 1U);
        EXPECT_EQ(expected.reports[0].strings.back(), name);
    }
}

TEST_F(Exports, TheEventViewerFindsTheTextOfACrashReport) {
    ExpectedCrashReports expected;
    ReportEntryPointException(L"DrvDocumentEvent", EXCEPTION_IN_PAGE_ERROR, nullptr);
    std::vector<const wchar_t*> inserts;
    for (const std::wstring& text : expected.reports.at(0).strings) inserts.push_back(text.c_str());

    const UniqueModule messages(LoadLibraryExW(L"VMXP0LOG.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE));
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, messages.Get(),
                   expected.reports[0].eventId, 0, text, std::size(text),
                   static_cast<va_list*>(static_cast<void*>(inserts.data())));
    EXPECT_NE(std::wstring_view(text).find(L"IN_PAGE_ERROR in DrvDocumentEvent"), std::wstring_view::npos);
}

}  // namespace
}  // namespace vms::test
