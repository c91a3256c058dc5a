#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "presets/profiles/profile_tables.h"
#include "presets/profiles/working_profiles.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/presets/profile_bench.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum ProfileKind;
using testing::ElementsAre;
using testing::IsEmpty;

class ProfileStore : public testing::Test {
protected:
    void Add(const std::wstring& name, ProfileKind kind, short copies = 1) {
        ProfileBench sheet(printer, kind == PerUser ? kDocumentSheet : kDeviceSheet);
        ASSERT_TRUE(sheet.Profiles().AddProfile(sheet.Record(name, kind, copies)));
    }
    std::vector<std::wstring> NextSheet(const ContextCreateRecord& record = kDocumentSheet) {
        return ProfileBench(printer, record).AddedNames();
    }
    std::optional<Bytes> PrinterData(const wchar_t* name) { return GetPrinterDataBinary(printer.Handle(), name); }

    TestPrinter printer;
};

TEST_F(ProfileStore, RecordsAndTablesHaveTheirStoredLayout) {
    Add(L"Mine", PerUser, 7);
    Add(L"Ours", PrinterWide);
    ProfileBench sheet(printer);
    EXPECT_THAT(sheet.AddedNames(), ElementsAre(L"Mine", L"Ours"));
    EXPECT_THAT(NextSheet(kDeviceSheet), ElementsAre(L"Ours"));

    const std::wstring key =
        FormatText(L"Software\\Vemra\\%s\\%s\\UIProfile\\Mine",
                   std::wstring(sheet.Context().GetProductString()).c_str(), printer.Name().c_str());
    const Bytes record = RegReadValue(HKEY_CURRENT_USER, key, L"DATA").value();
    EXPECT_EQ(record.size(), 584 + sheet.Context().Core().GetPackedDevmodeSize());
    EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, key, L"SIZE", 0), record.size());
    EXPECT_EQ(ReadAt<std::uint16_t>(record, 0), record.size());
    EXPECT_EQ(TextFromBytes(ByteView(record).subspan(66)), L"About Mine");
    EXPECT_EQ(ReadAt<std::uint32_t>(record, 578), 0x00040003U);
    EXPECT_EQ(ReadAt<DEVMODEW>(record, 584)->dmCopies, 7);

    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"SIZE-Ours", 0), record.size());
    EXPECT_EQ(PrinterData(L"DATA-Ours01")->size(), 768U);
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"UIProfileTBLSize", 0), 8U * 68);
    EXPECT_EQ(ReadAt<std::uint32_t>(PrinterData(L"UIProfileTBL01").value(), 6 * 68 + 64), 0x00030002U);

    const auto shared = sheet.SettingsOf(L"Ours");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->job.generalFlags.Has(GeneralFlag::PrinterProfile));
    EXPECT_EQ(FieldText(shared->profile.name), L"Ours");
    EXPECT_EQ(FieldText(shared->watermark.name), L"");
}

TEST_F(ProfileStore, ChunksEndWithOneThatIsNotFull) {
    ProfileBench sheet(printer, kDeviceSheet);
    const ProfileStorage storage(sheet.Profiles());
    for (const size_t size : {76031, 768, 5}) {
        ASSERT_TRUE(storage.WriteRecord(PrinterWide, L"X", Bytes(size, 1)));
        EXPECT_EQ(storage.ReadRecord(PrinterWide, L"X"), Bytes(size, 1));
    }
    EXPECT_EQ(PrinterData(L"DATA-X02"), Bytes{});
    EXPECT_FALSE(storage.WriteRecord(PrinterWide, L"X", Bytes(76032)));
    EXPECT_TRUE(storage.DeleteRecord(PrinterWide, L"X"));
    EXPECT_FALSE(PrinterData(L"SIZE-X") || PrinterData(L"DATA-X99"));
    EXPECT_FALSE(storage.WriteRecord(PerUser, L"a\\b", Bytes(1)));

    // A value goes as far as its first short chunk, whatever size was stored with it last.
    ASSERT_TRUE(storage.WriteRecord(PrinterWide, L"X", Bytes(800, 3)));
    ASSERT_TRUE(SetPrinterDataDword(printer.Handle(), L"SIZE-X", 5));
    EXPECT_EQ(storage.ReadRecord(PrinterWide, L"X"), Bytes(800, 3));

    // A new value whose writing stops part-way leaves none of its chunks behind.
    for (const auto& [place, refusal] : {std::pair{PrinterWide, 2}, {PerUser, 1}}) {
        {
            const RefusedWrite refused(refusal);
            EXPECT_FALSE(storage.WriteRecord(place, L"Y", Bytes(2000, 4)));
            EXPECT_TRUE(refused.Happened());
        }
        EXPECT_FALSE(storage.HasRecord(place, L"Y"));
    }
    EXPECT_FALSE(PrinterData(L"DATA-Y01") || PrinterData(L"DATA-Y02"));
}

