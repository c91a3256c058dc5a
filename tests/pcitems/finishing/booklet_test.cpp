/*
 * Runs booklet imposition, margins, centre folding and trimming on an ItemBench, which holds the
 * settings, the installed options and the manager of the items. A test adds items, then drives
 * them through changes, typed dialog text or SDK requests, and checks the item, the answer and the
 * settings that the items share. Where the finisher changes after the sheet count was added, the
 * manager is reinitialized before the limit is read. The two fixtures keep references into their
 * own bench, and each test gets a fresh one.
 */
#include "finishing_bench.h"
#include "items/background/rendering_items.h"
#include "items/finishing/booklet_items.h"
#include "items/finishing/finishing_items.h"
#include "pcitems/finishing/binding_margin_items.h"
#include "pcitems/finishing/booklet_option_items.h"
#include "pcitems/finishing/center_fold_items.h"
#include "pcitems/finishing/mixed_paper_items.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/finishing/trim_width_items.h"
#include "pcitems/finishing/trimmer_items.h"

namespace vms::test {
namespace {

/// The device folds 20 sheets, and its saddle finisher 25.
void DescribeSaddleLimits(DeviceDescription& description) {
    // The device's 20 differs from the unit's 25, so a test can tell which of the two limits was
    // used.
    description.features.finishing.folds = {{FoldKind::ZFold, 1}, {FoldKind::Saddle, 20}};
    // Copying the sample's first unit keeps its other fields as the sample has them; the sample
    // must list at least one unit.
    OutputUnitEntry saddle = description.features.options.outputUnits.units.front();
    saddle.name = std::to_wstring(ToRaw(Finisher::Saddle));
    saddle.finishingState = saddle.finishing.fold = FeatureSwitch::On;
    saddle.finishing.folds = {{FoldKind::Saddle, 25}};
    // Saddle becomes the one unit described, so a staple finisher has no fold entry of its own.
    description.features.options.outputUnits.units = {saddle};
}

TEST(Booklet, SheetsPerSetFollowTheInstalledFinisher) {
    ItemBench bench({.sample = SamplePrinter::Production, .describe = DescribeSaddleLimits});
    bench.Add(CmSvPB_BookletOptions);
    auto& sheets = bench.Add(PCSvDGT_SheetPerSets);
    auto& method = bench.Add(PCSvRB_PrintingMethod);
    // No finisher gives 15 although the device lists 20, a staple finisher gets the device's 20,
    // and the saddle finisher its own 25. Saddle comes last because the checks after the loop
    // count on a limit of 25.
    const std::pair<Flags<Finisher>, int> limits[] = {{{}, 15}, {Finisher::Staple, 20}, {Finisher::Saddle, 25}};
    for (const auto& [installed, limit] : limits) {
        bench.Options().finishers = installed;
        bench.Manager().ReinitializeAll();
        EXPECT_EQ(sheets.range.maximum, limit);
    }
    EXPECT_EQ(ItemDialog(bench).Control(IDC_BOOKLET_SHEETS_PER_SET_RANGE).Text(), L"sheets (1 to 25)");

    // 26 is one over the limit and answers NotSupported. The valid pair 1, 3 is later answered
    // with Refused, because by then the choice itself cannot be selected.
    ExpectRefusal(bench, NotSupported, SdkId::BookletPrintingMethod, 1, 26);
    EXPECT_EQ(SetAll(bench, SdkId::BookletPrintingMethod, 1, 3), Done);
    EXPECT_THAT(GetAll(bench, SdkId::BookletPrintingMethod), ElementsAre(1, 3));
    EXPECT_EQ(bench.Reset(SdkId::BookletPrintingMethod), Done);
    EXPECT_EQ(bench.Settings().layout.sheetsPerSet, bench.Defaults().layout.sheetsPerSet);
    ChoiceOf(method, "DEVIDEINTOSETS").selectable = false;
    ExpectRefusal(bench, Refused, SdkId::BookletPrintingMethod, 1, 3);
}

TEST(Booklet, AFinisherSetsTheLimitAlsoWhereTheDeviceListsNone) {
    ItemBench bench({.sample = SamplePrinter::Production, .describe = [](DeviceDescription& description) {
                         DescribeSaddleLimits(description);
                         // With the device's list empty, 25 can come only from the unit. The
                         // finisher is set before the item is added, so no reinitializing is
                         // needed.
                         description.features.finishing.folds.clear();
                     }});
    bench.Options().finishers = Finisher::Saddle;
    EXPECT_EQ(bench.Add(PCSvDGT_SheetPerSets).range.maximum, 25);
}

// Every model takes the installed finisher's own limit, above or below the device's.
TEST(Booklet, AFinishersLimitHoldsOnEveryModel) {
    // 25 lies above the device's 20 and 10 below it. Taking the smaller of both limits would fail
    // the first round, taking the larger the second.
    for (const std::uint32_t finisherLimit : {25u, 10u}) {
        ItemBench bench({.sample = SamplePrinter::Production, .model = 1036, .describe = [&](DeviceDescription& d) {
                             DescribeSaddleLimits(d);
                             d.features.options.outputUnits.units.front().finishing.folds = {
                                 {FoldKind::Saddle, finisherLimit}};
                         }});
        bench.Options().finishers = Finisher::Saddle;
        EXPECT_EQ(bench.Add(PCSvDGT_SheetPerSets).range.maximum, static_cast<int>(finisherLimit));
    }
}

// Without the finisher validation holds the job to the usual limit, so the number comes down with the limit.
TEST(Booklet, AFinisherTakenAwayLowersTheSheetsPerSet) {
    ItemBench bench({.sample = SamplePrinter::Production, .describe = DescribeSaddleLimits});
    bench.Options().finishers = Finisher::Saddle;
    auto& sheets = bench.Add(PCSvDGT_SheetPerSets);
    sheets.SetNumber(25);
    // SetNumber changes the item, and storing puts the 25 into the settings as well, so both have
    // to come down to 15 afterwards.
    sheets.StoreValue(bench.Settings());
    bench.Options().finishers = {};
    bench.Manager().ReinitializeAll();
    EXPECT_EQ(sheets.Number(), 15);
    EXPECT_EQ(bench.Settings().layout.sheetsPerSet, 15);
}

TEST(Booklet, TheDeviceImposesOnlyPagesWhoseDoubleItCanFold) {
    ItemBench bench({.sample = SamplePrinter::Production});
    auto& process = bench.Add(PCSvRB_BookletPrintingProcess);
    // A4 doubled is A3, which this sample folds; A3 doubled is A2, which it does not. Without a
    // paper name the action also answers false.
    EXPECT_TRUE(bench.Act(process, {"CHKDEVBOOKLET2X", "A4"}));
    EXPECT_FALSE(bench.Act(process, {"CHKDEVBOOKLET2X", "A3"}));
    EXPECT_FALSE(bench.Act(process, {"CHKDEVBOOKLET2X"}));
    EXPECT_EQ(bench.Set(SdkId::BookletPrintingProcess, 3), Done);
    EXPECT_TRUE(bench.Settings().model.output.flags.Has(OutputFlag::BookletInDevice));
}

// The bench is declared first because the layout reference is bound to its settings during
// construction.
struct Margins : testing::Test {
    ItemBench bench{{.describe = [](DeviceDescription& description) { description.features.maxBindMarginMm = 14; }}};
    const LayoutBlock& layout = bench.Settings().layout;
};

TEST_F(Margins, TypedInchesNeverExceedTheDevicesLimit) {
    bench.User().SetShowsInches(true);
    // The booklet margin counts tenths of a millimetre: 80 is 8 mm or 0.315 in., shown as 0.3. The
    // limit of 14 mm is 0.551 in. and shows as 0.6, which as typed would be 15.24 mm, so it is
    // held to 140.
    bench.Settings().layout.bookletMargin = 80;
    bench.Add(PCSvDGT_MarginSet);
    bench.Add(PCSvDGT_BookletMargin);
    bench.Add(PCSvDGT_MixedPaperMarginSettings);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_BOOKLET_MARGIN_RANGE).Text(), L"in. (0.0 to 0.6)");
    // What is shown is only rounded, so reading it back keeps the value.
    ASSERT_EQ(dialog.Control(IDC_BOOKLET_MARGIN).Text(), L"0.3");
    // Converting the shown text back would give 7.62 mm and lose part of the margin, so unchanged
    // text must not be stored.
    SetDlgItemTextW(dialog.Handle(), IDC_BOOKLET_MARGIN, L"0.3");
    EXPECT_EQ(layout.bookletMargin, 80) << "0.3 in. is less than 8 mm";
    dialog.Control(IDC_BOOKLET_MARGIN).Type(L"0.6");
    EXPECT_EQ(layout.bookletMargin, 140);

