// What is asked of each kind of model, and what the answers do to the options.

#include <gmock/gmock.h>

#include "device/configuration/configuration_request.h"
#include "device/configuration/installed_options.h"
#include "device/configuration/loaded_paper.h"
#include "device/configuration/paper_sources.h"
#include "device/configuration/source_media.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_table.h"
#include "support/core/sample_printers.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using wire::Position;
using wire::SourceType;
using wire::UnitFunction;
using wire::UnitKind;

// The lambda captures by value, so it stays valid after this call returns. `extra` adds one
// feature to those the model's family has and takes none away.
ModelFacts Facts(ModelNumber model, Feature extra = Feature::None) {
    return {model, SampleDescription(),
            [=](Feature feature) { return feature == extra || HasFamilyFeature(model, feature); }, true};
}

// The position becomes a list of one. A test that leaves it out gets the value-initialised
// position, and some of the rules tested below look only at the name.
UnitEntry Source(std::string name, Position position = {}, SourceType type = SourceType::Cassette,
                 uint32_t sheets = 0) {
    return {0, std::move(name), type, {position}, sheets};
}

/// Source n reports the level n + 1.
PsOptionBlock ApplySources(const ModelFacts& facts, std::vector<UnitEntry> units, uint16_t paper = 2) {
    // Units and statuses are two lists in step: the status at an index belongs to the unit at the
    // same index, so the loop adds exactly one status for each unit.
    DeviceInfoRecord record{.sourceUnits = std::move(units)};
    for (size_t level = 1; level <= record.sourceUnits.size(); ++level) {
        // Paper and medium are the same for each source. The level alone differs, and it shows
        // which source ended up in which row.
        record.sourceStatus.push_back({.media = 11, .paper = paper, .level = static_cast<uint8_t>(level)});
    }
    // A fresh block for each call, so no row or feeder is carried over from an earlier case.
    PsOptionBlock options;
    ApplyPaperSources(facts, record, options);
    return options;
}

std::vector<int> Levels(const PsOptionBlock& options) {
    std::vector<int> levels;
    // Clamping turns a negative level into 0. ApplySources hands out levels from 1, so a 0 in an
    // expected list means that no source reached that row. Only the first six rows are looked at.
    for (const SourceSetting& row : std::span(options.sources).first(6)) levels.push_back(std::max<int>(row.level, 0));
    return levels;
}

std::vector<int> AskedAttributes(const ConfigurationRequest& request) {
    std::vector<int> attributes;
    // The order of the request is kept, so a test that uses ElementsAre fixes the order of the
    // questions as well as the set.
    for (const AttributePair& pair : request.pairs) attributes.push_back(ToRaw(pair.attribute));
    return attributes;
}

TEST(ConfigurationRequest, DependsOnTheController) {
    const auto office = BuildConfigurationRequest(Facts(1017));
    EXPECT_THAT(AskedAttributes(office),
                ElementsAre(1056, 2297, 115, 2152, 2150, 2321, 2153, 1082, 2058, 1016, 2296, 2372, 109, 2408));
    EXPECT_TRUE(office.checkProductName && office.listProfiles && !office.readCalibration &&
                office.sourceNameKeys.empty());

    // The universal model is asked in another order and for a different set: 2159 and 2315 come
    // in, while 2153, 1082, 2372, 109 and 2408 drop out. It also brings seven keys for source
    // names where the office model has none.
    const auto universal = BuildConfigurationRequest(Facts(5001));
    EXPECT_THAT(AskedAttributes(universal),
                ElementsAre(1056, 2152, 2150, 1016, 2058, 2296, 2297, 115, 2321, 2159, 2315));
    EXPECT_TRUE(!universal.checkProductName && !universal.listProfiles && universal.sourceNameKeys.size() == 7);

    // Only these two attributes matter here; the model may ask for others without failing the
    // test.
    EXPECT_THAT(AskedAttributes(BuildConfigurationRequest(Facts(1011))), testing::IsSupersetOf({2163, 89}));
    // The extra feature alone switches the query off, since the same model 1017 is queried in the
    // checks above.
    EXPECT_FALSE(BuildConfigurationRequest(Facts(1017, Feature::NoDeviceQuery)).query);
    EXPECT_TRUE(IsAcceptedProductName(1006, "Vemra Colour Studio 60 Pro"));
    EXPECT_FALSE(IsAcceptedProductName(1007, "Vemra Colour Studio 60"));
}