TEST_F(ProfileStore, NamesDifferOnlyBeyondLetterCase) {
    Add(L"\u65E5\u672C", PerUser);
    Add(L"\u4E2D\u56FD", PerUser);
    Add(L"draft", PerUser, 2);
    Add(L"DRAFT", PerUser, 3);
    ProfileBench sheet(printer);
    EXPECT_THAT(sheet.AddedNames(), ElementsAre(L"\u65E5\u672C", L"\u4E2D\u56FD", L"DRAFT"));
    const auto kept = sheet.SettingsOf(L"DRAFT");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pub.dmCopies, 3);
}

TEST_F(ProfileStore, TheUsersOrderOutlivesChangesOfThePrintersList) {
    Add(L"Old", PrinterWide);
    Add(L"Mine", PerUser);
    {
        ProfileBench sheet(printer);
        WorkingProfiles working(sheet.Profiles().GetNodeList());
        working.Swap(0, working.Nodes().size() - 1);
        ASSERT_TRUE(sheet.Profiles().SaveAllNodes(working));
        EXPECT_EQ(sheet.Profiles().ReadTable(PrinterWide)->front().kind, BuiltIn);
    }
    Add(L"New", PrinterWide);
    ASSERT_TRUE(ProfileBench(printer, kDeviceSheet).Profiles().DeleteProfile(L"Old", PrinterWide));
    EXPECT_THAT(NextSheet(), ElementsAre(L"Mine", L"New"));
    EXPECT_EQ(ProfileBench(printer).Profiles().GetNodeList().front().name, L"Mine");

    DeletePrinterDataValue(printer.Handle(), L"UIProfileTBLSize");
    EXPECT_THAT(NextSheet(), ElementsAre(L"Mine"));

    // An entry that the printer no longer lists goes, but not the printer's own profile of the same name.
    EXPECT_EQ(MergeTables({{L"Old", PrinterWide}}, ProfileTable{{L"Old", BuiltIn}, {L"Mine", PerUser}}),
              (ProfileTable{{L"Mine", PerUser}, {L"Old", PrinterWide}}));
}

TEST_F(ProfileStore, EachTableKeepsWhatOtherSheetsPutThere) {
    ProfileBench first(printer);
    Add(L"Second", PerUser);
    ASSERT_TRUE(first.Profiles().AddProfile(first.Record(L"First")));
    ProfileBench standAlone(printer, {.kind = ContextKind::StandAloneSheet});
    ASSERT_TRUE(standAlone.Profiles().AddProfile(standAlone.Record(L"Third")));
    EXPECT_THAT(NextSheet(), ElementsAre(L"First", L"Second", L"Third"));
    EXPECT_THAT(NextSheet(kDeviceSheet), IsEmpty());
}

TEST_F(ProfileStore, OnlyAMissingRecordLosesItsEntry) {
    for (const wchar_t* name : {L"Gone", L"Damaged", L"Sound"}) Add(name, PrinterWide);
    const Bytes chunk = PrinterData(L"DATA-Damaged02").value();
    DeletePrinterDataValue(printer.Handle(), L"DATA-Damaged02");
    DeletePrinterDataValue(printer.Handle(), L"SIZE-Gone");
    Add(L"Later", PrinterWide);
    EXPECT_THAT(NextSheet(), ElementsAre(L"Sound", L"Later"));

    SetPrinterDataBinary(printer.Handle(), L"DATA-Damaged02", chunk);
    ProfileBench sheet(printer, kDeviceSheet);
    EXPECT_THAT(sheet.AddedNames(), ElementsAre(L"Sound", L"Later", L"Damaged"));
    EXPECT_FALSE(ContainsProfile(*sheet.Profiles().ReadTable(PrinterWide), {L"Gone", PrinterWide}));
}

TEST_F(ProfileStore, ARecordWhoseSettingsAreDamagedIsNotOffered) {
    Add(L"Shared", PrinterWide);
    const Bytes sound = PrinterData(L"DATA-Shared01").value();
    // The first chunk holds the record's header and the start of its DEVMODE, as far as the scale.
    const size_t fieldsAt = sizeof(ProfileRecordHeader) + offsetof(DEVMODEW, dmFields);
    const DWORD fields = ReadAt<DWORD>(sound, fieldsAt).value();
    const struct {
        DWORD field;
        size_t offset;
        short value;
    } damages[] = {
        {DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation), 7},
        {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize), -7454},
        {DM_SCALE, offsetof(DEVMODEW, dmScale), -1},
    };
    for (const auto& [field, offset, value] : damages) {
        SCOPED_TRACE(field);
        Bytes damaged = sound;
        ASSERT_TRUE(WriteAt(damaged, fieldsAt, fields | field) &&
                    WriteAt(damaged, sizeof(ProfileRecordHeader) + offset, value));
        SetPrinterDataBinary(printer.Handle(), L"DATA-Shared01", damaged);
        EXPECT_THAT(NextSheet(kDeviceSheet), IsEmpty());
    }
    SetPrinterDataBinary(printer.Handle(), L"DATA-Shared01", sound);
    EXPECT_THAT(NextSheet(kDeviceSheet), ElementsAre(L"Shared"));
}

