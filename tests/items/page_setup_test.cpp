/*
 * Tests the page setup items through an ItemBench: page layout, page order, the position of the
 * printed date and the stamps. Several of them share a stored field or keep more in it than the
 * visible choice, so the tests check what a change leaves alone as well as what it writes. Page
 * order is reshaped by real rules, and the stamp list follows a store that the tests change behind
 * the item's back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "items/page_setup/layout_option_items.h"
#include "items/page_setup/page_layout_items.h"
#include "items/page_setup/page_setup_items.h"
#include "items/page_setup/stamp_items.h"
#include "support/items/item_bench.h"
#include "support/items/stamp_store.h"

namespace vms::test {
namespace {

using enum SdkResult;
using testing::ElementsAre;

TEST(PageLayout, SharesItsFieldWithScaling) {
    ItemBench bench;
    const FullDevmode& settings = bench.Settings();
    auto& layout = bench.Add(CmSvCB_Layout);
    auto& scaling = bench.Add(CmSvCK_Scaling);

    bench.Change(scaling, true);
    // One page per sheet is also what scaling prints, so choosing it must not push Scaling out of
    // the shared field.
    bench.Change(layout, "NUP_1PAGES");
    EXPECT_EQ(settings.job.pageLayout, PageLayout::Scaling);

    EXPECT_EQ(bench.Set(SdkId::PageLayout, 10), Done);
    // The other way round, a ticked Scaling gives way to a layout of several pages, here six.
    bench.Change(scaling, true);
    EXPECT_EQ(settings.job.pageLayout, PageLayout::Nup);
    EXPECT_EQ(settings.layout.nupPages, NupPages::Six);

    // A poster writes its own size and leaves the page count behind, so the settings hold both and
    // pageLayout decides between them.
    bench.Change(layout, "POSTER_3X3");
    EXPECT_EQ(settings.layout.posterSize, PosterSize::ThreeByThree);
    EXPECT_EQ(settings.layout.nupPages, NupPages::Six);
    EXPECT_EQ(PageLayoutValueFromSettings(settings), PageLayoutChoice::Poster3x3);
    // A size that stands for no known poster is read as one page.
    bench.Settings().layout.posterSize = PosterSize{3};
    EXPECT_EQ(PageLayoutValueFromSettings(settings), PageLayoutChoice::OnePage);

    EXPECT_FALSE(bench.Manager().HandlePreviewAction(PreviewTarget::PageLayout, {.action = 3}));
    EXPECT_TRUE(bench.Manager().HandlePreviewAction(PreviewTarget::PageLayout, {.action = 2}));
    EXPECT_EQ(PageLayoutValueFromSettings(settings), PageLayoutChoice::FourPages);
}

TEST(PageLayout, PicturesFollowColourAndOrientation) {
    ItemBench bench;
    bench.Settings().job.colourMode = ColourMode::Auto;
    auto& layout = bench.Add(CmSvCB_Layout);
    // Held by reference, so the later check sees the pictures that the action has put into the
    // same choice.
    const ChoiceImages& images = layout.FindKeyword("NUP_8PAGES")->images;
    EXPECT_THAT(images, ElementsAre(6843, 6856, 0, 0));

    EXPECT_TRUE(bench.Act(layout, {"RESET_ICN", "MONO", "LANDSCAPE"}));
    // An unknown colour word or a missing orientation is refused, and the pictures stay as the
    // last valid call left them.
    EXPECT_FALSE(bench.Act(layout, {"RESET_ICN", "GRAY", "PORTRAIT"}));
    EXPECT_FALSE(bench.Act(layout, {"RESET_ICN", "COLOR"}));
    EXPECT_THAT(images, ElementsAre(6822, 6835, 0, 0));
    // New pictures are no new value, so the item must not count as changed by a rule.
    EXPECT_FALSE(layout.changedByRules);
}

TEST(PageOrder, IsReshapedByTheRulesAndKeepsAValidChoice) {
    // Each rule passes the page order's action its words and takes the answer in _X as the value
    // to force. The action thus reshapes the list and picks the choice in one go.
    ItemBench bench(
        {.rules = "Layout$PageOrder(_X) :- Layout$PageLayout(NUP_2PAGES), Devmode$Orientation(LANDSCAPE), "
                  "action(Layout$PageOrder, [LANDSCAPE], _X).\n"
                  "Layout$PageOrder(_X) :- Layout$PageLayout(NUP_4PAGES), action(Layout$PageOrder, [NUP4], _X).\n"});
    auto& layout = bench.Add(CmSvCB_Layout);
    auto& orientation = bench.Add(CmSvRB_Orientation);
    auto& order = bench.Add(CmSvCB_PageOrder);
    bench.Start();
    bench.Change(order, "DIRECTION_LUD");
    EXPECT_EQ(bench.Get(SdkId::PageOrder), 5u);

    bench.Change(layout, "NUP_4PAGES");
    EXPECT_EQ(order.Choices().size(), 4u);
    // The same order that read as 5 in the full list reads as 6 in the list for four pages, where
    // 0 is not offered.
    EXPECT_EQ(bench.Get(SdkId::PageOrder), 6u);
    EXPECT_EQ(bench.Set(SdkId::PageOrder, 0), NotSupported);
    EXPECT_EQ(bench.Reset(SdkId::PageOrder), Done);
    EXPECT_EQ(bench.Settings().layout.pageOrder, PageOrder::AcrossFromLeft);

    bench.Change(order, "DIRECTION_RUD");
    // Orientation goes first, so that the rule for two landscape pages holds as soon as the layout
    // changes.
    bench.Change(orientation, "LANDSCAPE");
    bench.Change(layout, "NUP_2PAGES");
    EXPECT_THAT(Keywords(order), ElementsAre("DIRECTION_UD", "DIRECTION_DU"));
    // The chosen DIRECTION_RUD is not in the list of two, so the item falls to the first choice.
    EXPECT_EQ(bench.Settings().layout.pageOrder, PageOrder::TopToBottom);

    EXPECT_TRUE(bench.Act(order, {"DEFAULT"}));
    EXPECT_EQ(order.Choices().size(), 8u);
    EXPECT_TRUE(order.Is(bench.Defaults().layout.pageOrder));
}

TEST(PrintPosition, IsRememberedWhileSwitchedOff) {
    ItemBench bench;
    Flags<TextPosition>& word = bench.Settings().layout.datePosition;
    // 0x1000 marks the date as switched on, the low bits name its place. Reset clears the mark and
    // keeps 0x0004 for later.
    word = Flags<TextPosition>::FromRaw(0x1004);
    auto& date = bench.Add(CmSvCB_PrintDatePosition);
    EXPECT_EQ(CurrentKeyword(date), "UPPERRIGHT");

    EXPECT_EQ(bench.Reset(SdkId::PrintDatePosition), Done);
    EXPECT_EQ(word.Raw(), 0x0004);
    // A remembered place that is switched off must still count as equal to the settings.
    EXPECT_TRUE(date.MatchesSource(CmSvSource::Settings));
    EXPECT_EQ(bench.Set(SdkId::PrintDatePosition, 4), Done);
    EXPECT_EQ(word.Raw(), 0x1008);

    // A stored word that names no single position shows none.
    word = Flags<TextPosition>::FromRaw(0x1003);
    date.LoadValue(bench.Settings());
    EXPECT_EQ(CurrentKeyword(date), "NONE");
}

// Gives each test a store of three stamps and an item that lists them. The store is declared ahead
// of the bench, which holds a pointer to it, and so outlives it.
class Stamps : public testing::Test {
protected:
    Stamps() {
        Stamp own{.number = 12,
                  .name = L"Mine",
                  .text = L"Hands off",
                  .colour = RGB(1, 2, 3),
                  .offset = {-5, 7},
                  .angle = kFallingAngle,
                  .flags = WatermarkFlag::FallingDiagonal};
        own.font.lfHeight = 72;
        // Fills the whole face name and leaves no terminator, so the copy has to stop by itself
        // after 31 characters.
        std::ranges::fill(own.font.lfFaceName, L'F');
        store_.stamps = {{.number = 0, .name = L"Current"}, {.number = 4, .name = L"Draft", .text = L"DRAFT"}, own};
        bench_.User().Members().stamps = &store_;
        // An empty name stands for stamp 0, as the end of AreCopiedWhole shows. It is written
        // before Add, which loads the item from it.
        block_.name[0] = L'\0';
        item_ = &bench_.Add(CmSvCB_StampSelect);
    }

    SdkResult Set(std::wstring_view name) {
        SdkStamp stamp{};
        // The text is filled with junk without an end, since the stamp is to be found by its name
        // and the rest taken from the store.
        std::ranges::fill(stamp.text, L'x');
        std::ranges::copy(name, stamp.name);
        return bench_.Request(SdkOpCode::Set, SdkId::StampSelect, &stamp);
    }

    StampStore store_;
    ItemBench bench_;
    WatermarkBlock& block_ = bench_.Settings().watermark;
    CmSvComboBox* item_;
};

TEST_F(Stamps, AreCopiedWhole) {
    EXPECT_THAT(Keywords(*item_), ElementsAre("USERDEF0", "DRAFT", "USERDEF12"));
    block_.flags = {WatermarkFlag::On, WatermarkFlag::Framed};
    EXPECT_EQ(Set(L"Mine"), Done);
    EXPECT_EQ(Set(L"mine"), NotSupported);

    SdkStamp read{};
    EXPECT_EQ(bench_.Request(SdkOpCode::Get, SdkId::StampSelect, &read), Done);
    EXPECT_STREQ(read.name, L"Mine");
    EXPECT_STREQ(read.text, L"Hands off");
    EXPECT_EQ(FieldText(block_.font.face), std::wstring(31, L'F'));
    EXPECT_EQ(block_.font.size, 72);
    EXPECT_EQ(block_.colour, RGB(1, 2, 3));
    EXPECT_EQ(block_.offset.x, -5);
    EXPECT_EQ(block_.angle, kFallingAngle);
    // On is kept from before, Framed goes because the stamp lacks it, and Defined is added to the
    // stamp's own flag.
    EXPECT_EQ(block_.flags, Flags({WatermarkFlag::On, WatermarkFlag::Defined, WatermarkFlag::FallingDiagonal}));

    EXPECT_EQ(Set(L"Current"), Done);
    EXPECT_STREQ(block_.name, L"");
}

TEST_F(Stamps, FollowTheStore) {
    bench_.Change(*item_, "USERDEF12");
    // The store is unchanged, so the action has nothing to answer.
    EXPECT_FALSE(bench_.Act(*item_, {"REFRESH"}));

    const std::wstring longest(32, L'N');
    // Adds 97 copies of one stamp behind the first three, with a name of 32 characters to test the
    // length limit.
    store_.stamps.resize(100, {.number = 13, .name = longest});
    // A rule may say more after the verb; the item needs none of it.
    EXPECT_THAT(bench_.Act(*item_, {"REFRESH", "STAMP", "ON"}), HasText("USERDEF12"));
    EXPECT_EQ(item_->Choices().size(), 100u);
    EXPECT_EQ(Set(longest), Done);
    EXPECT_TRUE(item_->MatchesSource(CmSvSource::Settings));
    EXPECT_FALSE(bench_.Act(*item_, {"REFRESH"}));

    // The chosen stamp is among those removed, so the choice falls back to the first.
    store_.stamps.resize(2);
    EXPECT_THAT(bench_.Act(*item_, {"REFRESH"}), HasText("USERDEF0"));

    // Renamed, and moved down by a new stamp, the chosen stamp stays chosen.
    bench_.Change(*item_, "DRAFT");
    store_.stamps[1].name = L"Draft 2";
    store_.stamps.insert(store_.stamps.begin(), {.number = 20, .name = L"New"});
    EXPECT_THAT(bench_.Act(*item_, {"REFRESH"}), HasText("DRAFT"));
    bench_.User().Members().stamps = nullptr;
    EXPECT_FALSE(bench_.Act(*item_, {"REFRESH"}));
    EXPECT_FALSE(item_->StoreValue(bench_.Settings()));
}

TEST_F(Stamps, AreCountedAsTheyAreListed) {
    // The store shrinks after the item listed it, and no REFRESH is sent. Count and List must
    // still agree, because callers size their buffer by the count.
    store_.stamps.erase(store_.stamps.begin());
    std::uint32_t count = 0;
    EXPECT_EQ(bench_.Request(SdkOpCode::Count, SdkId::StampSelect, &count), Done);
    ASSERT_EQ(count, 2u);
    SdkStamp list[2];
    EXPECT_EQ(bench_.Request(SdkOpCode::List, SdkId::StampSelect, list), Done);
    EXPECT_STREQ(list[0].text, L"DRAFT");
    EXPECT_STREQ(list[1].name, L"Mine");
}

}  // namespace
}  // namespace vms::test
