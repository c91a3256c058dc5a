// The configuration object against the simulated printers.

#include "base/printer_data.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "device/configuration/mailboxes.h"
#include "device/open_sheet.h"
#include "device/stores/calibration_store.h"
#include "device/stores/identity_cache.h"
#include "psmodel/media/media_table.h"
#include "psmodel/profiles/color_profile_names.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

// The row is returned by value because the list ends with this function. A bin that is not there
// gives a default row, which callers recognise by its BinId::None.
BinListRow BinOf(OpenSheet& sheet, BinId id) {
    const auto bins = sheet.context->Core().GetBinList();
    const auto bin = std::ranges::find(bins, id, &BinListRow::binId);
    return bin == bins.end() ? BinListRow() : *bin;
}

std::vector<std::wstring> BrandMediaNames(const TestPrinter& printer) {
    // Opening a new sheet makes the names come from what has been stored, not from what the
    // caller's own sheet still holds in memory.
    OpenSheet sheet(printer);
    std::vector<std::wstring> names;
    for (const MediaRecord& medium : sheet.Configuration().GetMediaLibrary().GetBrandMedia()) {
        names.push_back(sheet.Configuration().GetMediaName(medium.brandId, medium.media));
    }
    return names;
}

TEST(GetConfiguration, FindsWhatEachSampleIsDeliveredWith) {
    for (const SamplePrinter sample :
         {SamplePrinter::Colour, SamplePrinter::Production, SamplePrinter::ColourProduction}) {
        SCOPED_TRACE(ToRaw(sample));
        const TestPrinter printer(sample);
        OpenSheet sheet(printer);
        // The delivered options are taken out and an empty block is left behind, so what the
        // comparisons find must have come from the device.
        const PsOptionBlock delivered = std::exchange(sheet.Options(), {});

        // Without a window there is nobody to ask, so the query runs straight through.
        ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));

        const PsOptionBlock& found = sheet.Options();
        EXPECT_EQ(found.finishers.Raw(), delivered.finishers.Raw());
        EXPECT_EQ(found.punchers.Raw(), delivered.punchers.Raw());
        // OneCassette is removed from both sides, so a difference in that feeder alone does not
        // fail the test.
        EXPECT_EQ(found.feeders.Without(Feeder::OneCassette).Raw(),
                  delivered.feeders.Without(Feeder::OneCassette).Raw());
        EXPECT_TRUE(found.options.Has({DeviceOption::DuplexUnit, DeviceOption::HardDisk}));
        EXPECT_GT(sheet.context->Core().GetBinList().size(), 4U);
        for (const BinListRow& bin : sheet.context->Core().GetBinList()) {
            // This range test relies on the inserter's bins having consecutive values. These bins
            // and the automatic ones are let off from reporting a level.
            const bool inserter = bin.binId >= BinId::Inserter && bin.binId <= BinId::InserterThird;
            if (!bin.automatic && !inserter)
                EXPECT_NE(static_cast<int16_t>(bin.paperLevel), kLevelNotReported) << ToRaw(bin.binId);
        }
    }
}