TEST_F(ProfileStore, WhicheverWriteIsRefusedEveryEarlierProfileStays) {
    for (const ProfileKind kind : {PerUser, PrinterWide}) {
        const ContextCreateRecord& caller = kind == PerUser ? kDocumentSheet : kDeviceSheet;
        Add(L"A", kind, 2);
        Add(L"B", kind, 3);
        ProfileBench sheet(printer, caller);
        const std::vector<ProfileRecord> before = ProfileBench(printer, caller).Profiles().GetNodeList();
        int refusals = 0;
        for (;; ++refusals) {
            const RefusedWrite refused(refusals);
            const bool saved = sheet.Profiles().ReplaceProfile(L"A", sheet.Record(L"B", kind, 9));
            ASSERT_NE(saved, refused.Happened());
            if (saved) break;
            ASSERT_TRUE(sheet.Profiles().GetNodeList() == before);
            ASSERT_TRUE(ProfileBench(printer, caller).Profiles().GetNodeList() == before) << refusals;
        }
        EXPECT_GE(refusals, 4);
        EXPECT_THAT(NextSheet(caller), ElementsAre(L"B"));
        EXPECT_FALSE(ProfileStorage(sheet.Profiles()).HasRecord(kind, L"A"));
    }
}

TEST_F(ProfileStore, TwoProfilesCanExchangeTheirNames) {
    Add(L"A", PerUser, 2);
    Add(L"B", PerUser, 3);
    ProfileBench sheet(printer);
    WorkingProfiles working(sheet.Profiles().GetNodeList());
    const size_t b = working.Nodes().size() - 1;
    EXPECT_FALSE(working.Update(0, L"Renamed", L"", 0));
    EXPECT_FALSE(working.Remove(0));
    EXPECT_FALSE(working.Update(b, L"b", L"About B", 3));
    working.Update(b, L"A", L"", 0);
    EXPECT_FALSE(sheet.Profiles().SaveAllNodes(working));
    working.Update(b - 1, L"B", L"", 0);
    ASSERT_TRUE(sheet.Profiles().SaveAllNodes(working));
    const auto nowA = ProfileBench(printer).SettingsOf(L"A");
    const auto nowB = ProfileBench(printer).SettingsOf(L"B");
    ASSERT_TRUE(nowA && nowB);
    EXPECT_EQ(nowA->pub.dmCopies, 3);
    EXPECT_EQ(nowB->pub.dmCopies, 2);

    // An added profile may not take the name of another either, whatever its letter case.
    WorkingProfiles none(std::span<const ProfileRecord>{});
    ASSERT_TRUE(none.Append(sheet.Record(L"New")));
    EXPECT_EQ(none.Nodes().size(), 1U);
    WorkingProfiles clash(sheet.Profiles().GetNodeList());
    ASSERT_TRUE(clash.Append(sheet.Record(L"a", PerUser, 7)));
    EXPECT_FALSE(sheet.Profiles().SaveAllNodes(clash));
    const auto unclashed = ProfileBench(printer).SettingsOf(L"A");
    ASSERT_TRUE(unclashed);
    EXPECT_EQ(unclashed->pub.dmCopies, 3);
}

TEST_F(ProfileStore, TakesOverWhatEarlierDriversStored) {
    ProfileBench sheet(printer, kDeviceSheet);
    const ProfileStorage storage(sheet.Profiles());
    ProfileRecord shorter = sheet.Record(L"Short", PrinterWide);
    shorter.devmode.resize(sizeof(DEVMODEW));
    storage.WriteRecord(PrinterWide, shorter.name, WriteProfileRecord(shorter));
    storage.WriteTable(PrinterWide, {shorter, {L"2 on 1", BuiltIn}, {L"Fine Printing", BuiltIn}});
    EXPECT_EQ(sheet.Profiles().ReadTable(PrinterWide),
              (ProfileTable{shorter, {L"2 on 1 (1-sided)", BuiltIn}, {L"High Quality", BuiltIn}}));

    sheet.Profiles().Reload();
    const auto& nodes = sheet.Profiles().GetNodeList();
    ASSERT_EQ(nodes.size(), 7U);
    EXPECT_EQ(nodes.back().devmode.size(), sheet.Context().Core().GetPackedDevmodeSize());
    EXPECT_EQ(storage.ReadTable(PrinterWide), TableOf(nodes));
}