    // Both edits write the same field, in whole millimetres: 0.6 in. is 15.24 mm and is held to
    // 14, 0.3 in. is 7.62 mm and is cut to 7.
    for (const int edit : {IDC_GUTTER_MARGIN, IDC_MIXED_PAPER_MARGIN}) {
        dialog.Control(edit).Type(L"0.6");
        EXPECT_EQ(layout.bindingMarginMm, 14);
        dialog.Control(edit).Type(L"0.3");
        EXPECT_EQ(layout.bindingMarginMm, 7);
    }
    dialog.Control(IDC_MIXED_PAPER_MARGIN).Type(L"0.4");
    // Typing in one edit stores the shared margin; the refresh lets the other edit show it. 0.4
    // in. is kept as 10 mm, which shows as 0.4 again.
    dialog.Refresh(RefreshMode::All);
    EXPECT_EQ(dialog.Control(IDC_GUTTER_MARGIN).Text(), L"0.4");

    // A limit of whole inches keeps its tens.
    ItemBench wide({.describe = [](DeviceDescription& description) { description.features.maxBindMarginMm = 254; }});
    wide.User().SetShowsInches(true);
    wide.Add(PCSvDGT_BookletMargin);
    EXPECT_EQ(ItemDialog(wide).Control(IDC_BOOKLET_MARGIN_RANGE).Text(), L"in. (0.0 to 10.0)");
}