TEST(GetConfiguration, ANewContextSeesSourcesMailboxesProfilesAndMedia) {
    const TestPrinter printer;
    {
        OpenSheet sheet(printer);
        const MessageLog log;
        EXPECT_FALSE(sheet.Configuration().HasStoredBoxNames());
        ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(log.window.Get()));
        // The order matters: the question comes before the query, and the success message is the
        // only one after it.
        EXPECT_THAT(log.texts, ElementsAre(sheet.Text(MessageId::ConfirmGetDeviceStatus),
                                           sheet.Text(MessageId::DeviceQuerySucceeded)));
        EXPECT_TRUE(sheet.Configuration().WereBoxNamesFetched());
        EXPECT_TRUE(sheet.Configuration().TestFetchedConfiguration());
        // TestFetchedConfiguration is true straight after a fetch and false once this flag stands
        // in the core data, so the flag must be set between the two checks.
        sheet.user.GetCoreData()->header.flags.Set(CoreDataFlag::FetchedFromDevice);
        EXPECT_FALSE(sheet.Configuration().TestFetchedConfiguration());
        // Saving comes last in this block. The sheet closes with the block, and the one opened
        // next can see only what was stored.
        ASSERT_TRUE(sheet.context->Core().SaveCoreData(*sheet.user.GetCoreData()));
    }

    OpenSheet sheet(printer);
    EXPECT_EQ(BinOf(sheet, BinId::Cassette2).paperId, PaperId::A3);
    EXPECT_EQ(BinOf(sheet, BinId::Cassette2).paperLevel, 40);
    EXPECT_EQ(BinOf(sheet, BinId::Cassette3).mediaType, MediaType::Recycled);
    EXPECT_EQ(sheet.Options().sources[4].brandId, 1);
    EXPECT_TRUE(IsMediaAllowed(sheet.Options().availableMedia, MediaType::Heavy1));
    EXPECT_FALSE(IsMediaAllowed(sheet.Options().availableMedia, MediaType::Transparency));

    // Box 7 is the fourth that the device lists.
    const Mailboxes& boxes = sheet.Configuration().GetMailboxes();
    EXPECT_TRUE(boxes.WereStored());
    // Names are found by the box's own number, not by its place in the device's list. Box 3, which
    // has no name, gives an empty text and not the name of a neighbour.
    EXPECT_EQ(boxes.GetName(7), L"Marketing");
    EXPECT_EQ(boxes.GetName(3), L"");
    EXPECT_TRUE(boxes.IsProofPrintBox(2));
    EXPECT_FALSE(boxes.IsProofPrintBox(1));

    const auto profiles = ReadDownloadedProfiles(printer.Handle());
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_EQ(FieldText(profiles[1].name), "Coated Proof");
    EXPECT_EQ(profiles[1].colorSpace, ProfileColorSpace::Cmyk);
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Company Letterhead", L"Brochure Gloss 160", L"Divider Tabs"));
}

TEST(GetConfiguration, AStoredMailboxNameWithoutItsTerminatorIsCutToTheLongestName) {
    const TestPrinter printer;
    // A stored name takes 66 bytes, the last of which is meant for the terminator, so at most 65
    // characters are text.
    constexpr size_t kStoredName = 66;
    // Two full records without a single zero: a reader that looked for the terminator would run
    // from the first name into the second and then past the end.
    const Bytes names(kStoredName * 2, 'n');
    ASSERT_TRUE(SpoolWritePrinterDataChunks(printer.Handle(), L"BoxName", names));
    const Mailboxes boxes(printer.Handle());
    // The 66th character is dropped, which gives 65, and the second name starts at its own record,
    // not where the first one stopped.
    EXPECT_EQ(boxes.GetName(0), std::wstring(kStoredName - 1, L'n'));
    EXPECT_EQ(boxes.GetName(1), std::wstring(kStoredName - 1, L'n'));
}

TEST(GetConfiguration, APrinterControllerAlsoTellsThePapersNames) {
    const TestPrinter printer(SamplePrinter::Mono);
    OpenSheet sheet(printer);
    // Before the query the bin is missing altogether, so the paper and its name found afterwards
    // can only have come from the device.
    ASSERT_EQ(BinOf(sheet, BinId::Cassette2).binId, BinId::None);
    ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));
    EXPECT_EQ(BinOf(sheet, BinId::Cassette2).paperId, PaperId::Letter);
    EXPECT_EQ(FieldText(BinOf(sheet, BinId::Cassette2).paperName), "US orders");
}

