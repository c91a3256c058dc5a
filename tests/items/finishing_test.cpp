/*
 * Runs the finishing items, such as margins, booklet, binding, punching and staple position,
 * through an ItemBench and in places a dialog. Settings that must be loaded at the start are
 * written before an item is added, because Add loads the item's value from them. After that the
 * tests type, press arrows, send program requests or run rule actions, and read the result from
 * references into the bench's live settings. Much of the checking concerns units: the gutter is
 * stored in whole millimetres, the booklet margin in tenths, and programs pass hundredths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/background/rendering_items.h"
#include "items/finishing/booklet_items.h"
#include "items/finishing/finishing_items.h"
#include "items/finishing/gutter_items.h"
#include "items/finishing/staple_position_items.h"
#include "resources/finishing/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using enum SdkResult;
using testing::ElementsAre;
using testing::Optional;

void AllowGutterOf50(DeviceDescription& description) {
    description.features.maxBindMarginMm = 50;
}

TEST(Gutter, IsTypedAndSteppedInInches) {
    ItemBench bench({.describe = AllowGutterOf50});
    bench.User().SetShowsInches(true);
    // A reference into the live settings, so each later check sees what the dialog has just
    // stored. 26 mm is 1.02 inches and shows as 1.0.
    std::uint8_t& stored = bench.Settings().layout.bindingMarginMm;
    stored = 26;
    bench.Add(CmSvDGT_MarginSet);
    ItemDialog dialog(bench);
    const desktop::Window edit = dialog.Control(IDC_GUTTER_MARGIN);
    EXPECT_EQ(edit.Text(), L"1.0");
    // The limit of 50 mm is 1.97 inches, which is rounded up to 2.0 for display.
    EXPECT_EQ(dialog.Control(IDC_GUTTER_MARGIN_RANGE).Text(), L"in. (0.0 to 2.0)");

    // Reading 1.0 back would give 25 mm. A command without an edit must therefore not overwrite
    // the 26 that the text stands for.
    bench.Manager().HandleControlCommand(dialog.Handle(), ItemBench::kGroup, IDC_GUTTER_MARGIN);
    EXPECT_EQ(stored, 26);
    // One step is a tenth of an inch: 1.1 inches is 27.94 mm, stored as 28.
    dialog.Spin(IDC_GUTTER_MARGIN_SPIN, true);
    EXPECT_EQ(edit.Text(), L"1.1");
    EXPECT_EQ(stored, 28);
    // The top of the shown range is 50.8 mm and would round to 51, so the stored value has to be
    // held at the limit of 50.
    edit.Type(L"2.0");
    EXPECT_EQ(stored, 50);
    dialog.Spin(IDC_GUTTER_MARGIN_SPIN, true);
    EXPECT_EQ(edit.Text(), L"2.0");
    EXPECT_EQ(stored, 50);
    edit.Type(L"x");
    EXPECT_EQ(stored, 50);

    // A text that is no number, an empty one too, stands above every limit, so the arrows go to the top.
    edit.Type(L"0.3");
    // 0.3 inches is 7.62 mm, rounded to 8. The empty text that follows must leave this value
    // alone.
    EXPECT_EQ(stored, 8);
    edit.Type(L"");
    EXPECT_EQ(stored, 8);
    dialog.Spin(IDC_GUTTER_MARGIN_SPIN, true);
    EXPECT_EQ(edit.Text(), L"2.0");
    EXPECT_EQ(stored, 50);
}

// 254 mm is exactly 10 inches, so the text needs two digits before the point. The value also lies
// just below the 255 that the stored byte can hold.
TEST(Gutter, KeepsTheTensOfAWideMarginInInches) {
    ItemBench bench({.describe = [](DeviceDescription& description) { description.features.maxBindMarginMm = 254; }});
    bench.User().SetShowsInches(true);
    bench.Settings().layout.bindingMarginMm = 254;
    bench.Add(CmSvDGT_MarginSet);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_GUTTER_MARGIN).Text(), L"10.0");
    EXPECT_EQ(dialog.Control(IDC_GUTTER_MARGIN_RANGE).Text(), L"in. (0.0 to 10.0)");
}

TEST(BookletMargin, IsTypedWithinTheLimitsOfItsArrows) {
    ItemBench bench;
    const std::int16_t& stored = bench.Settings().layout.bookletMargin;
    bench.Add(CmSvDGT_BookletMargin);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_BOOKLET_MARGIN_RANGE).Text(), L"mm (0 to 30)");

    // The text arrives digit by digit. The 3 is stored as 30 tenths of a millimetre, then 31
    // exceeds the limit of 30 mm and is not stored.
    dialog.Control(IDC_BOOKLET_MARGIN).Type(L"31");
    EXPECT_EQ(stored, 30) << "only the first digit was taken";
    dialog.Spin(IDC_BOOKLET_MARGIN_SPIN, true);
    EXPECT_EQ(stored, 300);
    // Narrowing the arrows' range to 10 brings the position down from 30 to 10, so one step down
    // gives 9 mm, stored as 90.
    SendDlgItemMessageW(dialog.Handle(), IDC_BOOKLET_MARGIN_SPIN, UDM_SETRANGE32, 0, 10);
    dialog.Spin(IDC_BOOKLET_MARGIN_SPIN, false);
    EXPECT_EQ(stored, 90);
}

TEST(BookletMargin, KeepsWhatItsInchTextRoundsOffWhenReadBack) {
    ItemBench bench;
    bench.User().SetShowsInches(true);
    // 15.5 mm is 0.61 inches and shows as 0.6, which read back would be only 15.24 mm. The stored
    // 155 survives as long as the text is not edited.
    const std::int16_t& stored = bench.Settings().layout.bookletMargin = 155;
    bench.Add(CmSvDGT_BookletMargin);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_BOOKLET_MARGIN).Text(), L"0.6");
    bench.Manager().HandleControlCommand(dialog.Handle(), ItemBench::kGroup, IDC_BOOKLET_MARGIN);
    EXPECT_EQ(stored, 155);
}

TEST(Margins, AreMetricForOtherProgramsWhateverIsShown) {
    // The same requests must give the same numbers in both passes, since the display unit concerns
    // the dialog alone.
    for (const bool inches : {false, true}) {
        ItemBench bench({.describe = AllowGutterOf50});
        bench.User().SetShowsInches(inches);
        LayoutBlock& layout = bench.Settings().layout;
        // Cleared in the defaults too, so that UseMargin can be set only by the request below and
        // is expected to be gone again after Reset.
        layout.bookletFlags = bench.Defaults().layout.bookletFlags = {};
        bench.Add(CmSvDGT_MarginSet);
        bench.Add(CmSvDGT_BookletMargin);
        bench.Add(CmSvCK_UseMargin);
        auto& gutterButton = bench.Add(CmSvPB_Margin);
        bench.Add(CmSvPB_BookletOptions);

        // Programs pass hundredths of a millimetre and the remainder is dropped: 5099 becomes 50
        // mm and is within the limit, 5100 becomes 51 and is not.
        EXPECT_EQ(bench.Set(SdkId::GutterMargin, 5099), Done);
        EXPECT_EQ(bench.Set(SdkId::GutterMargin, 5100), NotSupported);
        // Dividing first would turn -50 into 0, a valid margin, so the sign has to be checked on
        // the value as passed.
        EXPECT_EQ(bench.Set(SdkId::GutterMargin, -50), NotSupported);
        // The gutter margin is reached through this button, so disabling it blocks Reset and the
        // 5000 stays.
        gutterButton.enabled = false;
        EXPECT_EQ(bench.Reset(SdkId::GutterMargin), Refused);
        EXPECT_EQ(bench.Get(SdkId::GutterMargin), 5000u);

        // A refused margin must not switch UseMargin on as a side effect; the accepted one below
        // does.
        EXPECT_EQ(bench.Set(SdkId::BookletMargin, 3100), NotSupported);
        EXPECT_FALSE(layout.bookletFlags.Has(BookletFlag::UseMargin));
        // 1550 is 15.5 mm. It is cut to 15 whole millimetres, stored as 150 tenths and read back
        // as 1500.
        EXPECT_EQ(bench.Set(SdkId::BookletMargin, 1550), Done);
        EXPECT_EQ(layout.bookletMargin, 150);
        EXPECT_TRUE(layout.bookletFlags.Has(BookletFlag::UseMargin));
        EXPECT_EQ(bench.Get(SdkId::BookletMargin), 1500u);
        // Get needs somewhere to write the value; without a buffer the request fails.
        EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkId::BookletMargin, {}), Failed);
        EXPECT_EQ(bench.Reset(SdkId::BookletMargin), Done);
        EXPECT_EQ(layout.bookletMargin, bench.Defaults().layout.bookletMargin);
        EXPECT_FALSE(layout.bookletFlags.Has(BookletFlag::UseMargin));
    }
}

TEST(BookletMethod, CarriesTheSheetsPerSetOrChangesNothing) {
    ItemBench bench;
    auto& method = bench.Add(CmSvRB_PrintingMethod);
    const auto& sheets = bench.Add(CmSvDGT_SheetPerSets);
    bench.Add(CmSvPB_BookletOptions);
    // Method and sheet count travel in one structure, so a request must be accepted or turned down
    // as a whole.
    const auto divide = [&](std::uint32_t count) {
        SdkBookletPrinting printing{SdkBookletMethod::DivideIntoSets, count};
        return bench.Request(SdkOpCode::Set, SdkId::BookletPrintingMethod, &printing);
    };
    const int before = sheets.Number();

    EXPECT_EQ(divide(16), NotSupported);
    // The count of 4 is fine here, but the method it belongs to is greyed. Neither the method nor
    // the sheet count may move.
    method.Choices()[1].selectable = false;
    EXPECT_EQ(divide(4), Refused);
    EXPECT_EQ(CurrentKeyword(method), "ALLPAGESATONCE");
    EXPECT_EQ(sheets.Number(), before);

    method.Choices()[1].selectable = true;
    EXPECT_EQ(divide(4), Done);
    EXPECT_TRUE(bench.Settings().layout.bookletFlags.Has(BookletFlag::DivideIntoSets));
    EXPECT_EQ(bench.Settings().layout.sheetsPerSet, 4);
    SdkBookletPrinting read{};
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkId::BookletPrintingMethod, &read), Done);
    EXPECT_EQ(read.sheetsPerSet, 4u);
}

TEST(CenterFold, OfAnImposedBookletIgnoresTheCheckBox) {
    ItemBench bench;
    bench.Add(CmSvCK_CenterFoldStaple).enabled = false;
    // Without the AppBooklet item there is no booklet fold to set, which is a different answer
    // from a refusal.
    EXPECT_EQ(bench.Set(SdkId::BookletFold, 1), NotSupported);
    bench.Add(CmSvOnOff_AppBooklet);

    // The disabled check box blocks its own setting, while BookletFold below sets the same staple
    // flag without regard to it.
    EXPECT_EQ(bench.Set(SdkId::CenterFoldStaple, 1), Refused);
    EXPECT_EQ(bench.Set(SdkId::BookletFold, 2), NotSupported);
    EXPECT_EQ(bench.Set(SdkId::BookletFold, 1), Done);
    EXPECT_TRUE(bench.Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple));
    EXPECT_TRUE(bench.Settings().job.printFlags.Has(PrintFlag::AppBooklet));
    EXPECT_EQ(bench.Reset(SdkId::BookletFold), Done);
    EXPECT_FALSE(bench.Settings().job.printFlags.Has(PrintFlag::AppBooklet));
}

TEST(Binding, FollowsTheSheetAndTurnsTwoSidedPrinting) {
    ItemBench bench;
    FullDevmode& settings = bench.Settings();
    settings.job.pageLayout = PageLayout::Nup;
    settings.layout.nupPages = NupPages::Two;
    // With two pages to a sheet and this flag, the edges get other names: the first booklet choice
    // reads as top binding.
    settings.layout.bookletFlags = BookletFlag::TurnBinding;
    settings.pub.dmDuplex = DMDUP_SIMPLEX;
    auto& binding = bench.Add(CmSvCB_BindDirect);
    auto& booklet = bench.Add(CmSvCB_BookletBindingLocation);
    EXPECT_EQ(booklet.TextOf(booklet.Choices()[0]), L"Top Binding");

    // Picking a short edge leaves a one-sided job one-sided. The two-sided job further down is
    // turned instead.
    bench.Change(binding, "SHORTTR");
    EXPECT_EQ(binding.TextOf(*binding.Current()), L"Short Edge (Right)");
    EXPECT_EQ(settings.pub.dmDuplex, DMDUP_SIMPLEX);
    // Turning the page keeps the keyword and changes its wording alone, from right to top.
    EXPECT_THAT(bench.Act(binding, {"PORTRAIT"}), HasText("SHORTTR"));
    EXPECT_EQ(binding.TextOf(*binding.Current()), L"Short Edge (Top)");

    settings.pub.dmDuplex = DMDUP_VERTICAL;
    EXPECT_TRUE(bench.Manager().HandlePreviewAction(PreviewTarget::BindingLocation, {.action = 3}));
    EXPECT_EQ(settings.pub.dmDuplex, DMDUP_HORIZONTAL);
    // The list gives the values of the selectable choices, so 1 drops out of 0 to 3.
    binding.Choices()[1].selectable = false;
    EXPECT_THAT(bench.List(SdkId::BindingLocation), Optional(ElementsAre(0, 2, 3)));
}

TEST(FinisherSwitches, CanBeResetWhileDisabled) {
    ItemBench bench;
    // Two flags are set, to show that resetting Punch leaves Rotate untouched.
    bench.Settings().finisher.flags = {FinisherFlag::Punch, FinisherFlag::Rotate};
    bench.Add(CmSvCK_Punch).enabled = false;
    EXPECT_EQ(bench.Set(SdkId::Punch, 0), Refused);
    EXPECT_EQ(bench.Reset(SdkId::Punch), Done);
    EXPECT_EQ(bench.Settings().finisher.flags, FinisherFlag::Rotate);
}

TEST(StaplePosition, ButtonsStandForOtherPointsWhenThePageLies) {
    ItemBench bench;
    bench.Settings().pub.dmOrientation = DMORIENT_LANDSCAPE;
    auto& position = bench.Add(CmSvRB_Position);
    // The keyword names the button as seen on the page, the stored value the point on the sheet.
    // On a landscape page the upper left button is the bottom left point.
    bench.Change(position, "UPPER_LEFT_S");
    EXPECT_EQ(bench.Settings().finisher.staplePosition, StapleLocation::BottomLeft);

    // The item was loaded from landscape settings, so this table is in use already and the action
    // has no answer.
    EXPECT_FALSE(bench.Act(position, {"SET_TABLE", "LANDSCAPE"}));
    // Changing the table keeps the point and looks up its new button: bottom left is now
    // LOWER_LEFT_S.
    EXPECT_THAT(bench.Act(position, {"SET_TABLE", "PORTRAIT"}), HasText("LOWER_LEFT_S"));
    EXPECT_TRUE(position.Is(StapleLocation::BottomLeft));

    // Turning alone keeps the buttons' states and goes by the binding edge.
    bench.Change(bench.Add(CmSvCB_BindDirect), "LONGRB");
    position.Choices()[0].selectable = false;
    EXPECT_THAT(bench.Act(position, {"LANDSCAPE"}), HasText("LOWER_RIGHT_S"));
    EXPECT_TRUE(position.Is(StapleLocation::TopRight));
    EXPECT_FALSE(position.FindKeyword("UPPER_LEFT_S")->selectable);

    // The click takes effect although this button was greyed above. Action 8 stands for no point
    // and is turned down.
    EXPECT_TRUE(bench.Manager().HandlePreviewAction(PreviewTarget::StaplePosition, {.action = 5}));
    EXPECT_EQ(CurrentKeyword(position), "UPPER_LEFT_S");
    EXPECT_FALSE(bench.Manager().HandlePreviewAction(PreviewTarget::StaplePosition, {.action = 8}));
}

TEST(StaplePosition, IsKeptToTheBindingEdge) {
    static constexpr OnOffItem kStaple{.key = "Test$Staple", .id = ItemId::Printing, .sdk = {.ids = {SdkId::Staple}}};
    ItemBench bench;
    auto& position = bench.Add(CmSvRB_Position);
    auto& binding = bench.Add(CmSvCB_BindDirect);
    // The positions are not offered at all until an item for Staple exists, which is not the same
    // as an empty list.
    EXPECT_EQ(bench.List(SdkId::StaplePosition), std::nullopt);
    bench.Add(kStaple);

    bench.Change(binding, "SHORTTR");
    bench.Change(position, "TOP_W");
    // TOP_W is lost as the current choice, and the item moves to the top left, one of the points
    // left for this edge.
    EXPECT_TRUE(bench.Act(position, {"DISABLE_POINT", "2", "7", "13"}));
    EXPECT_THAT(bench.List(SdkId::StaplePosition), Optional(ElementsAre(1, 3)));
    EXPECT_TRUE(position.Is(StapleLocation::TopLeft));

    bench.Change(binding, "LONGRB");
    // Now no point is left for the edge. The item keeps its last value instead of inventing one,
    // and Reset has nowhere to go.
    EXPECT_TRUE(bench.Act(position, {"DISABLE_POINT", "3", "5", "8"}));
    EXPECT_THAT(bench.List(SdkId::StaplePosition), Optional(testing::IsEmpty()));
    EXPECT_TRUE(position.Is(StapleLocation::TopLeft));
    EXPECT_EQ(bench.Reset(SdkId::StaplePosition), Refused);

    // Setting up again offers every point until the rules grey some anew.
    position.Init(bench.Settings());
    EXPECT_THAT(bench.List(SdkId::StaplePosition), Optional(testing::SizeIs(8)));
}

}  // namespace
}  // namespace vms::test