TEST_F(Margins, RequestsCountInEitherUnit) {
    bench.Add(CmSvPB_Margin);
    bench.Add(CmSvPB_BookletOptions);
    bench.Add(CmSvCK_UseMargin);
    bench.Add(PCSvDGT_MarginSet);
    bench.Add(PCSvDGT_BookletMargin);
    auto& inches =
        bench.Add(OutputSwitch("Finishing$BindMarginInch", ItemId::BindMarginInch, OutputFlag::BindMarginInch));
    // Metric requests count hundredths of a millimetre in whole-millimetre steps, so 1299 reads
    // back as 1200. Inch requests count tenths: 5 is 12.7 mm, which the gutter answers as 1300
    // even now, while the booklet margin answers 5. 6 would be 15.24 mm, over the limit of 14.
    for (const SdkId id : {SdkId::GutterMargin, SdkId::BookletMargin}) {
        bench.Change(inches, false);
        EXPECT_EQ(bench.Set(id, 1299), Done);
        EXPECT_EQ(bench.Get(id), 1200u);
        ExpectRefusal(bench, NotSupported, id, 1500);
        bench.Change(inches, true);
        EXPECT_EQ(bench.Set(id, 5), Done);
        EXPECT_EQ(bench.Get(id), id == SdkId::GutterMargin ? 1300u : 5u);
        for (const int bad : {6, -1, INT_MAX}) ExpectRefusal(bench, NotSupported, id, bad);
    }
    EXPECT_TRUE(layout.bookletFlags.Has(BookletFlag::UseMargin));
}