TEST(GetConfiguration, AFailureGivesOneMessageAndLosesNothing) {
    TestPrinter printer;
    OpenSheet sheet(printer);
    ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));
    // The copy is taken after a successful query, so a failure that merely emptied the options
    // would be noticed too.
    const PsOptionBlock before = sheet.Options();
    // The query must leave the process's current directory as it was, even when it fails.
    const auto directory = std::filesystem::current_path();
    const auto expectRefusal = [&](MessageId message) {
        const MessageLog log;
        EXPECT_FALSE(sheet.Configuration().GetConfigurationFromDevice(log.window.Get()));
        // The first text is the question before the query, so exactly one message may report the
        // failure.
        EXPECT_THAT(log.texts, ElementsAre(testing::_, sheet.Text(message)));
        // The whole block is compared byte by byte, so no field can change unnoticed, not even one
        // that other tests do not look at.
        EXPECT_TRUE(std::ranges::equal(BytesOf(sheet.Options()), BytesOf(before)));
        // A new sheet reads the stored names. Box 1 would be called "Other" if a failed query had
        // written the device's new list.
        EXPECT_EQ(OpenSheet(printer).Configuration().GetMailboxes().GetName(1), L"Accounts");
        EXPECT_EQ(std::filesystem::current_path(), directory);
    };

    // Each fault comes together with changed equipment. Without the change, options taken over
    // from a query that failed halfway would look just like the old ones.
    const std::string changes = "\noption none\nmailbox \"Other\" number=1";
    const std::pair<std::string, MessageId> cases[] = {
        {"fault open=0xC09884C9", MessageId::DeviceAccessDenied},
        {"product \"vemra colour\"", MessageId::DeviceQueryFailed},
        {"fault request=4 refuse=0xC021000F", MessageId::DeviceBusy},
        {"fault request=9 status=0xC098B001", MessageId::DeviceQueryUnsupported},
        {"fault request=5 status=1", MessageId::DeviceQueryFailed},
        {"fault request=3 silent", MessageId::DeviceQueryFailed},
        {"fault request=3 late=5000", MessageId::DeviceQueryFailed},
        {"fault endless", MessageId::DeviceQueryFailed},
    };
    for (const auto& [fault, message] : cases) {
        SCOPED_TRACE(fault);
        std::optional<ShortDeviceWait> impatient;
        // Only the two faults where request 3 is silent or late need the short wait. The optional
        // ends with each round of the loop, so the other cases keep the normal wait.
        if (fault.find("request=3") != std::string::npos) impatient.emplace();
        Equip(printer, fault + changes);
        expectRefusal(message);
    }

    // From here on the device has no fault, only the changed equipment, so the failures below are
    // caused by the hooks.
    Equip(printer, changes);
    {
        // Each attempt to load a library through this import gives null, which must be reported as
        // a failed connection and not as a failed query. The braces end the hook before the next
        // check.
        const ImportHook missing(nullptr, "LoadLibraryExW", +[](LPCWSTR, HANDLE, DWORD) { return HMODULE{}; });
        expectRefusal(MessageId::DeviceConnectionFailed);
    }
    // Here the device answers in full, but the result cannot be stored. The options in memory must
    // then stay as they were too, so that they do not differ from what is stored.
    const ImportHook readOnly = RefusePrinterData();
    expectRefusal(MessageId::DeviceQueryFailed);
}

TEST(GetConfiguration, NoEndsItBeforeAnyQuestion) {
    const TestPrinter printer;
    OpenSheet sheet(printer);
    // The log answers No to each question. One text for each of the two calls means that nothing
    // follows the question.
    const MessageLog log(IDNO);
    EXPECT_FALSE(sheet.Configuration().GetConfigurationFromDevice(log.window.Get()));
    EXPECT_FALSE(sheet.Configuration().GetMediaListFromDevice(log.window.Get(), MediaFetch::Interactive));
    EXPECT_EQ(log.texts.size(), 2U);
    EXPECT_EQ(sheet.Options().configurationFetched, 0U);
}

TEST(GetConfiguration, MailboxesAreNotListedWithoutADisk) {
    TestPrinter printer;
    Equip(printer, "has duplex");
    OpenSheet sheet(printer);
    // A missing disk is no failure: the query succeeds and merely leaves out the box names.
    ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));
    EXPECT_FALSE(sheet.Configuration().WereBoxNamesFetched());
    EXPECT_FALSE(sheet.Options().options.Has(DeviceOption::HardDisk));
}