TEST(InstalledOptions, FollowNamesOutputsAndUnits) {
    using enum Finisher;
    // This one has both a telling name and the sheet-feeding function. The next has neither, so
    // the rows show which models go by the kind of unit alone.
    const GroupUnitEntry feeder{UnitKind::Inserter, "Inserter 700", {{UnitFunction::FeedsSheets}}};
    const GroupUnitEntry inserter{UnitKind::Inserter, "Other"};
    const GroupUnitEntry folder{UnitKind::Folder};
    struct Case {
        ModelNumber model;
        std::vector<std::string> options;
        std::vector<Position> outputs;
        std::vector<GroupUnitEntry> units;
        Flags<Finisher> expected;
        bool feeds = false;
    };
    // Names count only when they match exactly: "stacker 510" and "Stacker 5000" leave the first
    // row at one stacker, while the two exact names of the second row give TwoStackers. On model
    // 1036 a perfect binder takes one feeding inserter for itself: with one feeder only the binder
    // is reported, and a second feeder brings the insertion unit and feeding. If a plain inserter
    // stands beside the two feeders, the unit is reported but feeding is not.
    const Case cases[] = {
        {1001, {"Stacker 500", "stacker 510", "Stacker 5000"}, {}, {}, Stacker},
        {1001, {"Stacker 510", "Stacker 500"}, {}, {}, TwoStackers},
        {1001, {}, {}, {inserter}, {}},
        {1001, {}, {}, {{UnitKind::Inserter, "Three-Tray Inserter 700"}}, MultiInsertionUnit, true},
        {1017, {}, {Position::InnerTray, Position::Third, Position::FinisherTray}, {}, InnerTray},
        {1017, {"Saddle Finisher 100"}, {Position::InnerTray, Position::FinisherSecondTray}, {}, {Saddle, OptionTray}},
        {1017,
         {},
         {},
         {{UnitKind::Trimmer, "An Inner Trimmer 5"}, {UnitKind::Folder, "Two-Knife Trimmer"}},
         {InnerBookletTrimmer, FoldingUnit}},
        {1008, {}, {}, {inserter, folder}, InsertionFoldingUnit, true},
        {1011, {}, {}, {feeder}, {}},
        {1036, {}, {}, {inserter, feeder}, InsertionUnit, true},
        {1036, {"Perfect Binder 600"}, {}, {feeder}, PerfectBinder},
        {1036, {"Perfect Binder 600"}, {}, {inserter, feeder, feeder}, {PerfectBinder, InsertionUnit}},
        {1036, {"Perfect Binder 600"}, {}, {feeder, feeder}, {PerfectBinder, InsertionUnit}, true},
        {5001, {"Stacker 500"}, {}, {{{}, "", {{UnitFunction::SaddleStitch}}}}, UniversalSaddle},
        {5001, {}, {}, {}, UniversalStapler},
    };
    for (const Case& test : cases) {
        // The trace prints the row's index. The subtraction works because `test` is a reference
        // into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&test - cases);
        // Staples are reported in each row, but only the rows of model 5001 expect a finisher from
        // them: UniversalStapler, or UniversalSaddle when a unit can saddle stitch.
        DeviceInfoRecord record{.outputUnits = {{.positions = test.outputs}},
                                .unitGroups = {{0, test.units}},
                                .finishingFunctions = {wire::kStaples}};
        for (const std::string& name : test.options) record.installedOptions.push_back({.name = name});
        // The block starts with a finisher that no row expects. It has to be gone afterwards, so
        // the call must replace the old set and not add to it.
        PsOptionBlock options{.finishers = ShiftTray};
        ApplyInstalledEquipment(Facts(test.model), record, options);
        EXPECT_EQ(options.finishers.Raw(), test.expected.Raw());
        EXPECT_EQ(options.inserterFeeds, test.feeds);
    }
}