TEST_F(ProfileStore, AConfigurationSuppliesItsOwnProfiles) {
    ProfileBench maker(printer);
    const ProfileRecord records[] = {maker.Record(L"Dealer", Configured, 4), maker.Record(L"Other", PrinterWide)};
    maker.Settings().job.generalFlags.Set(GeneralFlag::ConfiguredProfile);
    for (const std::uint32_t version : {0x20000, 0x30000}) {
        const TestPrinter configured(
            SamplePrinter::Colour,
            {.configuration = ConfigImage()
                                  .Block(ConfigRecordId::DefaultDevmode, maker.Record(L"").devmode)
                                  .Text(ConfigRecordId::DefaultProfileComment, L"From the dealer")
                                  .Block(ConfigRecordId::Profiles, WriteProfileBlob(records, 0))
                                  .Number(ConfigRecordId::ProfileCount, 900)
                                  .Number(ConfigRecordId::ProfileVersion, version)
                                  .Build()});
        ProfileBench sheet(configured);
        EXPECT_EQ(TableOf(sheet.Profiles().GetNodeList()),
                  (ProfileTable{{L"Dealer", version == 0x30000 ? Configured : BuiltIn, 3}, {L"Other", BuiltIn, 3}}));
        const auto dealer = sheet.SettingsOf(L"Dealer");
        ASSERT_TRUE(dealer);
        EXPECT_EQ(dealer->pub.dmCopies, 4);
        ASSERT_TRUE(sheet.Profiles().GetConfiguredDefaultProfile());
        EXPECT_EQ(sheet.Profiles().GetConfiguredDefaultProfile()->comment, L"From the dealer");
    }
    EXPECT_FALSE(maker.Profiles().GetConfiguredDefaultProfile());
}

// A name that fills its field has no terminator; it is cut to what a name may hold, and the records after it stay.
TEST_F(ProfileStore, ANameThatFillsItsFieldEndsNoList) {
    ProfileBench sheet(printer);
    const ProfileRecord records[] = {sheet.Record(L"First"), sheet.Record(std::wstring(31, L'N')),
                                     sheet.Record(L"Third")};
    Bytes blob = WriteProfileBlob(records, 0);
    const size_t second = WriteProfileRecord(records[0]).size();
    const wchar_t last = L'X';
    std::memcpy(&blob[second + offsetof(ProfileRecordHeader, name) + 2 * kMaxProfileNameLength], &last, sizeof last);
    const auto read = ParseProfileBlob(blob, 3, 0);
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[1].name, std::wstring(31, L'N'));
    EXPECT_EQ(read[2].name, L"Third");
}

TEST_F(ProfileStore, APseudoPrinterGetsItsProfilesBackAsABlob) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditProfiles);
    CopyText(pseudo.Block().profileName, L"Captured");
    ContextCreateRecord caller = kDeviceSheet;
    caller.printer = pseudo.Handle();
    const auto handedOver = [&] {
        const Bytes blob = GetPseudoPrinterValue(pseudo.Handle(), PseudoValue::Profiles).value_or(Bytes{});
        return TableOf(ParseProfileBlob(blob, pseudo.Block().profileCount, 0));
    };

    ProfileBench sheet(printer, caller);
    Profile& profiles = sheet.Profiles();
    EXPECT_FALSE(profiles.AddProfile(sheet.Record(L"Mine")));
    ASSERT_TRUE(profiles.AddProfile(sheet.Record(L"New", PrinterWide)));
    EXPECT_THAT(handedOver(), IsEmpty());
    ASSERT_TRUE(profiles.SaveProfileBlob({{L"New", PrinterWide}, {L"1-sided", PrinterWide}}));
    ASSERT_TRUE(sheet.User().Members().profileCapture->CaptureCurrentSettings());
    SetPseudoPrinterNumber(pseudo.Handle(), PseudoValue::ProfileSaved, 1);
    EXPECT_EQ(handedOver().front(), (ProfileEntry{L"Captured", Configured, kNoProfileIcon}));
    EXPECT_THAT(NextSheet(caller), ElementsAre(L"Captured", L"New", L"1-sided"));

    profiles.ResetProfileBlob();
    EXPECT_THAT(handedOver(), IsEmpty());
    ASSERT_EQ(profiles.GetNodeList().size(), 7U);
    EXPECT_EQ(profiles.GetNodeList().front().name, L"Captured");
    EXPECT_FALSE(PrinterData(L"UIProfileTBLSize"));
}

}  // namespace
}  // namespace vms::test