// Each step that fails tells so once; only the library's calibration is silent when it cannot reach the device, and
// only the identity over USB always.
TEST(GetConfiguration, ReadsCalibrationAndIdentityByNetworkOrUsb) {
    // The two calibration lines differ in id and halftone. Several cases below send only the
    // first, and those on LPT1: then count one incomplete detail.
    const std::string first = "\ncalibration id=0xF3000001 halftone=1 date=2026-04-01";
    const std::string second = "\ncalibration id=0xF3000000 halftone=4 date=2026-04-01";
    struct Case {
        const wchar_t* port;
        std::string equipment;
        long incomplete;
        uint32_t storedId;
        bool identityRefused = false;
    };
    // The rows build on each other. In the last three the new identity is not stored, so the 5
    // from the row before them stays. The last row counts two messages: one for the calibration,
    // of which only the first half is sent, and one for the identity that cannot be written.
    // "uSb001" shows that the case of the port's name does not matter.
    const Case cases[] = {
        {L"vmmfnp_1", "address \"192.0.2.7\"\nidentity id=1" + first + second, 0, 1},
        {L"uSb001", "usb\nidentity id=2" + first + second, 0, 2},
        {L"LPT1:", "identity id=3\ncalibration halftone=1", 0, 3},
        {L"LPT1:", "identity id=4" + first, 1, 4},
        {L"LPT1:", "identity id=5" + first + second + " size=0xFFFFFFF0", 1, 5},
        {L"USB001", "usb failing\nidentity id=6" + first + second, 1, 5},
        {L"USB001", "identity id=7" + first + second, 1, 5},
        {L"LPT1:", "identity id=8" + first, 2, 5, true},
    };
    // The hook is a plain function pointer, so its lambda cannot capture anything. A static
    // variable can be used without a capture.
    static bool refuseIdentity;
    const ImportHook identityWrite(
        nullptr, "RegSetValueExW",
        +[](HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) -> LSTATUS {
            // Only this one value is refused. Other registry writes go through, so the rest of the
            // query still works and the failure can be told apart.
            if (refuseIdentity && name && std::wstring_view(name) == L"DigregData") return ERROR_ACCESS_DENIED;
            // The function is looked up by address, because a call by its name would go through
            // the hooked import and come back here.
            const auto write = reinterpret_cast<decltype(&RegSetValueExW)>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"advapi32.dll"), "RegSetValueExW")));
            return write(key, name, reserved, type, data, size);
        });
    // One private registry serves all the rows, which is what lets a stored identity last from one
    // row to the next.
    const PrivateUserRegistry registry;
    TestPrinter printer(DescriptionForModel(1014));
    OpenSheet sheet(printer);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.equipment);
        const SimulatedPort port(test.port);
        const MessageLog log;
        Equip(printer, test.equipment);
        refuseIdentity = test.identityRefused;
        // Missing details do not make the query fail; it succeeds in each row, and only the
        // message tells of the gap.
        EXPECT_TRUE(sheet.Configuration().GetConfigurationFromDevice(log.window.Get()));
        // The texts are counted, not compared as a whole, because the question and the success
        // message are in the log as well.
        EXPECT_EQ(std::ranges::count(log.texts, sheet.Text(MessageId::DeviceDetailsIncomplete)), test.incomplete);
        const auto identity = LoadDeviceIdentity(printer.Handle(), printer.Name());
        ASSERT_TRUE(identity);
        EXPECT_EQ(identity->id, test.storedId);
        EXPECT_EQ(identity->values[1], -2);
    }
}

