/*
 * Checks the system information part of the report, from its small helpers to the whole text. File
 * times, the choice of a Windows name and monitor paths are tested with given values, without
 * building a report; the other tests read a fixture's report or call helpers on its context. Where
 * an answer depends on the spooler, the printer or the colour profiles, a test can replace it with
 * an import hook or a fault on the simulated printer.
 */
#include "summary/report/system_info.h"

#include <gtest/gtest.h>

#include "base/path.h"
#include "base/registry.h"
#include "resources/summary/ids.h"
#include "summary_fixture.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/device/simulated_printer.h"
#include "support/import_hook.h"

namespace vms::test {
namespace {

TEST(SummaryFileTimes, UseATwelveHourClockOutsideJapan) {
    struct Case {
        WORD hour;
        WORD minute;
        bool japanese;
        std::wstring_view text;
    };
    // Outside Japan the hour runs from 12 to 11 with AM or PM, so 0:30 becomes 12:30 AM and 13:05
    // becomes 01:05 PM. In the Japanese form the year comes first and the hour stays as it is.
    const Case cases[] = {
        {12, 30, false, L"07/31/24 12:30 PM"}, {0, 30, false, L"07/31/24 12:30 AM"},
        {13, 5, false, L"07/31/24 01:05 PM"},  {11, 59, false, L"07/31/24 11:59 AM"},
        {0, 30, true, L"24/07/31 00:30"},      {23, 0, true, L"24/07/31 23:00"},
    };
    for (const Case& test : cases) {
        const SYSTEMTIME time{.wYear = 2024, .wMonth = 7, .wDay = 31, .wHour = test.hour, .wMinute = test.minute};
        EXPECT_EQ(FormatFileTime(time, test.japanese), test.text);
    }
}

TEST(SummaryWindowsName, FollowsVersionProductAndSuite) {
    struct Case {
        WindowsFacts facts;
        WindowsName name;
    };
    // The version alone does not settle the name: 6.0 is Vista on a workstation but a server
    // system otherwise, and there the product tells Small Business from Server 2008. Version 5.2
    // on a 64-bit workstation is still Windows XP, and 10.0 gets an empty name, for which
    // WindowsNameLines writes the number.
    const Case cases[] = {
        {{.major = 6, .minor = 0, .productType = VER_NT_SERVER, .product = 9},
         {IDS_WINDOWS_SMALL_BUSINESS_2008, IDS_WINDOWS_EDITION_STANDARD}},
        {{.major = 6, .minor = 0, .productType = VER_NT_WORKSTATION, .product = 28},
         {IDS_WINDOWS_VISTA, IDS_WINDOWS_ULTIMATE}},
        {{.major = 6, .minor = 0, .productType = VER_NT_SERVER, .product = 7},
         {IDS_WINDOWS_SERVER_2008, IDS_WINDOWS_STANDARD}},
        {{.major = 6, .minor = 1, .productType = VER_NT_SERVER, .product = 50}, {IDS_WINDOWS_SMALL_BUSINESS_2011, 0}},
        {{.major = 6, .minor = 1, .productType = VER_NT_WORKSTATION}, {IDS_WINDOWS_7, 0}},
        {{.major = 5, .minor = 1, .productType = VER_NT_WORKSTATION, .mediaCenter = true},
         {IDS_WINDOWS_XP, IDS_WINDOWS_MEDIA_CENTER}},
        {{.major = 5, .minor = 1, .productType = VER_NT_WORKSTATION, .suiteMask = VER_SUITE_PERSONAL},
         {IDS_WINDOWS_XP, IDS_WINDOWS_HOME}},
        {{.major = 5,
          .minor = 2,
          .productType = VER_NT_SERVER,
          .suiteMask = VER_SUITE_SMALLBUSINESS | VER_SUITE_SMALLBUSINESS_RESTRICTED,
          .serverR2 = true},
         {IDS_WINDOWS_SMALL_BUSINESS_2003_R2, IDS_WINDOWS_EDITION_STANDARD}},
        {{.major = 5, .minor = 2, .productType = VER_NT_WORKSTATION, .architecture = PROCESSOR_ARCHITECTURE_AMD64},
         {IDS_WINDOWS_XP, IDS_WINDOWS_PROFESSIONAL}},
        {{.major = 5, .minor = 0, .productType = VER_NT_SERVER, .suiteMask = VER_SUITE_ENTERPRISE},
         {IDS_WINDOWS_2000, IDS_WINDOWS_ADVANCED_SERVER}},
        {{.major = 10, .minor = 0, .productType = VER_NT_WORKSTATION}, {}},
    };
    for (const Case& test : cases) {
        const WindowsName name = ChooseWindowsName(test.facts);
        EXPECT_EQ(std::pair(name.name, name.edition), std::pair(test.name.name, test.name.edition))
            << test.facts.major << "." << test.facts.minor << " product " << test.facts.product;
    }
}

TEST(SummaryWindowsName, OfANewerWindowsIsItsNumber) {
    SummaryFixture report;
    WindowsFacts facts{.major = 10,
                       .minor = 0,
                       .build = 19045,
                       .productType = VER_NT_WORKSTATION,
                       .suiteMask = VER_SUITE_TERMINAL,
                       .architecture = PROCESSOR_ARCHITECTURE_AMD64,
                       .product = 48};
    // The product type in brackets is the product field, 48, not productType, and the terminal
    // suite bit adds a second line.
    EXPECT_EQ(WindowsNameLines(report.Context(), facts),
              (std::vector<std::wstring>{L"Windows 10.0 (build 19045, product type 48), 64-bit",
                                         L"Terminal Services installed"}));
    // Assigning a whole new value puts the build, suite and architecture back to their defaults,
    // which is why the line ends in 32-bit.
    facts = {.major = 5, .minor = 1, .productType = VER_NT_WORKSTATION, .servicePack = L"Service Pack 3"};
    EXPECT_EQ(WindowsNameLines(report.Context(), facts)[0], L"Windows XP Professional Service Pack 3, 32-bit");
}

TEST(SummaryMonitor, IsListedOnlyWhenItsFileIsRegistered) {
    const std::wstring key = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Sample Monitor";
    const std::wstring driver = L"samplemon.dll";
    // The size counts the terminator too: 14 characters of two bytes, 28 in all.
    ASSERT_TRUE(RegWriteBinary(HKEY_LOCAL_MACHINE, key, L"Driver",
                               BytesAt(driver.c_str(), (driver.size() + 1) * sizeof(wchar_t))));
    const std::optional<std::wstring> path = MonitorDriverPath(L"Sample Monitor");
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with(L"\\samplemon.dll"));
    EXPECT_FALSE(MonitorDriverPath(L"No Such Monitor"));
    // A name with a path in it finds nothing, although its last part is a registered monitor.
    EXPECT_FALSE(MonitorDriverPath(L"..\\Sample Monitor"));
    RegDeleteSubKey(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors", L"Sample Monitor");
}

// The hook is a plain function without room for test data, so the paths that it reports lie here
// and must be set before it is called.
std::vector<std::wstring> hookedProfiles;

int WINAPI EnumerateProfiles(HDC, ICMENUMPROCW report, LPARAM data) {
    int answer = -1;
    // The last callback's answer is the result, and -1 stands for an empty list, as with the real
    // function.
    for (std::wstring& profile : hookedProfiles) answer = report(profile.data(), data);
    return answer;
}

TEST(SummaryColorProfiles, AreListedWholeHoweverLong) {
    SummaryFixture report;
    // These paths have 313 and 314 characters, beyond the 260 of MAX_PATH, so a buffer of that
    // fixed size would cut them.
    hookedProfiles = {L"C:\\" + std::wstring(300, L'a') + L"\\first.icm",
                      L"C:\\" + std::wstring(300, L'b') + L"\\second.icm"};
    const ImportHook profiles(nullptr, "EnumICMProfilesW", EnumerateProfiles);
    EXPECT_EQ(PrinterColorProfiles(report.printer.Name()), hookedProfiles);

    const std::wstring text = report.Part(ReportPart::SystemInformation);
    // The row shows the bare file name at the start of a line, without the long folder.
    EXPECT_NE(text.find(L"\r\nfirst.icm\t"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"\r\nsecond.icm\t"), std::wstring::npos);
}

TEST(SummarySystemInformation, NamesTheDriverThePrinterAndTheFiles) {
    SummaryFixture report;
    const auto version = report.ValueOf(ReportPart::SystemInformation, L"Driver version");
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->starts_with(L"Vemra PostScript 3 Printer Driver ")) << *version;
    EXPECT_EQ(*version, DriverVersionText(report.Context()));
    EXPECT_EQ(report.ValueOf(ReportPart::SystemInformation, L"Printer version"), L"3.14");
    const std::wstring text = report.Part(ReportPart::SystemInformation);
    EXPECT_NE(text.find(L"\r\nDriver files\t\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\r\nWindows\t"), std::wstring::npos);

