#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/page_setup/page_setup_items.h"
#include "sample_items.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

TEST(Storage, CodesNumbersAndLeavesTheRestOfTheFieldAlone) {
    ItemBench bench;
    const CmSv& item = bench.Add(kButton);
    constexpr Storage field = IN_DEVMODE(pub.dmScale);
    const struct {
        Storage storage;
        int value;
        short stored;  // over 0x0101
    } cases[] = {
        {field, -8, -8},
        {field.Plus(9), -8, 1},
        {field.Negated(), 50, -50},
        {field.Bits(0x30), 0x20, 0x0121},
    };
    for (const auto& [storage, value, stored] : cases) {
        FullDevmode expected = bench.Settings();
        expected.pub.dmScale = stored;
        bench.Settings().pub.dmScale = 0x0101;
        EXPECT_TRUE(storage.Write(item, bench.Settings(), value));
        EXPECT_TRUE(SameBytes(bench.Settings(), expected)) << value;
        EXPECT_EQ(storage.Read(item, bench.Settings()), value);
    }
    EXPECT_TRUE(field.Equal(-1, 0xFFFF));
}

TEST(Storage, CodesSwitches) {
    ItemBench bench;
    const CmSv& item = bench.Add(kButton);
    constexpr Storage field = IN_DEVMODE(pub.dmScale);
    const struct {
        Storage storage;
        bool fourIsOn;
        short on, off;  // written over 4
    } cases[] = {{field, true, 1, 0}, {field.Bits(3), false, 7, 4}, {field.OnOff(1, 2), false, 1, 2}};
    short& stored = bench.Settings().pub.dmScale;
    for (const auto& [storage, fourIsOn, on, off] : cases) {
        stored = 4;
        EXPECT_EQ(storage.ReadSwitch(item, bench.Settings()), fourIsOn);
        storage.WriteSwitch(item, bench.Settings(), true);
        EXPECT_EQ(stored, on);
        storage.WriteSwitch(item, bench.Settings(), false);
        EXPECT_EQ(stored, off);
    }
}

TEST(Storage, InTheCoreDataDoesNothingWithoutIt) {
    ItemBench bench;
    auto& item = bench.Add(With(kSwitch, [](CheckItem& row) {
        row.storage = IN_OPTIONS(functions).Bits(DeviceFunction::FinishingAdjustment);
    }));
    bench.Change(item, true);
    EXPECT_TRUE(bench.Options().functions.Has(DeviceFunction::FinishingAdjustment));

    bench.User().SetCoreData(nullptr);
    EXPECT_FALSE(item.LoadValue(bench.Settings()));
    EXPECT_FALSE(item.StoreValue(bench.Settings()));
    EXPECT_TRUE(item.IsOn());
}

TEST(ItemValue, IsComparedWithoutBeingChanged) {
    ItemBench bench;
    auto& ratio = bench.Add(kRatio);
    auto& name = bench.Add(kName);
    auto& frame = bench.Add(kFrame);
    bench.Change(ratio, 50);
    bench.Change(name, L"abc");
    bench.Change(frame, "DOT");
    for (CmSvItem* item : std::initializer_list<CmSvItem*>{&ratio, &name, &frame}) {
        const auto value = item->GetTypedValue();
        EXPECT_TRUE(item->MatchesSource(CmSvSource::Settings)) << item->Key();
        EXPECT_FALSE(item->MatchesSource(CmSvSource::DriverDefaults)) << item->Key();
        EXPECT_EQ(item->GetTypedBaseline(), item->GetTypedDefault()) << item->Key();
        EXPECT_EQ(item->GetTypedValue(), value) << item->Key();
        EXPECT_TRUE(item->IsValueChanged()) << item->Key();
    }

    bench.Settings().layout.edging = Edging::DoubleLine;
    EXPECT_FALSE(frame.LoadValue(bench.Settings()));
    EXPECT_FALSE(frame.MatchesSource(CmSvSource::Settings));
    EXPECT_EQ(CurrentKeyword(frame), "DOT");
}

TEST(ItemValue, AtomsShowAChangeByTheRules) {
    ItemBench bench;
    auto& ratio = bench.Add(kRatio);
    auto& frame = bench.Add(kFrame);
    ratio.SetNumber(123456789);
    frame.SelectValue(Edging::DashLine);
    EXPECT_EQ(frame.GetChangeAtom(), "DASH");
    ratio.changedByRules = frame.changedByRules = true;
    EXPECT_EQ(ratio.GetChangeAtom(), "100->1234567");
    EXPECT_EQ(frame.GetChangeAtom(), "NONE->DASH");
    EXPECT_EQ(bench.Add(kSwitch).GetValueAtom(), "OFF");
    EXPECT_EQ(bench.Add(kName).GetValueAtom(), "_");
}