TEST(GetConfiguration, StoresCalibrationTablesWhenTheirStampChanges) {
    const PrivateUserRegistry registry;
    TestPrinter printer(DescriptionForModel(1021, SamplePrinter::Production));
    OpenSheet sheet(printer);
    const CalibrationStore store(printer.Handle(), printer.Name());
    // The last screen comes without data, so it gets no pattern.
    const auto fetch = [&](const std::string& common) {
        // Four screens are sent, but only two patterns result: the two lines with halftone 4 share
        // one, halftone 2 has its own, and the last line gives none.
        Equip(printer, "calibration halftone=4 density=1 dpi=600 " + common +
                           "\ncalibration halftone=4 density=2 dpi=600 " + common +
                           "\ncalibration halftone=2 density=3 dpi=1200 " + common +
                           "\ncalibration halftone=1 density=3 dpi=600 size=0 " + common);
        EXPECT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));
        // Index 1 is the second pattern, the one with 1200 dpi. If it is missing, an empty pattern
        // is returned, so the comparisons fail without reading an empty optional.
        return store.LoadCalibrationPattern(1).value_or(CalibrationPattern());
    };

    const CalibrationPattern stored = fetch("date=2026-04-01 time=10:20");
    EXPECT_EQ(store.LoadPatternCount(), 2U);
    // The stamp has the eight fields of a SYSTEMTIME: year, month, day of the week, day, hour,
    // minute, second and millisecond. The day of the week stays 0.
    EXPECT_THAT(stored.stamp, ElementsAre(2026, 4, 0, 1, 10, 20, 0, 0));
    EXPECT_THAT(stored.resolution, ElementsAre(8, 1200, 1200));
    // The size follows the depth: 8 times 2 to the power of 8 is 2048, while the depth of 4
    // further down gives 8 times 16, which is 128.
    ASSERT_EQ(stored.table.size(), 2048U);
    // Each of the four planes takes 512 places, so 1535 is the end of the third and 2047 the end
    // of the fourth, the black one.
    EXPECT_EQ(stored.table[1535], 0) << "a monochrome device has only the black plane";
    EXPECT_EQ(stored.table[2047], 255);

    // The depth has changed but the stamp has not, so the stored table stays.
    EXPECT_EQ(fetch("date=2026-04-01 time=10:20 depth=4"), stored);
    // The stamp is new, but a depth of 200 gives no usable table, so the old pattern is kept,
    // stamp included.
    EXPECT_EQ(fetch("date=2026-05-01 depth=200"), stored);
    // The same date as in the refused attempt now brings the new table. Had that attempt stored
    // its stamp, this one would count as unchanged and be skipped.
    EXPECT_EQ(fetch("date=2026-05-01 depth=4").table.size(), 128U);
}

TEST(MediaLists, AUsersListCountsUntilThePrintersChanges) {
    TestPrinter printer;
    const auto fetch = [&](const char* equipment, MediaFetch mode) {
        Equip(printer, equipment);
        // Each fetch has a sheet of its own, so nothing passes from one to the next except what
        // was stored.
        OpenSheet sheet(printer);
        const bool fetched = sheet.Configuration().GetMediaListFromDevice(nullptr, mode);
        if (fetched) {
            // Only a list that the user fetched marks the devmode to use the stored set; a silent
            // fetch leaves the flag clear.
            EXPECT_EQ(sheet.user.GetDevmode()->model.source.flags.Has(SourceFlag::UseStoredMediaSet),
                      mode == MediaFetch::Interactive);
        }
        return fetched;
    };

    // The counter is set close to the largest signed 32-bit number. The next fetch must start it
    // again at 0 and not let it run over into negative values.
    SetPrinterDataDword(printer.Handle(), L"MediaGetCnt", 0x7FFFFFFE);
    ASSERT_TRUE(fetch("medium \"Shared\" brand=1,1", MediaFetch::Silent));
    // The 9 is what a missing value would give, so reading 0 proves that the counter was really
    // written.
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"MediaGetCnt", 9), 0U);
    // The device has no media now, but the fetch fails, so the shared list must survive. The next
    // two faults are checked in the same way before the names are read.
    EXPECT_FALSE(fetch("medium none\nfault request=3 status=0xC0520010", MediaFetch::Interactive));
    EXPECT_FALSE(fetch("fault request=2 status=10", MediaFetch::Silent));
    EXPECT_FALSE(fetch("fault request=2 list=2356", MediaFetch::Silent));
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Shared"));

    ASSERT_TRUE(fetch("medium \"Mine\" brand=1,2", MediaFetch::Interactive));
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Mine"));
    {
        // Another user's registry has no list of its own, so the printer's list shows through. The
        // user's list is therefore kept per user, and the printer's was not overwritten by it.
        const PrivateUserRegistry otherUser;
        EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Shared"));
    }
    // The user's list "Mine" is still stored, but a newer list on the printer takes its place.
    ASSERT_TRUE(fetch("medium \"Newer\" brand=1,3", MediaFetch::Silent));
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Newer"));

    // An empty list is a successful answer. It removes the stored data altogether, so that no old
    // media remain.
    ASSERT_TRUE(fetch("medium none", MediaFetch::Silent));
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre());
    EXPECT_EQ(GetPrinterDataChunksSize(printer.Handle(), L"MediaParameter"), 0U);
}