TEST(InstalledOptions, TakeSwitchesVersionAndMemory) {
    // The size is given in kilobytes, while the option block holds it in bytes.
    const auto memory = [](uint32_t kilobytes) {
        return DataEntry{.kind = wire::DataKind::Memory,
                         .state = wire::kDataEntryReady,
                         .type = wire::DataType::Numbers,
                         .data = {kilobytes}};
    };
    const ModelFacts facts = Facts(1001, Feature::MemoryOption);
    // Two memory entries are sent: the first has just the size that the model's description gives,
    // the second is the one that is to count as the option.
    DeviceInfoRecord record{
        .version = {.functionVersion = 0x900},
        .jobCapabilities = {{{3, 4, 0}, {1, 6, 7}, {}}},
        .dataEntries = {memory(facts.description.features.memory.size), memory(2048)},
        .unitGroups = {{0, {{UnitKind::Puncher, "", {{UnitFunction::TwoHoles}, {UnitFunction::FourHolesFrance}}}}}}};
    // Three options are set beforehand, and the record names none of them. The checks below tell
    // apart the one that is kept from the two that are cleared.
    PsOptionBlock options{
        .options = {DeviceOption::SecureWatermark, DeviceOption::DuplexUnit, DeviceOption::DepartmentManagement},
        .departmentPinEnabled = 1};
    ApplyInstalledEquipment(facts, record, options);

    EXPECT_EQ(options.version, FunctionVersion::V4);
    EXPECT_TRUE(options.functions.Has(DeviceFunction::HoldQueue));
    EXPECT_EQ(options.options.Raw(), ToRaw(DeviceOption::SecureWatermark)) << "it stays when the device does not tell";
    // The PIN setting goes together with DepartmentManagement, which has just been cleared.
    EXPECT_EQ(options.departmentPinEnabled, 0U);
    // The puncher reports two functions, and the four-hole one alone is kept; the two do not add
    // up.
    EXPECT_EQ(options.punchers.Raw(), ToRaw(Puncher::FourHolesFrance));
    // Not each listed number sets a bit: the first list gives 0x4, which is bit 2, and the second
    // gives 0x21, which is bits 0 and 5.
    EXPECT_EQ(std::pair(options.jobCapabilities, options.moreJobCapabilities), std::pair(0x4U, 0x21U));
    // A kilobyte counts as 1000 bytes here, not 1024: 2048 becomes 2,048,000.
    EXPECT_EQ(options.memorySize, 2'048'000U);

    // The same 2048 without the entry for the described size gives 0. The block is used again, so
    // this also shows that the earlier size is cleared.
    record.dataEntries = {memory(2048)};
    ApplyInstalledEquipment(facts, record, options);
    EXPECT_EQ(options.memorySize, 0U);
    // More than the word holds in bytes stays the most it holds, rather than wrapping to a small size.
    record.dataEntries = {memory(facts.description.features.memory.size), memory(5'000'000)};
    // 5,000,000 kilobytes would be 5,000,000,000 bytes, above the 4,294,967,295 that 32 bits can
    // hold.
    ApplyInstalledEquipment(facts, record, options);
    EXPECT_EQ(options.memorySize, UINT32_MAX);
}