// Members initialize in the order written, so the bench must stay ahead of the references taken
// from it, and the settings ahead of the output part.
struct Saddle : testing::Test {
    ItemBench bench{{.sample = SamplePrinter::Production}};
    FullDevmode& settings = bench.Settings();
    OutputPart& output = settings.model.output;
    CmSvComboBox& side = bench.Add(PCSvCB_Printing);
    CmSvComboBox& fold = bench.Add(PCSvCB_CenterFold);
    CmSvOnOff& imposed = bench.Add(CmSvOnOff_AppBooklet);
    CmSvRadioButton& select = bench.Add(PCSvRB_TrimmerSelect);
    CmSvRadioButton& unit = bench.Add(PCSvRB_TrimmerUnit);
    PCSvPubDigit& foreEdge = bench.Add(PCSvDGT_TrimmerSize);
    PCSvPubDigit& topBottom = bench.Add(PCSvDGT_TrimmerSizeTopBtm);
};

TEST_F(Saddle, StitchingKeepsWhatItCanOfTheFold) {
    ExpectRefusal(bench, Refused, SdkId::CenterFoldStaple, 1);
    bench.Change(side, "BOOKLET");
    int foldOnly = 2;
    EXPECT_EQ(fold.SetValue(SdkId::CenterFold, &foldOnly), Done);
    // Asking for no staple keeps a plain fold, and asking for one further down keeps the trimming
    // already chosen.
    EXPECT_EQ(bench.Set(SdkId::CenterFoldStaple, 0), Done);
    EXPECT_EQ(CurrentKeyword(fold), "FOLD");
    bench.Change(fold, "TRM");
    EXPECT_EQ(bench.Set(SdkId::CenterFoldStaple, 1), Done);
    EXPECT_TRUE(output.flags.Has(OutputFlag::Trim));
    ExpectRefusal(bench, NotSupported, SdkId::CenterFoldStaple, 2);

    bench.Change(fold, "OFF");
    ChoiceOf(fold, "STPL").selectable = false;
    ExpectRefusal(bench, Refused, SdkId::BookletFold, 1);
    // ExpectRefusal compares the settings alone; this checks that the refused fold did not leave
    // the imposition item switched on.
    EXPECT_FALSE(imposed.IsOn());
}

TEST_F(Saddle, AProgramTrimsItsOwnBooklet) {
    bench.Options().finishers = {Finisher::Saddle, Finisher::Trimmer, Finisher::TopBottomTrimmer};
    ExpectRefusal(bench, Refused, SdkId::TrimmerSelect, 2);
    ExpectRefusal(bench, Refused, SdkId::TrimmerSizeTopBottom, 500, 500);
    // Trimming is refused until the booklet is folded, so this request has to come before the
    // others.
    EXPECT_EQ(bench.Set(SdkId::BookletFold, 1), Done);
    EXPECT_THAT(bench.List(SdkId::TrimmerSelect), Optional(ElementsAre(1, 2, 3, 0)));
    ExpectRefusal(bench, NotSupported, SdkId::TrimmerSelect, 1);
    ExpectRefusal(bench, NotSupported, SdkId::TrimmerSelect, 4);

    ChoiceOf(select, "MANUAL").selectable = false;
    // With MANUAL blocked, a request for 2 ends up as 3, and it also moves the fold list to TRM.
    EXPECT_EQ(bench.Set(SdkId::TrimmerSelect, 2), Done);
    EXPECT_EQ(bench.Get(SdkId::TrimmerSelect), 3u);
    EXPECT_EQ(CurrentKeyword(fold), "TRM");

    bench.Change(unit, "INCH");
    // Sizes count hundredths of a millimetre even while the unit is INCH: 2010 is over 20 mm, and
    // 1239 is cut to 1230. A successful set turns the unit back to MM.
    ExpectRefusal(bench, NotSupported, SdkId::TrimmerSize, 2010);
    EXPECT_EQ(bench.Set(SdkId::TrimmerSize, 1239), Done);
    EXPECT_EQ(bench.Get(SdkId::TrimmerSize), 1230u);
    EXPECT_EQ(CurrentKeyword(unit), "MM");

    EXPECT_THAT(GetAll(bench, SdkId::TrimmerSizeTopBottomRange), ElementsAre(1500, 1500, 200, 200));
    // The first number of the pair must be in range. A second number of 0 takes over the first, so
    // 555, 0 becomes 550, 550.
    ExpectRefusal(bench, Refused, SdkId::TrimmerSizeTopBottom, 0, 500);
    EXPECT_EQ(SetAll(bench, SdkId::TrimmerSizeTopBottom, 555, 0), Done);
    EXPECT_THAT(GetAll(bench, SdkId::TrimmerSizeTopBottom), ElementsAre(550, 550));
    EXPECT_EQ(CurrentKeyword(select), "MANUAL");

    EXPECT_EQ(bench.Set(SdkId::TrimmerSelect, 0), Done);
    EXPECT_FALSE(output.flags.Has(OutputFlag::Trim));
    EXPECT_EQ(bench.Get(SdkId::BookletFold), 1u);
}