TEST(MediaLists, ALanguageWithoutAUsersKeyListsThePrintersMedia) {
    DeviceDescription description = SampleDescription();
    // Only the language family differs from the sample. The shared list must be found even though
    // this family has no key for a user's own list.
    description.identity.pageLanguage.family = PdlFamily::Torv5;
    TestPrinter printer(description);
    Equip(printer, "medium \"Shared\" brand=1,1");
    {
        OpenSheet sheet(printer);
        ASSERT_TRUE(sheet.Configuration().GetMediaListFromDevice(nullptr, MediaFetch::Silent));
    }
    EXPECT_THAT(BrandMediaNames(printer), ElementsAre(L"Shared"));
}

TEST(MediaLists, BothAnswerFormsGiveTheMediasClassesAndTheirSources) {
    struct Case {
        SamplePrinter sample;
        MediaType media;
        uint16_t weight;
        MediaSurface surface;
        BinId bin;
    };
    // The two samples stand for the two forms in which a device can answer, and the same checks
    // must hold for both.
    for (const Case& test :
         {Case{SamplePrinter::ColourProduction, MediaType{301}, 170, MediaSurface::CoatedTwoSides, BinId::Cassette9},
          Case{SamplePrinter::Production, MediaType{202}, 250, MediaSurface::CoatedOneSide, BinId::Cassette5}}) {
        const TestPrinter printer(test.sample);
        OpenSheet sheet(printer);
        ASSERT_TRUE(sheet.Configuration().GetConfigurationFromDevice(nullptr));
        const MediaRecord* medium = sheet.Configuration().FindMedia(1, test.media);
        // The pointer is null when the medium is not in the library, so the test has to stop here
        // before reading from it.
        ASSERT_TRUE(medium);
        EXPECT_EQ(medium->weight, test.weight);
        EXPECT_EQ(medium->surface, test.surface);
        // The source's row carries the medium's own number, so the list of media and the list of
        // sources have been joined.
        EXPECT_EQ(BinOf(sheet, test.bin).mediaType, test.media);
        EXPECT_TRUE(sheet.Options().options.Has(DeviceOption::BrandMediaLoaded));
    }
}

TEST(MediaLists, TellNamesAndWhichPapersAMediumComesIn) {
    const TestPrinter printer;
    OpenSheet sheet(printer);
    PCConfiguration& configuration = sheet.Configuration();
    // Without a list the answer is no. Once there is one, a medium that it does not contain counts
    // as usable, as the row with 999 below shows.
    EXPECT_FALSE(configuration.IsMediaUsableInSource(1, MediaType{103}, PaperId::A4)) << "there is no list yet";
    // A port that cannot be used makes the fetch fail, and it must not leave a list behind that
    // would spoil the next call.
    EXPECT_FALSE(configuration.GetMediaListFromDevice(nullptr, MediaFetch::Silent, L"COM1:"));
    ASSERT_TRUE(configuration.GetMediaListFromDevice(nullptr, MediaFetch::Silent));
    // Brand 0 stands for the standard media, whose names come from the printer's description. The
    // temporary description lives to the end of this statement, so the pointer into it is still
    // valid when the name is read.
    EXPECT_EQ(configuration.GetMediaName(0, MediaType::Plain),
              FindById(SampleDescription().features.mediaTypes, MediaType::Plain)->name);
    EXPECT_EQ(configuration.GetMediaName(1, MediaType{999}), L"Unknown");

    using enum PaperId;
    const std::tuple<uint16_t, MediaType, PaperId, bool> cases[] = {
        {1, MediaType{103}, Letter, true},          {1, MediaType{103}, A3, false},
        {1, MediaType{999}, EnvelopeDl, true},      {0, MediaType::Plain, A3, true},
        {0, MediaType::Plain, EnvelopeDl, false},   {0, MediaType::Plain, JapanesePostcard, false},
        {0, MediaType::Envelope, EnvelopeDl, true}, {0, MediaType::Envelope, A4, false},
        {0, MediaType::Postcard, A4, false},        {0, MediaType::Postcard, JapanesePostcard, true},
        {0, MediaType::Transparency, A5, false},    {0, MediaType::JapanesePaper, Letter, false},
    };
    // A brand medium goes by its own list of papers: 103 comes in Letter but not in A3. For brand
    // 0 the kind of medium decides: envelopes take only envelope sizes and postcards only postcard
    // sizes, while plain paper takes neither of these.
    for (const auto& [brand, media, paper, usable] : cases) {
        EXPECT_EQ(configuration.IsMediaUsableInSource(brand, media, paper), usable)
            << ToRaw(media) << " " << ToRaw(paper);
    }
}

