/*
 * Runs profile requests and the property-sheet request through the driver API as a calling program
 * would, and checks the answers and the caller's DEVMODE. The profile tests share one pattern:
 * change the settings, store them as a profile, usually give the job different settings, select
 * the profile by name, then read the expanded DEVMODE to see which side won. The profile must
 * therefore be added before the job's settings are made to differ. The last test drives the real
 * dialog and compares the request's state and the copies after Cancel and after OK.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "base/text.h"
#include "context/control_filter.h"
#include "presets/profiles/profile_file.h"
#include "resources/page_setup/ids.h"
#include "support/appif/driver_api.h"
#include "support/presets/profile_bench.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "vocabulary/filter_code.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using desktop::TopWindow;

// One element of the profile name list, and also the buffer for getting, selecting and deleting a
// profile. List fills an array of these back to back, so the size must stay 32 characters, 64
// bytes with Windows' two-byte wchar_t. The zero fill keeps a shorter copied name terminated.
struct Name {
    wchar_t text[32] = {};
};

class ProfileRequests : public testing::Test {
protected:
    /// A profile of the current settings, but with its own smoothing.
    SdkResult Add(const wchar_t* name, DeviceChoice smoothing = DeviceChoice::PrinterDefault) {
        // The driver says how large the whole record is: the fixed head followed directly by a
        // DEVMODE. The buffer is sized by that answer, not by the head alone.
        std::uint32_t size = 0;
        EXPECT_EQ(api.Request(Size, SdkId::AddProfile, &size), SdkResult::Done);
        std::vector<std::byte> record(size);
        SdkProfileRecord head{};
        std::wcscpy(head.name, name);
        std::wcscpy(head.comment, L"made by a program");
        head.icon = 3;
        std::memcpy(record.data(), &head, sizeof head);
        // The smoothing is changed on the connection's own DEVMODE because Change works there. The
        // exchange below takes the changed copy and puts the saved one back, so adding a profile
        // leaves the job's settings as they were.
        const Bytes saved = api.devmode;
        api.Change([&](FullDevmode& devmode) { devmode.model.output.smoothing = smoothing; });
        const Bytes devmode = std::exchange(api.devmode, saved);
        // The copy stops at the shorter of the DEVMODE and the room after the head, so it never
        // runs past the record.
        std::memcpy(record.data() + sizeof head, devmode.data(), std::min(devmode.size(), size - sizeof head));
        return api.Request(Execute, SdkId::AddProfile, record.data());
    }

    std::vector<std::wstring> Names() {
        // The count sizes the array that List then writes into, so it has to be asked first. With
        // no profiles List is not called, since there is no buffer to give it.
        std::uint32_t count = 0;
        EXPECT_EQ(api.Request(Count, SdkId::CurrentProfile, &count), SdkResult::Done);
        std::vector<Name> names(count);
        if (count) EXPECT_EQ(api.Request(List, SdkId::CurrentProfile, names.data()), SdkResult::Done);
        std::vector<std::wstring> texts;
        for (const Name& name : names) texts.emplace_back(name.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse: the private registry is in place
    // before the printer and the connection exist, and outlasts both. Each test gets a new one, so
    // profiles added in one test don't show up in the next.
    PrivateUserRegistry userRegistry;
    TestPrinter printer;
    DriverApi api{printer, true};
};

TEST_F(ProfileRequests, AProgramAddsSelectsAndDeletesAProfile) {
    // The user's list holds the printer's and the driver's profiles too, in the user's order.
    EXPECT_THAT(Names(), testing::Not(testing::Contains(L"Reports")));
    ASSERT_EQ(Add(L"Reports", DeviceChoice::On), SdkResult::Done);
    const std::vector<std::wstring> stored = Names();
    EXPECT_THAT(stored, testing::Contains(L"Reports"));
    // The two bad names get different answers: one already taken is Refused, one with a backslash
    // is Failed.
    EXPECT_EQ(Add(L"REPORTS"), SdkResult::Refused) << "names differ by more than their case";
    EXPECT_EQ(Add(L"back\\slash"), SdkResult::Failed);
    EXPECT_EQ(Names(), stored) << "a refused profile is not stored";

    // Adding compares names without regard to case, but selecting needs the exact spelling. So
    // "reports" could not be added beside "Reports", yet it selects nothing.
    Name name;
    std::wcscpy(name.text, L"reports");
    EXPECT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::NotSupported) << "selected by its exact name";
    std::wcscpy(name.text, L"Reports");
    ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
    // Add restored the caller's DEVMODE after storing the profile, so the smoothing read here
    // shows the profile's settings reaching the job.
    EXPECT_EQ(api.Expanded().model.output.smoothing.Raw(), ToRaw(DeviceChoice::On));
    Name current;
    ASSERT_EQ(api.Request(Get, SdkId::CurrentProfile, &current), SdkResult::Done);
    EXPECT_STREQ(current.text, L"Reports");

    EXPECT_EQ(api.Request(Execute, SdkId::DeleteProfile, &name), SdkResult::Failed) << "it is applied";
    // A printer-wide profile of the same name may be the applied one.
    api.Change([](FullDevmode& devmode) { devmode.job.generalFlags.Set(GeneralFlag::PrinterProfile); });
    ASSERT_EQ(api.Request(Execute, SdkId::DeleteProfile, &name), SdkResult::Done);
    EXPECT_THAT(Names(), testing::Not(testing::Contains(L"Reports")));
}

TEST_F(ProfileRequests, ASelectedProfileBringsItsOwnGeneralFlagsButThoseOfTheJob) {
    // The flags expected to stay with the job when a profile is selected.
    constexpr Flags<GeneralFlag> kJobsPart = kProfileKeepsPaper | GeneralFlag::JobOptionB;
    const auto setFlags = [&](Flags<GeneralFlag> on, Flags<GeneralFlag> off) {
        // Clears first and then sets, so a flag named in both sets would end up on.
        api.Change(
            [&](FullDevmode& devmode) { devmode.job.generalFlags = devmode.job.generalFlags.Without(off) | on; });
    };
    // Profile and job are made exact opposites: the profile has UseDataName without the job's
    // flags, the job has those flags without UseDataName. A result with both can only be a merge
    // of the two.
    setFlags(GeneralFlag::UseDataName, kJobsPart);
    ASSERT_EQ(Add(L"Named by file"), SdkResult::Done);
    setFlags(kJobsPart, GeneralFlag::UseDataName);

    Name name;
    std::wcscpy(name.text, L"Named by file");
    ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
    const Flags<GeneralFlag> flags = api.Expanded().job.generalFlags;
    // The mask takes in all of the job's general flags, so one outside kJobsPart that turned up
    // after the selection would fail the test too.
    EXPECT_EQ(flags & (kJobGeneralFlags | GeneralFlag::UseDataName), kJobsPart | GeneralFlag::UseDataName);
}

// Selected by a program, a built-in, printer-wide or user's profile says which it is in two bits of the general flags;
// the configured kind's bit, and a configured profile's bits, stay as the profile has them.
TEST_F(ProfileRequests, ASelectedProfileNamesItsKindInTwoBits) {
    // Every profile that the test adds carries these two bits, whatever its real kind, so the
    // stored bits alone can't tell the kinds apart.
    constexpr Flags<GeneralFlag> kStored = {GeneralFlag::PrinterProfile, GeneralFlag::ConfiguredProfile};
    constexpr Flags<GeneralFlag> kNamedKinds = {GeneralFlag::PrinterProfile, GeneralFlag::BuiltInProfile};
    {
        // The inner scope closes this bench before the program's own requests begin. CopyFrom
        // replaces only the bits under the mask and leaves the other general flags alone.
        ProfileBench device(printer, kDeviceSheet);
        device.Settings().job.generalFlags.CopyFrom(kStored, kProfileKindFlags);
        ASSERT_TRUE(device.Profiles().AddProfile(device.Record(L"Shared", ProfileKind::PrinterWide)));
        ASSERT_TRUE(device.Profiles().AddProfile(device.Record(L"Configured", ProfileKind::Configured)));
    }
    api.Change([&](FullDevmode& devmode) { devmode.job.generalFlags.CopyFrom(kStored, kProfileKindFlags); });
    ASSERT_EQ(Add(L"Own"), SdkResult::Done);

    struct Case {
        ProfileKind kind;
        Flags<GeneralFlag> named;  ///< of kNamedKinds
    };
    // The configured case expects PrinterProfile merely because the stored flags have it. For the
    // other kinds the bits follow from the kind, and a user's own profile has neither.
    const Case cases[] = {
        {ProfileKind::PerUser, {}},
        {ProfileKind::BuiltIn, GeneralFlag::BuiltInProfile},
        {ProfileKind::PrinterWide, GeneralFlag::PrinterProfile},
        {ProfileKind::Configured, kStored & kNamedKinds},
    };
    // Made after all three profiles are added, so that its list can offer one of each kind.
    ProfileBench sheet(printer);
    for (const Case& c : cases) {
        const auto node = std::ranges::find(sheet.Profiles().GetNodeList(), c.kind, &ProfileRecord::kind);
        ASSERT_NE(node, sheet.Profiles().GetNodeList().end()) << ToRaw(c.kind);
        SCOPED_TRACE(node->name);
        const auto stored = sheet.SettingsOf(node->name);
        ASSERT_TRUE(stored);
        const Flags<GeneralFlag> own = stored->job.generalFlags & kProfileKindFlags;
        // The built-in profile comes from the driver, not from this test, so its stored bits are
        // not known beforehand and are only read.
        if (c.kind != ProfileKind::BuiltIn) ASSERT_EQ(own, kStored);

        // The job starts out marked as built-in, so for the other three kinds a bit left over from
        // the job would show.
        api.Change([](FullDevmode& devmode) {
            devmode.job.generalFlags.CopyFrom(GeneralFlag::BuiltInProfile, kProfileKindFlags);
        });
        Name name;
        CopyText(name.text, node->name);
        ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
        // Worked through: a user's profile stored with PrinterProfile and ConfiguredProfile loses
        // the first and keeps ConfiguredProfile alone. The printer-wide one loses PrinterProfile
        // and gets it back by its kind, ending with both.
        EXPECT_EQ(api.Expanded().job.generalFlags & kProfileKindFlags, own.Without(kNamedKinds) | c.named);
    }
}

// A program that selects a profile takes where the job goes and whose it is from the profile; only the job's
// operation and its own general flags stay.
TEST_F(ProfileRequests, ASelectedProfileBringsTheDestinationAndOwner) {
    const auto destine = [&](std::uint8_t mailbox, const wchar_t* queue, const wchar_t* owner) {
        api.Change([&](FullDevmode& devmode) {
            devmode.mailbox.number = mailbox;
            CopyText(devmode.model.destination.holdName, queue);
            CopyText(devmode.model.securedJob.userName, owner);
        });
    };
    destine(2, L"Profile queue", L"Ann");
    ASSERT_EQ(Add(L"Ann's"), SdkResult::Done);
    destine(3, L"Job queue", L"Bob");
    // Confirms that the job's own values are in force before the selection. Otherwise the
    // profile's values found afterwards could simply have been there all along.
    const FullDevmode job = api.Expanded();
    ASSERT_EQ(job.mailbox.number, 3);
    ASSERT_EQ(FieldText(job.model.destination.holdName), L"Job queue");
    ASSERT_EQ(FieldText(job.model.securedJob.userName), L"Bob");

    Name name;
    std::wcscpy(name.text, L"Ann's");
    ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
    const FullDevmode selected = api.Expanded();
    EXPECT_EQ(selected.mailbox.number, 2);
    EXPECT_EQ(FieldText(selected.model.destination.holdName), L"Profile queue");
    EXPECT_EQ(FieldText(selected.model.securedJob.userName), L"Ann");
    EXPECT_EQ(selected.job.operation, job.job.operation);
}

// When the job keeps its paper, a user-defined page keeps the unit it was given in, whatever the output paper.
TEST_F(ProfileRequests, AKeptCustomPageKeepsItsUnit) {
    // The flag goes into the profile and also stays in the job, as nothing clears it later. Only
    // the unit differs: 0 in the profile, 2 in the job.
    api.Change([](FullDevmode& devmode) {
        devmode.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
        devmode.layout.customPaperUnit = 0;
    });
    ASSERT_EQ(Add(L"Own output"), SdkResult::Done);
    api.Change([](FullDevmode& devmode) {
        devmode.job.generalFlags.Set(kProfileKeepsPaper);
        // The custom page is written both in the driver's part and in the public fields, so the
        // two agree when the DEVMODE is read. Public sizes are in tenths of a millimetre: 1270 by
        // 2540 is 127 by 254 mm, or 5 by 10 inches.
        devmode.job.pageSize.code = devmode.job.pageSize.id = PaperId::Custom;
        devmode.job.pageSize.extent = {1270, 2540};
        devmode.pub.dmPaperSize = DMPAPER_USER;
        devmode.pub.dmPaperWidth = 1270;
        devmode.pub.dmPaperLength = 2540;
        devmode.layout.customPaperUnit = 2;
    });
    const FullDevmode job = api.Expanded();
    ASSERT_EQ(job.job.pageSize.id, PaperId::Custom);
    ASSERT_EQ(job.layout.customPaperUnit, 2);

    Name name;
    std::wcscpy(name.text, L"Own output");
    ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
    const FullDevmode selected = api.Expanded();
    EXPECT_TRUE(selected.job.printFlags.Has(PrintFlag::OutputSizeDiffers));
    EXPECT_EQ(selected.job.pageSize.id, PaperId::Custom);
    EXPECT_EQ(selected.layout.customPaperUnit, 2);
}

// The pages put right what a profile asks of the printer before they apply it; a program gets the profile as it is
// stored, as far as the driver takes it when the DEVMODE comes back.
TEST_F(ProfileRequests, ASelectedProfileArrivesAsItIsStored) {
    const auto count = [&](std::uint16_t perShift, std::uint32_t document) {
        api.Change([&](FullDevmode& devmode) {
            devmode.model.output.copiesPerShift = perShift;
            devmode.model.output.documentNumber = document;
        });
    };
    // Zeros are stored in the profile and 4 and 2 given to the job, so zeros after the selection
    // mean that the profile's values arrived uncorrected.
    count(0, 0);
    ASSERT_EQ(Add(L"Uncounted"), SdkResult::Done);
    count(4, 2);
    ASSERT_EQ(api.Expanded().model.output.copiesPerShift, 4);

    Name name;
    std::wcscpy(name.text, L"Uncounted");
    ASSERT_EQ(api.Request(Set, SdkId::CurrentProfile, &name), SdkResult::Done);
    const FullDevmode selected = api.Expanded();
    EXPECT_EQ(selected.model.output.copiesPerShift, 0);
    EXPECT_EQ(selected.model.output.documentNumber, 0);
    EXPECT_EQ(FieldText(selected.profile.name), L"Uncounted");
}

TEST_F(ProfileRequests, TheUserHasFiftyProfilesAtMost) {
    // The names "0" to "49" are all different, and so is the one after them, which means the last
    // refusal is about the number of profiles and not a name already taken.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Add(std::to_wstring(i).c_str()), SdkResult::Done) << i;
    EXPECT_EQ(Add(L"one more"), SdkResult::Refused);
}

TEST_F(ProfileRequests, AnImportedFileBecomesTheUsersOwnProfile) {
    ProfileRecord record;
    record.name = L"From a file";
    record.kind = ProfileKind::PrinterWide;
    record.devmode = api.devmode;
    const TempFolder folder;
    wchar_t path[MAX_PATH] = {};
    // The list is later searched for the name inside the record, not for the file's name, hence
    // the two differ.
    std::wcscpy(path, folder.Write(L"travel.vpf", WriteProfileFile(record)).c_str());
    ASSERT_EQ(api.Request(Execute, SdkId::ImportProfile, path), SdkResult::Done);
    EXPECT_THAT(Names(), testing::Contains(L"From a file"));
    EXPECT_EQ(api.Request(Execute, SdkId::ImportProfile, path), SdkResult::Refused) << "the name is taken";
    std::wcscpy(path, (folder.Path() + L"\\missing.vpf").c_str());
    EXPECT_EQ(api.Request(Execute, SdkId::ImportProfile, path), SdkResult::Refused);
}

TEST_F(ProfileRequests, ARecordOfAnotherSizeIsRefused) {
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, SdkId::AddProfile, &size), SdkResult::Done);
    std::vector<std::byte> record(size);
    SdkProfileRecord head{};
    std::wcscpy(head.name, L"Short");
    std::memcpy(record.data(), &head, sizeof head);
    // This DEVMODE gives its length as the public part plus 4 driver bytes, unlike the driver's
    // own. The buffer still has the full size asked for, so only the stated length is wrong.
    DEVMODEW devmode{.dmSize = sizeof devmode, .dmDriverExtra = 4};
    std::memcpy(record.data() + sizeof head, &devmode, sizeof devmode);
    const std::vector<std::wstring> before = Names();
    EXPECT_EQ(api.Request(Execute, SdkId::AddProfile, record.data()), SdkResult::Refused);
    EXPECT_EQ(Names(), before);
}

TEST(DocumentSheetRequest, OpensTheSheetsWithBarredControlsAndChangesTheDevmodeOnlyOnOk) {
    PrivateUserRegistry userRegistry;
    TestPrinter printer(SamplePrinter::Colour, {.calledBySpooler = true});
    DriverApi api(printer, true);
    struct Request {
        SdkSheetRequest head;
        // The control codes follow the head directly and end with a zero.
        std::uint16_t codes[2];
    } request{.head = {.filterMode = ToRaw(FilterMode::Barred)}, .codes = {ToRaw(FilterCode::Copies), 0}};
    SdkResult answer = SdkResult::Failed;
    // The first function makes the request, which waits on the dialog; the second acts on the open
    // window.
    desktop::Drive([&] { answer = api.Request(Execute, SdkId::DocumentPropertySheets, &request); },
                   [] {
                       EXPECT_FALSE(TopWindow().Control(IDC_COPIES).IsEnabled());
                       TopWindow().Control(IDCANCEL).Click();
                   });
    // Cancel still answers Done, so a caller must look at the state to learn whether anything was
    // applied.
    EXPECT_EQ(answer, SdkResult::Done);
    EXPECT_EQ(request.head.state, kSheetsOpened);
    EXPECT_EQ(api.Expanded().pub.dmCopies, 1);
    EXPECT_FALSE(api.Expanded().model.application.flags.Has(ApplicationFlag::OpenedByApplication));

    // A value that a request set is what the pages show.
    std::uint32_t copies = 3;
    ASSERT_EQ(api.Request(Set, SdkIdOf(ItemId::Copies), &copies), SdkResult::Done);
    // A zero in first place empties the list, so the copies control is no longer barred and can be
    // typed into.
    request.codes[0] = 0;
    desktop::Drive([&] { answer = api.Request(Execute, SdkId::DocumentPropertySheets, &request); },
                   [] {
                       EXPECT_EQ(TopWindow().Control(IDC_COPIES).Text(), L"3");
                       TopWindow().Control(IDC_COPIES).Type(L"6");
                       TopWindow().Control(IDOK).Click();
                   });
    EXPECT_EQ(answer, SdkResult::Done);
    EXPECT_EQ(request.head.state, kSheetsApplied);
    EXPECT_EQ(api.Expanded().pub.dmCopies, 6);
}

}  // namespace
}  // namespace vms::test
