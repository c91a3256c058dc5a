/*
 * Tests how the paper source items list bins, follow one another and answer a plan request. A
 * fresh fixture adds the rows to a bench, and each test then acts through items, preview actions
 * or SDK requests. Both the items and the stored settings are checked, since each holds its own
 * copy of a choice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/paper_source/source_items.h"
#include "items/paper_source/source_plan_item.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using enum SdkResult;
using testing::Contains;
using testing::Not;

// Each row ties a keyword to a stored selection and an SDK plan; the two numberings differ, as
// plan 4 is stored as 3. Row order matters, because a test switches off SECOND by its index 2.
constexpr Choice kPlans[] = {
    {"ALL", PaperSelection::AllPages, 0, SdkPlan::AllPages},
    {"FIRST", PaperSelection::FirstLast, 0, SdkPlan::FirstLast},
    {"SECOND", PaperSelection::FirstSecondLast, 0, SdkPlan::FirstSecondLast},
    {"INTERLEAF", PaperSelection::Transparency, 0, SdkPlan::Transparency},
};

class PaperSources : public testing::Test {
protected:
    PaperSources() {
        bench_.Add(VariantOf<ComboItem>{CmSvCB_PaperSelection, [](ComboItem& row) { row.choices = kPlans; }});
        bench_.Add(CmSvLB_PaperSource);
        for (const ComboItem* row : {&CmSvCB_FirstPage, &CmSvCB_OtherPage, &CmSvCB_LastPage, &CmSvCB_FirstPage2nd,
                                     &CmSvCB_2ndPage2nd, &CmSvCB_OtherPage2nd, &CmSvCB_LastPage2nd, &CmSvCB_CoverPage,
                                     &CmSvCB_OtherPageCover, &CmSvCB_Interleaf}) {
            bench_.Add(*row);
        }
    }

    // Dereferences what Find returns, so pass only ids whose rows the constructor has added.
    CmSvMulti& Item(ItemId id) { return *bench_.Manager().Find<CmSvMulti>(id); }
    SdkResult Set(SdkSourcePlan plan) { return bench_.Request(SdkOpCode::Set, SdkId::PaperSelection, &plan); }

    ItemBench bench_;
};

TEST_F(PaperSources, ListWhatCanFeedThem) {
    EXPECT_THAT(Keywords(Item(ItemId::FirstPage)), Contains("MANUAL"));
    EXPECT_THAT(Keywords(Item(ItemId::Interleaf)), Not(Contains("MANUAL")));

    const std::span<BinListRow> bins = bench_.Context().Core().GetBinList();
    Item(ItemId::FirstPage).Select(&Item(ItemId::FirstPage).Choices().back());
    // Rows set to ByMediaType are not listed, so bin 300 is the only one left and gets a keyword
    // made from its number. The bin selected before is gone, and the selection moves to the
    // remaining one.
    for (BinListRow& bin : bins) bin.binId = BinId::ByMediaType;
    bins[0].binId = BinId{300};
    bench_.Manager().ReinitializeAll();
    EXPECT_EQ(Keywords(Item(ItemId::FirstPage)), std::vector<std::string>{"UNDEFINED300"});
    EXPECT_EQ(CurrentKeyword(Item(ItemId::FirstPage)), "UNDEFINED300");
}

TEST_F(PaperSources, KeepTheirTwinsInStep) {
    bench_.Change(Item(ItemId::OtherPage), "CASSETTE2");
    EXPECT_TRUE(bench_.Manager().HandlePreviewAction(PreviewTarget::CoverSource, {.value = ToRaw(BinId::Manual)}));
    for (const ItemId id : {ItemId::PaperSource, ItemId::OtherPage2nd, ItemId::OtherPageCover}) {
        EXPECT_EQ(CurrentKeyword(Item(id)), "CASSETTE2");
    }
    for (const ItemId id : {ItemId::FirstPage, ItemId::FirstPage2nd}) EXPECT_EQ(CurrentKeyword(Item(id)), "MANUAL");
    EXPECT_NE(CurrentKeyword(Item(ItemId::LastPage)), "MANUAL");
}

TEST_F(PaperSources, TravelAsOnePlan) {
    const PaperSourceBlock& stored = bench_.Settings().paperSource;
    // The bins stand in the order first, second, other, last. The bin for other pages is kept in
    // the public dmDefaultSource, not in the paper source block.
    EXPECT_EQ(Set({SdkPlan::FirstSecondLast, BinId::Manual, BinId::Cassette2, BinId::Cassette1, BinId::Cassette2}),
              Done);
    EXPECT_EQ(stored.selection, PaperSelection::FirstSecondLast);
    EXPECT_EQ(stored.firstPageBin, BinId::Manual);
    EXPECT_EQ(stored.secondPageBin, BinId::Cassette2);
    EXPECT_EQ(bench_.Settings().pub.dmDefaultSource, ToRaw(BinId::Cassette1));
    EXPECT_EQ(stored.lastPageBin, BinId::Cassette2);

    EXPECT_EQ(Set({.plan = SdkPlan{4}, .interleaf = BinId::Cassette2}), Done);
    EXPECT_EQ(ToRaw(stored.selection), 3);
    // 77 is a marker: reading an interleaf plan must leave the first bin as the caller had it.
    SdkSourcePlan read{.first = BinId{77}};
    EXPECT_EQ(bench_.Request(SdkOpCode::Get, SdkId::PaperSelection, &read), Done);
    EXPECT_EQ(read.plan, SdkPlan{4});
    EXPECT_EQ(read.interleaf, BinId::Cassette2);
    EXPECT_EQ(read.first, BinId{77});

    EXPECT_EQ(bench_.Reset(SdkId::PaperSelection), Done);
    EXPECT_EQ(stored.selection, PaperSelection::AllPages);
    EXPECT_EQ(bench_.Settings().pub.dmDefaultSource, bench_.Defaults().pub.dmDefaultSource);
}

TEST_F(PaperSources, StayAsTheyAreWhenAPlanIsRefused) {
    const FullDevmode before = bench_.Settings();
    Item(ItemId::PaperSelection).Choices()[2].selectable = false;
    // Manual is listed for the first page, but the last bin, 77, fails the whole request, so the
    // first page must not keep Manual.
    EXPECT_EQ(Set({.plan = SdkPlan::FirstLast, .first = BinId::Manual, .other = BinId::Manual, .last = BinId{77}}),
              NotSupported);
    // AddCover has no row in kPlans and is not supported; FirstSecondLast has one, but it was made
    // unselectable, which gives Refused.
    EXPECT_EQ(Set({.plan = SdkPlan::AddCover, .first = BinId::Manual, .other = BinId::Manual}), NotSupported);
    EXPECT_EQ(Set({.plan = SdkPlan::FirstSecondLast}), Refused);

    EXPECT_TRUE(SameBytes(bench_.Settings(), before));
    EXPECT_TRUE(Item(ItemId::PaperSelection).Is(PaperSelection::AllPages));
    for (const ItemId id : {ItemId::FirstPage, ItemId::OtherPage, ItemId::CoverPage})
        EXPECT_FALSE(Item(id).Is(BinId::Manual));
}

}  // namespace
}  // namespace vms::test