TEST(Trimmer, ARequestSwitchesTheCheckBoxWhereThereIsNoList) {
    ItemBench bench({.model = ModelWith({}, {Feature::SdkCenterFoldChoice})});
    bench.Options().finishers = Finisher::Trimmer;
    // No fold list is added here, so the staple bit that trimming builds on is set directly.
    bench.Settings().layout.bookletFlags.Set(BookletFlag::CentreFoldStaple);
    bench.Add(PCSvCK_FinishingTrimmer);
    ChoiceOf(bench.Add(PCSvRB_TrimmerSelect), "FOREONLY").selectable = false;
    ExpectRefusal(bench, Refused, SdkId::TrimmerSelect, 3);
    EXPECT_EQ(bench.Set(SdkId::TrimmerSelect, 1), Done);
    EXPECT_TRUE(bench.Settings().model.output.flags.Has(OutputFlag::Trim));
    EXPECT_EQ(bench.Reset(SdkId::TrimmerSelect), Done);
    EXPECT_FALSE(bench.Settings().model.output.flags.Has(OutputFlag::Trim));
}

TEST_F(Saddle, TheWidthBelongsToTheTrimmerInUseAndShowsInItsUnit) {
    auto& bound = bench.Add(PCSvDGT_BindTrimmerSize);
    bench.Change(unit, "MM");
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_TRIMMER_SIZE_RANGE).Text(), L"mm (2.0 to 20.0)");
    dialog.Control(IDC_TRIMMER_SIZE).Type(L"20");
    // While the booklet is in use the binding trimmer's 300 must not reach the shared field, which
    // keeps the 200 typed as 20 mm.
    bench.Change(bound, 300);
    EXPECT_EQ(output.foreEdgeTrim, 200);

    EXPECT_THAT(bench.Act(unit, {"ANY"}), HasText("INCH"));
    dialog.Refresh(RefreshMode::All);
    // 20 mm is 0.787 in., shown with two decimals.
    EXPECT_EQ(dialog.Control(IDC_TRIMMER_SIZE).Text(), L"0.79");

    // With BINDING the roles swap: the 300 is stored, and the booklet's 50 is dropped at the
    // reload for 20, its lower limit of 2.0 mm.
    bench.Change(side, "BINDING");
    bench.Change(bound, 300);
    bench.Change(foreEdge, 50);
    bench.Manager().ReloadChangedItems();
    EXPECT_EQ(output.foreEdgeTrim, 300);
    EXPECT_EQ(foreEdge.Number(), 20);
}

}  // namespace
}  // namespace vms::test