    // The fault is set after the first reading, so this also shows that the version is asked for
    // again with a later report.
    Equip(report.printer, "fault open=0xC09884C9");
    EXPECT_EQ(report.ValueOf(ReportPart::SystemInformation, L"Printer version"), L"--");
}

TEST(SummarySystemInformation, OfAPseudoPrinterHasNoHeadingOfFiles) {
    SummaryFixture report;
    const PseudoPrinter pseudo(report.printer.Handle(), PseudoPrinterMode::None);
    // The context takes the pseudo printer's handle but the installed printer's name, because
    // TestContext replaces only a missing handle and always sets the name.
    TestContext sheet(report.printer, {.printer = pseudo.Handle(), .mode = ContextMode::DocumentSheetInit});
    const std::wstring text = BuildReportPart(sheet.Context(), sheet.Settings(), ReportPart::SystemInformation);
    EXPECT_NE(text.find(L"\r\nWindows\t"), std::wstring::npos);
    EXPECT_EQ(text.find(L"Driver files"), std::wstring::npos);
    EXPECT_NE(text.find(L".XPD\t"), std::wstring::npos) << "the files are still listed: " << text;
}

TEST(SummarySystemInformation, InThePrinterClassFormHasBlankLinesAndItsOwnUnknownVersion) {
    SummaryFixture report;
    Equip(report.printer, "fault open=0xC09884C9");
    ReportText text;
    SummaryWriter writer(report.Context(), report.Settings(), text);
    AppendPrinterClassSystemInformation(writer);
    EXPECT_TRUE(text.Text().starts_with(L"\r\nSystem information\t\r\nDriver version\t")) << text.Text();
    EXPECT_NE(text.Text().find(L"\r\nPrinter version\tNot known\r\n"), std::wstring::npos);
    // Three line ends in a row make two blank lines above the heading.
    EXPECT_NE(text.Text().find(L"\r\n\r\n\r\nDriver files\t\r\n"), std::wstring::npos) << text.Text();
}

TEST(SummaryDriverVersion, CarriesTheBuildOfTheConfiguration) {
    SummaryFixture plain;
    EXPECT_EQ(DriverBuildSuffix(plain.Context()), L"");
    const Bytes records = ConfigImage()
                              .Number(ConfigRecordId::CustomCode, 1234)
                              .Text(ConfigRecordId::CustomComment, std::wstring_view(L" for the sales office"))
                              .Build();
    SummaryFixture built(SamplePrinter::Colour, {.configuration = records});
    // The code is padded to eight decimal digits, 1234 to 00001234, and the comment follows as it
    // stands, so its leading space must be its own.
    EXPECT_EQ(DriverBuildSuffix(built.Context()), L".00001234 for the sales office");
    EXPECT_TRUE(DriverVersionText(built.Context()).ends_with(L".00001234 for the sales office"));
}

TEST(SummaryDriverVersion, HasNoVersionWhenTheSpoolerDoesNotKnowTheDriver) {
    SummaryFixture report;
    const std::wstring name = report.Context().LoadResourceString(IDS_SUMMARY_DRIVER_NAME);
    // Without this check first, the last one would also pass if no version were ever found.
    EXPECT_TRUE(DriverVersionText(report.Context()).starts_with(name + L" ")) << "a version where one can be had";
    const ImportHook unknown(
        nullptr, "GetPrinterDriverW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD) -> BOOL {
            SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
            return FALSE;
        });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(DriverVersionText(report.Context()), name);
}

TEST(SummaryFileColumns, GiveTheVersionAndTheDateOfTheFile) {
    const TempFolder folder;
    const std::wstring bare = folder.Write(L"bare.dat", Bytes(4));
    const std::wstring columns = FileVersionAndDate(bare, false);
    // Two tabs stand for the version that four plain bytes cannot have, and four more lead to the
    // date, which makes 6 + 17 = 23 characters.
    EXPECT_TRUE(columns.starts_with(L"\t\t\t\t\t\t")) << "no version: two tabs, then the date";
    EXPECT_EQ(columns.size(), 6 + std::wstring_view(L"07/31/24 12:30 PM").size());

    // A file named without its folder is the system directory's.
    const std::wstring system = FileVersionAndDate(L"kernel32.dll", true);
    EXPECT_TRUE(system.starts_with(L"\t")) << system;
    EXPECT_NE(system.find(L"\t\t\t\t"), std::wstring::npos) << "dated";
    EXPECT_EQ(FileVersionAndDate(JoinPath(folder.Path(), L"missing.dat"), false), L"\t\t") << "nothing to date";
}

}  // namespace
}  // namespace vms::test
