#include "presets/profiles/profile_file.h"

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "support/mutator.h"
#include "support/presets/profile_bench.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

class ProfileFiles : public testing::Test {
protected:
    std::optional<ProfileRecord> Import(ByteView file) {
        return sheet.Profiles().ImportFromFile(nullptr, folder.Write(L"in.vpf", file), true);
    }

    TempFolder folder;
    TestPrinter printer;
    ProfileBench sheet{printer};
    ProfileRecord record = sheet.Record(L"Travels", ProfileKind::PerUser, 5);
};

TEST_F(ProfileFiles, AreAHeaderAndTheRecord) {
    const std::wstring path = folder.Path() + L"\\out.vpf";
    ASSERT_TRUE(sheet.Profiles().ExportToFile(path, record));
    Bytes file = ReadWholeFile(path).value();
    EXPECT_EQ(std::string(file.begin(), file.begin() + 36),
              std::string("VEMRA PROFILE SYSTEM for 2000\0\0\0\1\0\1\0", 36));
    EXPECT_EQ(Bytes(file.begin() + 36, file.end()), WriteProfileRecord(record));

    file[20] = file[32] = '9';
    const auto imported = Import(file);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->comment, L"About Travels");
    EXPECT_EQ(sheet.Profiles().ExpandSettings(*imported)->pub.dmCopies, 5);
    for (const ProfileRecord& builtIn : sheet.Profiles().GetNodeList()) EXPECT_TRUE(Import(WriteProfileFile(builtIn)));
}

TEST_F(ProfileFiles, AreRefusedWhenForeignOldOrDamaged) {
    constexpr size_t kDevmode = 36 + 584;
    const std::pair<size_t, std::uint16_t> changes[] = {
        {18, 'X'},                // the header's text
        {36, 584},                // a record without a DEVMODE
        {36, 0xFFFF},             // longer than the file
        {38, 0},                  // no name
        {40, '\\'},               // a name that leads to another key
        {kDevmode + 64, 0x400},   // dmSpecVersion
        {kDevmode + 66, 0x13FF},  // dmDriverVersion
        {kDevmode + 76, 7},       // dmOrientation
        {kDevmode + 252, 0x100},  // another page language
        {kDevmode + 338, 0xEE},   // an unknown block
    };
    for (const auto& [offset, word] : changes) {
        Bytes file = WriteProfileFile(record);
        std::memcpy(&file[offset], &word, sizeof word);
        EXPECT_FALSE(Import(file)) << offset;
    }
    const Bytes whole = WriteProfileFile(record);
    EXPECT_FALSE(Import(ByteView(whole).first(whole.size() - 1)));
}

TEST_F(ProfileFiles, MutatedOnesAreRefusedOrGiveSettingsThatCanBeApplied) {
    const Bytes file = WriteProfileFile(record);
    const std::vector<ProfileRecord> records(2, record);
    const Bytes blob = WriteProfileBlob(records, 0);
    const Bytes table = WriteProfileTable(TableOf(records));
    Mutator mutator(MutationSeed(19));
    const int rounds = Mutations(10'000);
    int imported = 0;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && round % 10'000 == 0) SayStillWorking("mutation " + std::to_string(round));
        EXPECT_LE(ParseProfileBlob(mutator.Mutate(blob), 500, record.devmode.size()).size(), 3U);
        for (const ProfileEntry& entry : ParseProfileTable(mutator.Mutate(table))) {
            ASSERT_LE(entry.name.size(), kMaxProfileNameLength);
        }
        // Files are slow, so most rounds take the way of a stored record.
        const Bytes mutated = mutator.Mutate(file);
        const auto read = round % 10 == 0 ? Import(mutated) : ParseProfileFile(mutated);
        if (!read) continue;
        const auto settings = sheet.Profiles().ExpandSettings(*read);
        ASSERT_TRUE(settings);
        if (round % 10 != 0) continue;
        ++imported;
        EXPECT_TRUE(sheet.Context().Core().MergeDevmode(*settings, sheet.Settings()));
    }
    EXPECT_GT(imported, rounds / 100);
}

}  // namespace
}  // namespace vms::test