TEST(DeviceQueries, TellTheVersionAndTheStoredForms) {
    TestPrinter printer;
    OpenSheet sheet(printer);
    PCConfiguration& configuration = sheet.Configuration();
    // The state must be read before the next line, because HasDeviceIdentity asks the device if
    // nobody has asked yet.
    EXPECT_EQ(configuration.GetDeviceIdentityFlags(), IdentityState::NotAsked);
    EXPECT_TRUE(configuration.HasDeviceIdentity());
    EXPECT_EQ(configuration.GetDeviceIdentityString(), L"3.14");
    EXPECT_TRUE(configuration.CheckDeviceInfoLibrary());

    const auto forms = configuration.RequestDeviceInfo(nullptr);
    ASSERT_TRUE(forms && forms->size() == 2);
    const DeviceForm& form = forms->back();
    EXPECT_EQ(std::tie(form.id, form.name, form.stamp.wMonth, form.stamp.wDay, form.stamp.wHour),
              std::tuple(12U, L"Invoice", 9, 2, 16));

    Equip(printer, "fault open=0xC09884C9");
    // This check has to come before QueryDeviceIdentity, which asks again in any case and replaces
    // the known answer with Unanswered.
    EXPECT_TRUE(configuration.HasDeviceIdentity()) << "the answer is known";
    EXPECT_FALSE(configuration.QueryDeviceIdentity());
    EXPECT_EQ(configuration.GetDeviceIdentityFlags(), IdentityState::Unanswered);
    EXPECT_FALSE(configuration.CheckDeviceInfoLibrary());
    const MessageLog log;
    // The request fails twice on purpose: the second failure returns nothing as well but stays
    // silent, so the log holds a single message.
    EXPECT_FALSE(configuration.RequestDeviceInfo(log.window.Get()));
    EXPECT_FALSE(configuration.RequestDeviceInfo(log.window.Get()));
    EXPECT_THAT(log.texts, ElementsAre(sheet.Text(MessageId::DeviceInfoRequestFailed)));
}

TEST(DeviceQueries, LookDepartmentsUpWhereTheDeviceCan) {
    const TestPrinter byName(SamplePrinter::Production);
    OpenSheet sheet(byName);
    const PCConfiguration& configuration = sheet.Configuration();
    EXPECT_EQ(configuration.QueryDeviceValueByNameSession(L"1000").value, 1U);
    EXPECT_EQ(configuration.QueryDeviceValueByNameSession(L"3000").status.detail, DeviceCode::UnknownDepartment);
    // Leading zeros do not make this the department "1000", although both are the same number; no
    // value comes back.
    EXPECT_EQ(configuration.QueryDeviceValueByNameSession(L"000001000").value, std::nullopt);
    // The 1 is the value that the lookup of "1000" gave above, and 1234 is the PIN that goes with
    // it. One digit off must not be accepted.
    EXPECT_EQ(configuration.QueryDeviceStatusValue(1, 1234).value, kDepartmentAccepted);
    EXPECT_NE(configuration.QueryDeviceStatusValue(1, 1235).value, kDepartmentAccepted);

    const TestPrinter byNumber;
    // This device cannot look departments up by name, which has a code of its own, so that it is
    // not confused with a name that is unknown.
    EXPECT_EQ(OpenSheet(byNumber).Configuration().QueryDeviceValueByNameSession(L"1000").status.detail,
              DeviceCode::NoNameLookup);
}

}  // namespace
}  // namespace vms::test
