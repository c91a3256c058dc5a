#include "psmodel/sources/paper_sources.h"

#include <gtest/gtest.h>

#include "psmodel/options/output_abilities.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/inserter_sources.h"

namespace vms {
namespace {

using enum PaperId;

DeviceDescription Device(ModelNumber model) {
    DeviceDescription description;
    description.identity.modelNumber = static_cast<uint32_t>(model);
    description.features.bins = {{L"", BinId::Auto, {A5}},
                                 {L"", BinId::Cassette1, {A4}},
                                 {L"", BinId::Cassette2, {A4, A3, Legal}},
                                 {L"", BinId::Cassette3, {A3}}};
    description.features.options.sourceUnits.units = {{L"4", {{L"", BinId::Envelope, {EnvelopeDl}}}},
                                                      {L"1", {{L"", BinId::Cassette3, {JisB4}}}}};
    description.features.options.inserters.supported = DeviceFlag::True;
    return description;
}

TEST(PaperSources, IndexesAreStable) {
    for (uint32_t index = 0; index < 16; ++index) EXPECT_EQ(PaperSourceIndex(PaperSourceByIndex(index)), index);
    EXPECT_EQ(PaperSourceByIndex(15), BinId::Inserter);
    EXPECT_EQ(PaperSourceByIndex(16), BinId::Cassette1);
    EXPECT_EQ(PaperSourceIndex(BinId::Envelope), 0U);
    EXPECT_TRUE(HasPaperSource(1001, BinId::Cassette10));
    EXPECT_FALSE(HasPaperSource(1001, BinId::Manual));
    EXPECT_EQ(GetDefaultPaperSource(1057), BinId::Cassette3);
    for (ModelNumber model = 0; model <= 5002; ++model) EXPECT_FALSE(HasPaperSource(model, BinId::MultiPurposeTray));
}

TEST(PaperSources, DoubledPapers) {
    const struct {
        PaperId paper;
        bool international;
        PaperId doubled;
    } cases[] = {
        {Letter, false, Tabloid},
        {Letter, true, Size11x17},
        {Statement, true, Letter},
        {A4, false, A3},
        {A5, false, A4},
        {JisB5, false, JisB4},
        {PaperId{2}, true, PaperId::None},
        {A3, false, PaperId::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindDoubledPaper(c.paper, c.international), c.doubled) << ToRaw(c.paper);
        EXPECT_EQ(GetDoubledPaper(c.paper, c.international), c.doubled == PaperId::None ? c.paper : c.doubled);
    }
}

TEST(PaperSources, SourceForAPaper) {
    const struct {
        ModelNumber model;
        Flags<Feeder> feeders;
        PaperId paper;
        BinId source;
    } cases[] = {
        {1003, {}, A4, BinId::Cassette1},
        {1003, {}, A3, BinId::Cassette3},
        {1003, {}, Legal, BinId::Cassette2},
        {1003, Feeder::EnvelopeFeeder, Legal, BinId::Manual},
        {1003, Feeder::EnvelopeFeeder, EnvelopeDl, BinId::Cassette2},
        {1003, {}, EnvelopeDl, BinId::Manual},
        {1003, Feeder::SideDeck, JisB4, BinId::Manual},
        {1003, Feeder::CassetteUnit, JisB4, BinId::Cassette3},
        {1001, {}, A5, BinId::Cassette1},
        {1006, Feeder::SideDeck, A5, BinId::Manual},
        {1006, Feeder::MultiDrawerDeck, A5, BinId::Cassette1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindSourceForPaper(Device(c.model), {.feeders = c.feeders}, c.paper), c.source) << &c - cases;
    }
}

TEST(PaperSources, CassettesTakeWhatTheyListOrAreSetUpFor) {
    const DeviceDescription device = Device(1003);
    PsOptionBlock options;
    const auto takes = [&](BinId source, PaperId paper) {
        return SourceTakesPaper(device, options, source, paper, {}, false);
    };
    EXPECT_TRUE(takes(BinId::Cassette2, A3));
    EXPECT_TRUE(takes(BinId::Cassette3, JisB4));
    EXPECT_FALSE(takes(BinId::Auto, A5));

    options.feeders = Feeder::EnvelopeFeeder;
    EXPECT_FALSE(takes(BinId::Cassette2, A3));
    EXPECT_TRUE(takes(BinId::Cassette2, EnvelopeDl));
    EXPECT_TRUE(takes(BinId::Auto, EnvelopeDl));

    options.sources[0] = {.bin = BinId::Cassette1, .paper = Gbt16K};
    options.sources[2] = {.bin = BinId::Cassette3, .paper = kFreeSizePaper};
    EXPECT_FALSE(takes(BinId::Auto, Custom)) << "the rows end at the gap";
    options.functions = DeviceFunction::LocalPaperSizes;
    EXPECT_TRUE(takes(BinId::Auto, Custom));
    EXPECT_FALSE(takes(BinId::Cassette3, Custom));
}

TEST(PaperSources, InserterTraysGoByListOrSize) {
    const auto takes = [](ModelNumber model, BinId tray, PaperId paper, bool binding, DeviceSize size = {}) {
        return SourceTakesPaper(Device(model), {}, tray, paper, size, binding);
    };
    EXPECT_TRUE(takes(1001, BinId::InserterUpper, A3, false));
    EXPECT_FALSE(takes(1001, BinId::InserterUpper, A3, true));
    EXPECT_FALSE(takes(1002, BinId::InserterUpper, A3, false));
    EXPECT_TRUE(takes(1001, BinId::InserterLower, Legal, true));
    EXPECT_FALSE(takes(1036, BinId::InserterLower, Legal, true));
    EXPECT_TRUE(takes(1008, BinId::Inserter, Sra3, false));
    EXPECT_FALSE(takes(1024, BinId::Inserter, Sra3, false));
    EXPECT_TRUE(takes(1001, BinId::InserterUpper, PaperId{300}, false, {2000, 3000}));
    EXPECT_FALSE(takes(1001, BinId::InserterUpper, Custom, false, {1000, 3000}));
    // The inserter trays judge by size every code from the first form's up to 4000.
    EXPECT_TRUE(takes(1001, BinId::InserterUpper, PaperId{4000}, false, {2000, 3000}));
    EXPECT_FALSE(takes(1001, BinId::InserterUpper, PaperId{4000}, false, {1000, 3000}));
    EXPECT_FALSE(takes(1001, BinId::InserterUpper, PaperId{4001}, false, {2000, 3000}));
}

TEST(Inserters, TraysDependOnTheUnitAndTheUse) {
    const PsOptionBlock none;
    const PsOptionBlock fitted{.finishers = Finisher::InsertionUnit};
    const PsOptionBlock feeding{.finishers = Finisher::InsertionUnit, .inserterFeeds = 1};
    const auto usable = [](ModelNumber model, const PsOptionBlock& options, BinId tray, InserterUse use) {
        return IsInserterSourceUsable(Device(model), options, tray, use, false);
    };
    using enum InserterUse;
    EXPECT_TRUE(usable(1001, fitted, BinId::InserterThird, BackCover));
    EXPECT_FALSE(usable(1001, none, BinId::InserterUpper, FrontCover));
    EXPECT_FALSE(usable(1001, feeding, BinId::Inserter, FrontCover));
    EXPECT_TRUE(usable(1006, fitted, BinId::InserterUpper, FrontCover));
    EXPECT_FALSE(usable(1006, fitted, BinId::InserterUpper, InsertedSheet));
    EXPECT_TRUE(usable(1006, feeding, BinId::InserterUpper, InsertedSheet));
    EXPECT_TRUE(usable(1008, feeding, BinId::Inserter, BackCover));
    EXPECT_TRUE(IsInserterSourceUsable(Device(1036), none, BinId::InserterUpper, InserterUse{}, true));
    EXPECT_FALSE(IsInserterSourceUsable({}, feeding, BinId::InserterUpper, FrontCover, true));

    EXPECT_TRUE(IsInserterSourceAllowed(1036, none, BinId::InserterLower));
    EXPECT_FALSE(IsInserterSourceAllowed(1001, none, BinId::InserterLower));
    EXPECT_FALSE(IsInserterSourceAllowed(1006, fitted, BinId::InserterThird));
}

TEST(OutputAbilities, ComeFromTheFirstInstalledUnit) {
    DeviceDescription device = Device(1017);
    OutputUnitEntry inner{.name = L"1024"};
    inner.finishing.staple = inner.finishing.offset = FeatureSwitch::On;
    inner.finishing.punch = inner.finishing.collate = FeatureSwitch::Off;
    inner.finishing.folds = {{FoldKind::Saddle}, {FoldKind::CFold}};
    device.features.options.outputUnits.units = {{.name = L"1024 x"}, {.name = L"128"}, inner};

    using enum OutputAbility;
    PsOptionBlock options{.finishers = {Finisher::CopyTray, Finisher::InsertionUnit}};
    EXPECT_EQ(GetOutputAbilities(device, options), Flags{Rotate});
    options.finishers.Set(Finisher::Staple);
    EXPECT_FALSE(GetOutputAbilities(device, options));
    options.finishers.Set(Finisher::InnerFinisher);
    EXPECT_EQ(GetOutputAbilities(device, options), (Flags{Staple, Punch, SaddleFold, CFold}));
    options.options = DeviceOption::HardDisk;
    options.punchers = Puncher::TwoHoles;
    options.foldUnit = FoldUnit::CFold;
    EXPECT_EQ(GetOutputAbilities(device, options),
              (Flags{Staple, Punch, SaddleFold, CFold, Offset, PuncherFitted, CFoldUnit}));
}

TEST(OutputAbilities, AnEmptyValueMatchesOnlyTheMaskOfNothing) {
    EXPECT_TRUE(TestFlagMask(0, 0));
    EXPECT_TRUE(TestFlagMask(0, 0x7F000000));
    EXPECT_FALSE(TestFlagMask(0, 1));
    EXPECT_TRUE(TestFlagMask(5, 4));
    EXPECT_FALSE(TestFlagMask(5, 2));
}

TEST(OutputAbilities, SecondCassetteFeedsTabsOnlyInSomeSetUps) {
    PsOptionBlock options{.version = FunctionVersion::V1};
    EXPECT_FALSE(CanFeedTabsFrom(1003, options, BinId::Cassette2, false));
    EXPECT_TRUE(CanFeedTabsFrom(1003, options, BinId::Cassette2, true));
    EXPECT_TRUE(CanFeedTabsFrom(1061, options, BinId::Cassette2, false));
    options.feeders = Feeder::EnvelopeFeeder;
    EXPECT_FALSE(CanFeedTabsFrom(1061, options, BinId::Cassette2, true));
    EXPECT_TRUE(CanFeedTabsFrom(1061, options, BinId::Cassette3, true));
}

}  // namespace
}  // namespace vms