TEST(ChoiceList, KeepsItsValueAcrossARebuildOrTakesTheFirst) {
    ItemBench bench;
    auto& frame = bench.Add(kFrame);
    bench.Change(frame, "DOT");
    frame.SetChoices(std::span(kFrames).subspan(2));
    EXPECT_EQ(CurrentKeyword(frame), "DOT");
    frame.SetChoices(std::span(kFrames).subspan(1, 1));
    EXPECT_EQ(CurrentKeyword(frame), "SOLID");

    frame.SetChoices(std::span<const Choice>());
    EXPECT_EQ(frame.GetValueAtom(), "_");
    EXPECT_FALSE(frame.MatchesSource(CmSvSource::Settings));
    EXPECT_FALSE(frame.StoreValue(bench.Settings()));
    EXPECT_EQ(bench.Get(SdkId::Edging), std::nullopt);
}

TEST(ChoiceList, MatchesOnEveryChoiceOfTheStoredValue) {
    static constexpr Choice kShared[] = {
        {"PLAIN", Edging::SolidLine}, {"ALSO", Edging::SolidLine}, {"DOT", Edging::DottedLine}};
    ItemBench bench;
    bench.Settings().layout.edging = Edging::SolidLine;
    auto& frame = bench.Add(With(kFrame, [](ComboItem& row) { row.choices = kShared; }));
    frame.Select(frame.FindKeyword("ALSO"));
    EXPECT_TRUE(frame.MatchesSource(CmSvSource::Settings));
    EXPECT_EQ(CurrentKeyword(frame), "PLAIN");
    frame.SetBaseline(CmSvSource::Kept);
    EXPECT_FALSE(frame.IsValueChanged());

    frame.Select(frame.FindKeyword("DOT"));
    EXPECT_FALSE(frame.MatchesSource(CmSvSource::Settings));
    EXPECT_EQ(CurrentKeyword(frame), "DOT");
}

TEST(ViewsOfOneField, FollowEachOther) {
    ItemBench bench;
    auto& first = bench.Add(With(kFrame, [](ComboItem& row) { row.reloads = {ItemId::PureBlack, ItemId::Copies}; }));
    constexpr static VariantOf<ComboItem> twin{kFrame, [](ComboItem& row) {
                                                   row.key = "Test$Twin";
                                                   row.id = ItemId::PureBlack;
                                                   row.reloads = {ItemId::Edging};
                                               }};
    auto& second = bench.Add(twin);
    bench.Change(first, "DASH");
    EXPECT_EQ(CurrentKeyword(second), "DASH");
    EXPECT_TRUE(second.needsRefresh);
    bench.Change(second, "SOLID");
    EXPECT_EQ(CurrentKeyword(first), "SOLID");
}

TEST(PageSetupItems, ScalingLeavesOtherLayoutsAlone) {
    ItemBench bench;
    auto& scaling = bench.Add(CmSvCK_Scaling);
    EXPECT_EQ(bench.Set(SdkId::Scaling, 1), SdkResult::Done);
    EXPECT_EQ(bench.Settings().job.pageLayout, PageLayout::Scaling);

    bench.Settings().job.pageLayout = PageLayout::Nup;
    bench.Change(scaling, false);
    EXPECT_EQ(bench.Settings().job.pageLayout, PageLayout::Nup);
}

TEST(PageSetupItems, OrientationAndCopiesTravelInTwoBytes) {
    ItemBench bench({.describe = [](DeviceDescription& description) { description.features.maxCopies = 99; }});
    auto& orientation = bench.Add(CmSvRB_Orientation);
    bench.Add(CmSvDGT_Copy);

    std::uint16_t words[2] = {DMORIENT_LANDSCAPE, 0xBEEF};
    EXPECT_EQ(bench.Request(SdkOpCode::Set, SdkIdOf(ItemId::Orientation), words), SdkResult::Done);
    EXPECT_EQ(CurrentKeyword(orientation), "LANDSCAPE");
    EXPECT_EQ(bench.Settings().pub.dmOrientation, DMORIENT_LANDSCAPE);

    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::Copies), 99), SdkResult::Done);
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::Copies), 100), SdkResult::NotSupported);
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkIdOf(ItemId::Copies), words), SdkResult::Done);
    EXPECT_THAT(words, testing::ElementsAre(99, 0xBEEF));
}

TEST(PageSetupItems, CopiesStayWithinWhatTheDevmodeCanCount) {
    const struct {
        std::uint32_t deviceMaximum;
        int maximum;
        int digits;
    } cases[] = {{999, 999, 3}, {0, 0, 3}, {100000, SHRT_MAX, 5}, {0xFFFFFFFF, SHRT_MAX, 5}};
    for (const auto& [deviceMaximum, maximum, digits] : cases) {
        ItemBench bench({.describe = [deviceMaximum](DeviceDescription& description) {
            description.features.maxCopies = deviceMaximum;
        }});
        auto& copies = bench.Add(CmSvDGT_Copy);
        EXPECT_EQ(copies.range.maximum, maximum) << deviceMaximum;
        EXPECT_EQ(copies.maxDigits, digits) << deviceMaximum;
        if (maximum < SHRT_MAX) continue;
        EXPECT_EQ(bench.Set(SdkIdOf(ItemId::Copies), 40000), SdkResult::NotSupported);
        EXPECT_EQ(bench.Set(SdkIdOf(ItemId::Copies), SHRT_MAX), SdkResult::Done);
        EXPECT_EQ(bench.Settings().pub.dmCopies, SHRT_MAX);
    }
}

}  // namespace
}  // namespace vms::test