TEST(PaperSources, EachDeckRuleGivesItsFeeders) {
    using enum Feeder;
    using enum Position;
    // The units have no names, so position, type and sheet count alone decide the feeders.
    const auto at = [](std::initializer_list<Position> positions, SourceType type = SourceType::Cassette,
                       uint32_t sheets = 0) {
        std::vector<UnitEntry> units;
        for (const Position position : positions) units.push_back(Source("", position, type, sheets));
        return units;
    };
    const std::tuple<ModelNumber, std::vector<UnitEntry>, Flags<Feeder>> cases[] = {
        {1003, at({Third, Fourth, DeckUpper}, SourceType::Deck), {CassetteUnit, SideDeck}},
        {1011, at({Third, Fourth, Fifth}), ThreeCassettes},
        {1011, at({Third, Fourth}), TwoCassettes},
        {1041, at({Third}), OneCassette},
        {1041, at({Second, Third}), TwoCassettes},
        {1041, at({Second, Third, Fourth, Fifth}), OneCassette},
        {1006, at({DeckUpper, DeckMiddle, DeckLower}, SourceType::Deck, 2000), MultiDrawerDeck},
        {1006, at({DeckUpper}, SourceType::LargeDeck), LargeDeck},
        {1006, at({DeckUpper, DeckMiddle}, SourceType::Deck), {}},
        {1036, at({DeckUpper, DeckLower}, SourceType::Deck, 2000), BulkDeck},
        {1036, at({DeckUpper, DeckLower, SecondDeckLower}, SourceType::Deck, 2000), TwoBulkDecks},
        {1001, at({SecondDeckLower, ThirdDeckLower}), ThreeBulkDecks},
        {1012, at({Third, Fourth}), CassetteUnit},
        {1018, at({}), OneCassette},
        {1033, at({Third, Fourth}), {}},
    };
    // The same positions mean different feeders on different models: Third and Fourth give
    // TwoCassettes on 1011, CassetteUnit on 1012 and nothing on 1033. More units need not mean a
    // larger feeder either: on 1041 two cassettes give TwoCassettes, but four give OneCassette.
    for (const auto& [model, units, feeders] : cases)
        EXPECT_EQ(ApplySources(Facts(model), units).feeders.Raw(), feeders.Raw()) << model;

    ModelFacts singleCassette = Facts(1018);
    // Without this flag, model 1018 reports OneCassette even with no sources, as its row above
    // shows.
    singleCassette.singleCassette = true;
    EXPECT_TRUE(ApplySources(singleCassette, {}).feeders.None());
    // Paper 24 stands for an envelope feeder only in the second drawer; the same paper in the
    // third does not.
    EXPECT_TRUE(ApplySources(Facts(1017), {Source("Drawer 2")}, 24).feeders.Has(EnvelopeFeeder));
    EXPECT_FALSE(ApplySources(Facts(1017), {Source("Drawer 3")}, 24).feeders.Has(EnvelopeFeeder));

    PsOptionBlock options;
    // The group lists kinds of source, not indexes. Its 9 meets the third unit through the kind
    // set below, which makes that unit the side deck, while First and Second count as the two
    // cassettes.
    DeviceInfoRecord record{.sourceUnits = at({First, Second, DeckUpper}),
                            .sourceGroups = {{.type = wire::kDeckGroup, .sources = {9}}}};
    record.sourceUnits[2].kind = 9;
    ApplyPaperSourceUnits(record, options);
    EXPECT_EQ(options.feeders, Flags<Feeder>({TwoCassettes, UniversalSideDeck}));
}

TEST(PaperSources, FindTheirRowsByNameOrType) {
    // The bypass tray (level 2) takes row 0, Drawer1 (level 1) row 1 and Deck (level 4) row 3. The
    // lower-case "drawer2" matches no row, so row 2 stays 0.
    EXPECT_THAT(Levels(ApplySources(Facts(1003),
                                    {Source("Drawer1"), Source("Bypass Tray"), Source("drawer2"), Source("Deck")})),
                ElementsAre(2, 1, 0, 4, 0, 0));
    EXPECT_THAT(Levels(ApplySources(Facts(1003), {Source("Drawer3"), Source("Deck1")})), ElementsAre(0, 0, 0, 1, 0, 2));
    // On this model Drawer1 already takes row 0, and the bypass tray's level 1 is found in none of
    // the first six rows.
    EXPECT_THAT(Levels(ApplySources(Facts(1036), {Source("Bypass Tray"), Source("Drawer1"),
                                                  Source("Deck2", Position::DeckLower, SourceType::Deck, 4000)})),
                ElementsAre(2, 0, 0, 3, 0, 0));
    // With this feature the name does not count. Drawer1 has the same position and type as the
    // first source, which keeps row 0, and its level 3 appears nowhere.
    EXPECT_THAT(Levels(ApplySources(Facts(1057, Feature::SourcesByUnitType),
                                    {Source("?"), Source("?", Position::Second), Source("Drawer1"),
                                     Source("?", Position::DeckUpper, SourceType::Deck)})),
                ElementsAre(1, 0, 2, 4, 0, 0));

    // A source whose name fits no row still leaves a usable set of media, namely plain paper
    // alone, and row 0 keeps the mark for a medium not reported.
    const PsOptionBlock none = ApplySources(Facts(1003), {Source("Shelf")});
    MediaSet plain;
    AddMedia(plain, MediaType::Plain);
    EXPECT_EQ(none.availableMedia, plain);
    EXPECT_EQ(none.sources[0].media, kMediaNotReported);

    PsOptionBlock options;
    // Forty bins are more than the block has rows, so the naming must stop at row 14, the last
    // one, and not write into the fields that follow.
    NameSourceRows(BinList(40, {.binId = BinId::Manual}), options);
    EXPECT_EQ(options.sources[14].bin, BinId::Manual);
    EXPECT_EQ(options.version, FunctionVersion::None) << "it lies behind the rows";
}

