/*
 * Checks the items of perfect binding: cover, body and finished sizes, the cover's source, cover
 * printing, the binding edge and the fine adjustments. Paper lists are built from the forms known
 * when an item is added, and custom sizes are held within the binder's limits. Several requests
 * depend on the print side being BINDING, so the tests first show the refusal and then switch the
 * side. Resets are compared with the bench's separate defaults.
 */
#include "finishing_bench.h"
#include "pcitems/finishing/adjustment_items.h"
#include "pcitems/finishing/binding_size_items.h"
#include "pcitems/finishing/booklet_option_items.h"
#include "pcitems/finishing/cover_feed_item.h"
#include "pcitems/finishing/perfect_binding_items.h"
#include "pcitems/finishing/print_side_item.h"
#include "support/core/form_store.h"

namespace vms::test {
namespace {

struct PerfectBinding : testing::Test {
    ItemBench bench{{.sample = SamplePrinter::Production}};
    FullDevmode& settings = bench.Settings();
    // A read-only view of the part under test; changes go through settings or the bench.
    const OutputPart& output = settings.model.output;
    CmSvComboBox& side = bench.Add(PCSvCB_Printing);
};

TEST_F(PerfectBinding, AFormIsListedWhereItsSizeSuits) {
    // The A3 row gets a form's number but keeps its size. This has to happen before the items are
    // added, as they build their lists then. The size suits a cover but not a body page, so
    // USER301 appears in one list and not in the other.
    PaperListRow& form = *std::ranges::find(bench.Context().Core().GetPaperList(), PaperId::A3, &PaperListRow::paperId);
    form.paperId = PaperId{301};
    EXPECT_NE(bench.Add(PCSvCB_BindingPaper).FindKeyword("USER301"), nullptr);
    EXPECT_EQ(bench.Add(PCSvCB_BodyPageSize).FindKeyword("USER301"), nullptr);
}

TEST(BindingPapers, EveryFormOfAFullDatabaseIsListed) {
    FormStore forms;
    constexpr int kCoverForms = 400;
    // Lengths run from 3700 to 4099 at a width of 2600, which stays within the cover limits, so no
    // form may be left out because of its size. The store is filled before the bench exists.
    for (int i = 0; i < kCoverForms; ++i) forms.Add(L"Cover " + std::to_wstring(i), 2600, 3700 + i);
    ItemBench bench({.sample = SamplePrinter::Production});
    const auto& cover = bench.Add(PCSvCB_BindingPaper);
    const auto isCover = [](const CmSvChoice& paper) { return paper.text.starts_with(L"Cover "); };
    EXPECT_EQ(std::ranges::count_if(cover.Choices(), isCover), kCoverForms);
    EXPECT_NE(std::ranges::find(cover.Choices(), L"Cover 399 (Custom)", &CmSvChoice::text), cover.Choices().end());
}

TEST_F(PerfectBinding, UserDefinedSizesStayWithinTheBindersLimits) {
    // Two of the limits per item, the least width and the greatest length, with the answer a size
    // request gets before the custom paper is chosen.
    const struct {
        const ComboItem& row;
        SdkResult beforeCustom;
        int leastWidth;
        int length;
    } cases[] = {
        {PCSvCB_BindingPaper, NotSupported, 2570, 4877},
        {PCSvCB_BodyPageSize, NotSupported, 1820, 3200},
        {PCSvCB_FinishingPaperSize, Refused, 1380, 2970},
    };
    for (const auto& [row, beforeCustom, width, length] : cases) {
        SCOPED_TRACE(row.key);
        bench.Add(row);
        const SdkId paper = row.sdk.ids[0];
        const SdkId size = row.sdk.ids[1];
        ExpectRefusal(bench, beforeCustom, size, width, length);
        // The value is 0x10009. Cut to 16 bits it would be A4, so the refusal shows that the upper
        // bits are looked at.
        ExpectRefusal(bench, NotSupported, paper, 0x10000 + DMPAPER_A4);
        EXPECT_EQ(bench.Set(paper, PaperId::Custom), Done);
        // One unit beyond either limit is refused, while the limits themselves are accepted below.
        // The paper then reads as DMPAPER_USER.
        ExpectRefusal(bench, Refused, size, width - 1, length);
        ExpectRefusal(bench, Refused, size, width, length + 1);
        EXPECT_EQ(SetAll(bench, size, width, length), Done);
        EXPECT_THAT(GetAll(bench, size), ElementsAre(width, length));
        EXPECT_EQ(bench.Get(paper), DMPAPER_USER);
    }
    EXPECT_TRUE(output.flags.Has({OutputFlag::CustomCoverPaper, OutputFlag::CustomBodyPaper}));

    // A reset also clears the custom flag, which a get would otherwise answer.
    bench.Defaults().model.output.coverPaper = bench.Defaults().model.output.bodyPaper = PaperId::A4;
    for (const SdkId paper : {SdkId::BindingPaper, SdkId::BodyPageSize}) {
        EXPECT_EQ(bench.Reset(paper), Done);
        EXPECT_EQ(bench.Get(paper), DMPAPER_A4);
    }
    EXPECT_FALSE(output.flags.HasAny({OutputFlag::CustomCoverPaper, OutputFlag::CustomBodyPaper}));
}

// The least finished width of model 30 falls from 1430 to 1380 between V4 and V5. For a model
// without a binder table entry there is no value at all.
TEST(BindingSizeLimits, NewerDevicesTrimNarrower) {
    // A model without limits has all sizes 0.
    EXPECT_EQ(GetBindingSizeLimits(30, FunctionVersion::V4).value_or(BindingSizeLimits{}).smallest.finished.width,
              1430u);
    EXPECT_EQ(GetBindingSizeLimits(30, FunctionVersion::V5).value_or(BindingSizeLimits{}).smallest.finished.width,
              1380u);
    EXPECT_EQ(GetBindingSizeLimits(1036, FunctionVersion::V1).value_or(BindingSizeLimits{}).largest.body,
              (DeviceSize{2286, 3200}));
    EXPECT_FALSE(GetBindingSizeLimits(1017, FunctionVersion::V5));
}

TEST_F(PerfectBinding, TheCoverComesFromABinOrTheInserter) {
    bench.Options().finishers.Set(Finisher::MultiInsertionUnit);
    auto& feed = bench.Add(PCSvCB_FeedBindingPaper);
    EXPECT_EQ(feed.FindValue(BinId::Auto), nullptr);
    // A missing number becomes 0 and stops the test at the next line, before it is used in
    // requests.
    const auto inserter = ChoiceOf(feed, "INSERTIONUNIT2").sdkValue.value_or(0);
    ASSERT_NE(inserter, 0);
    ExpectRefusal(bench, Refused, SdkId::FeedBindingPaper, inserter);

    // The source can be chosen once the job is bound. The inserter is then listed beside the bins,
    // and a reset takes the default that is current at that moment.
    bench.Change(side, "BINDING");
    EXPECT_THAT(bench.List(SdkId::FeedBindingPaper), Optional(testing::IsSupersetOf({DMBIN_UPPER, inserter})));
    EXPECT_EQ(bench.Set(SdkId::FeedBindingPaper, inserter), Done);
    EXPECT_EQ(output.coverSource, BinId::InserterLower);
    bench.Defaults().model.output.coverSource = BinId::Cassette1;
    EXPECT_EQ(bench.Reset(SdkId::FeedBindingPaper), Done);
    EXPECT_EQ(output.coverSource, BinId::Cassette1);

    // These models never list their default source, so a reset has nothing to go back to.
    ItemBench older({.model = 30});
    auto& olderFeed = older.Add(PCSvCB_FeedBindingPaper);
    EXPECT_EQ(olderFeed.FindValue(BinId::Cassette1), nullptr);
    EXPECT_EQ(olderFeed.Choices().back().sdkValue, 0x101F5);
    ASSERT_EQ(older.Defaults().model.output.coverSource, BinId::Cassette1);
    // The last choice is selected first, so that the failed reset can be seen to leave it alone.
    olderFeed.Select(&olderFeed.Choices().back());
    EXPECT_EQ(older.Reset(SdkId::FeedBindingPaper), NotSupported);
    EXPECT_EQ(CurrentKeyword(olderFeed), "INSERTIONUNIT2");
}

TEST_F(PerfectBinding, CoverPrintingSetsBothCovers) {
    bench.Add(PCSvCB_BindPrintingMethod);
    bench.Add(PCSvCB_BindFrontCover);
    auto& back = bench.Add(PCSvCB_BindBackCover);
    ExpectRefusal(bench, NotSupported, SdkId::BindingPrint, 4);
    // One request fills both cover items: value 2 gives the front CoverPage and the back FRONT.
    // The reset has to restore the back cover too.
    EXPECT_EQ(bench.Set(SdkId::BindingPrint, 2), Done);
    EXPECT_EQ(bench.Get(SdkId::BindingPrint), 2u);
    EXPECT_EQ(output.coverPrinting, CoverPrinting::CoverPage);
    EXPECT_EQ(CurrentKeyword(back), "FRONT");
    EXPECT_EQ(bench.Reset(SdkId::BindingPrint), Done);
    EXPECT_EQ(output.backCoverSides, bench.Defaults().model.output.backCoverSides);
}

// Both items show one stored edge, so a change in either must appear in the other.
TEST_F(PerfectBinding, BothDialogsShowOneBindingEdge) {
    auto& inBooklet = bench.Add(PCSvCB_BookletBindingLocationDT);
    auto& inBinding = bench.Add(PCSvCB_BookletBindingLocation);
    bench.Change(inBinding, "RB");
    EXPECT_EQ(CurrentKeyword(inBooklet), "RB");
    bench.Change(inBooklet, "LT");
    EXPECT_EQ(CurrentKeyword(inBinding), "LT");
}

TEST_F(PerfectBinding, AdjustmentsTravelByFrame) {
    for (const PubDigitItem* row :
         {&PCSvDGT_ContentPageVertical, &PCSvDGT_CoverPageVertical, &PCSvDGT_CoverPageHorizontal, &PCSvDGT_TrimAngleTop,
          &PCSvDGT_TrimAngleBottom, &PCSvDGT_TrimAngleFore, &PCSvDGT_TrimLocationVertical}) {
        bench.Add(*row);
    }
    ExpectRefusal(bench, Refused, SdkId::AdjustTrimLocation, 100);
    bench.Change(side, "BINDING");
    // Requests count in hundredths of a millimetre and the devmode in tenths, with the remainder
    // dropped towards zero: 125 is stored as 12 and -33 as -3, so they read back as 120 and -30.
    EXPECT_EQ(SetAll(bench, SdkId::AdjustCoverPage, 125, -33), Done);
    EXPECT_EQ(output.coverPageHorizontal, -3);
    EXPECT_THAT(GetAll(bench, SdkId::AdjustCoverPage), ElementsAre(120, -30));
    // One value beyond 1000 is enough to refuse the three together.
    ExpectRefusal(bench, Refused, SdkId::AdjustTrimAngle, 10, 10, 1001);
    EXPECT_EQ(SetAll(bench, SdkId::AdjustTrimAngle, 10, 20, -1000), Done);
    EXPECT_THAT((std::array{output.trimAngleTop, output.trimAngleBottom, output.trimAngleFore}),
                ElementsAre(1, 2, -100));
    EXPECT_EQ(bench.Reset(SdkId::AdjustTrimAngle), Done);
    EXPECT_EQ(output.trimAngleFore, 0);

    EXPECT_THAT(GetAll(bench, SdkId::AdjustContentPageRange), ElementsAre(500, 0, -500, 0));
    // The body pages have one number in a place for two, and the other must be within the frame's limits too.
    ExpectRefusal(bench, Refused, SdkId::AdjustContentPage, 100, 501);
    EXPECT_EQ(SetAll(bench, SdkId::AdjustContentPage, 100, -500), Done);
    EXPECT_EQ(output.contentPageVertical, 10);
    // 60 lies beyond the limit of 50 tenths. Reloading brings it back to 50, which the getter
    // answers as 500.
    settings.model.output.contentPageVertical = 60;
    bench.Manager().ReloadChangedItems();
    EXPECT_THAT(GetAll(bench, SdkId::AdjustContentPage), ElementsAre(500, 0));
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_TRIM_ANGLE_TOP_RANGE).Text(), L"mm (-10.0 to 10.0)");
    // The dialog shows millimetres with one decimal, so -3.7 is stored as -37 tenths.
    dialog.Control(IDC_TRIM_LOCATION_VERTICAL).Type(L"-3.7");
    EXPECT_EQ(output.trimLocationVertical, -37);
}

}  // namespace
}  // namespace vms::test