TEST(PaperSources, CodesDependOnRegionAndModel) {
    ModelFacts facts = Facts(1017);
    PsOptionBlock options;
    EXPECT_EQ(MapDevicePaper(facts, options, 11), PaperId::Size11x17);
    EXPECT_EQ(MapDevicePaper(facts, options, 205), kFreeSizePaper);
    EXPECT_EQ(MapDevicePaper(facts, options, 14), PaperId::None);
    EXPECT_EQ(MapDevicePaper(facts, options, 211), PaperId::None);
    // Code 211 is known only once the device has local paper sizes; just before, it gave no paper.
    options.functions = DeviceFunction::LocalPaperSizes;
    EXPECT_EQ(MapDevicePaper(facts, options, 211), PaperId::Gbt8K);
    // Outside the international setting, 11 is named Tabloid and the free size 205 has no meaning.
    facts.international = false;
    EXPECT_EQ(MapDevicePaper(facts, options, 11), PaperId::Tabloid);
    EXPECT_EQ(MapDevicePaper(facts, options, 205), PaperId::None);

    EXPECT_EQ(MapDeviceMediaType(Facts(1017), 10), MediaType::Thin);
    EXPECT_EQ(MapDeviceMediaType(Facts(1027), 10), MediaType::PlainLight);
    EXPECT_EQ(MapDeviceMediaType(Facts(1003), 67), MediaType::PrinterDefault);
    DeviceDescription letterheads = SampleDescription();
    // The description lists Letterhead and Letterhead4 but not Letterhead2, and code 16 still
    // gives Letterhead2.
    letterheads.features.mediaTypes = {{L"", MediaType::Letterhead}, {L"", MediaType::Letterhead4}};
    EXPECT_EQ(MapDeviceMediaType({1017, letterheads}, 16), MediaType::Letterhead2);
}

TEST(SourceMedia, ReachTheBinThatTheModelMeans) {
    using enum BinId;
    // The order of the bins is the order of the columns in each expected list: column 0 is the
    // manual tray and column n is cassette n.
    const BinId bins[] = {Manual,    Cassette1, Cassette2, Cassette3, Cassette4,
                          Cassette5, Cassette6, Cassette7, Cassette8, Cassette9};
    // The source whose medium each of those bins ends up with.
    const std::tuple<ModelNumber, Flags<Feeder>, uint8_t, std::vector<int>> cases[] = {
        {1001, Feeder::BulkDeck, 9, {0, 1, 2, 3, 4, 0, 0, 0, 0, 0}},
        {1003, {}, 4, {4, 1, 2, 0, 0, 3, 0, 0, 0, 0}},
        {1006, Feeder::LargeDeck, 9, {5, 1, 2, 3, 4, 0, 6, 0, 0, 7}},
        {1017, {}, 17, {1, 2, 3, 4, 15, 0, 0, 0, 0, 0}},
        {1036, {}, 6, {3, 1, 2, 0, 0, 0, 0, 0, 0, 0}},
        {1036, Feeder::BulkDeck, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {1042, Feeder::CassetteUnit, 8, {5, 1, 2, 3, 4, 6, 0, 0, 0, 0}},
        {1061, {Feeder::CassetteUnit, Feeder::SideDeck}, 8, {6, 1, 2, 3, 4, 5, 0, 0, 0, 0}},
    };
    // Fitted feeders shift the numbers. On 1036 without one, source 3 is the manual tray; with
    // BulkDeck, sources 1 to 8 are cassettes 1 to 8, source 9 reaches no bin, and the manual tray
    // gets nothing.
    for (const auto& [model, feeders, count, expected] : cases) {
        PsOptionBlock options{.feeders = feeders};
        for (size_t i = 0; i < std::size(bins); ++i) options.sources[i].bin = bins[i];
        std::vector<MediaListEntry> entries;
        // Each source carries its own number as its medium, so the number found in a row names the
        // source that filled it, and 0 means that none did.
        for (uint8_t source = 1; source <= count; ++source) entries.push_back({source, 1, source});
        ApplySourceMedia(Facts(model), entries, options);

        std::vector<int> found;
        for (size_t i = 0; i < std::size(bins); ++i) found.push_back(ToRaw(options.sources[i].media));
        EXPECT_EQ(found, expected) << model;
        // This row was never given a bin, so no entry may fill it, although the entries carry a
        // brand of 1.
        EXPECT_EQ(options.sources[std::size(bins)].brandId, 0) << "a row without a bin";
    }
}

}  // namespace
}  // namespace vms::test
