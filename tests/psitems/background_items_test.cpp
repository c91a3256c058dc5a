/*
 * Checks items that mostly have no plain one-to-one field: a choice spread over several fields, a
 * picture derived from paper and layout, lists that are reported and cleared by keyword, and
 * numbers with limits. The tests either write the settings directly and let the item read them, or
 * go through Set, Get and Reset as another program would, then look at both the answer and the
 * stored fields. Where the expected result depends on the model or the language, a bench is built
 * for each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "psitems/background/document_state_items.h"
#include "psitems/background/finishing_state_items.h"
#include "psitems/background/overlay_items.h"
#include "psitems/exceptions/exception_page_items.h"
#include "psitems/finishing/mixed_paper_dialog_items.h"
#include "psitems/main_page_items.h"
#include "resources/page_setup/ids.h"
#include "support/core/form_store.h"
#include "support/items/item_bench.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

TEST(Overlay, SpreadsItsChoiceOverThreeFields) {
    using enum FormLocation;
    struct Step {
        const char* keyword;
        OverlayMode mode;
        FormLocation use, create;
        // Empty where Get has no number to give, as for USEOVERLAYPDL. Two keywords can share a
        // number: USEOVERLAY and USEOVERLAYDEV both read as 1, so the number alone does not tell
        // the form's location.
        std::optional<std::uint32_t> told;
    };
    const Step steps[] = {
        {"USEOVERLAYPDL", OverlayMode::UseForm, PageDescription, Host, std::nullopt},
        {"CREATEFORMFILEDEV", OverlayMode::CreateForm, PageDescription, Device, 2},
        {"USEOVERLAY", OverlayMode::UseForm, Host, Device, 1},
        {"USEOVERLAYDEV", OverlayMode::UseForm, Device, Device, 1},
        {"NONE", OverlayMode::Off, Host, Host, 0},
        {"CREATEFORMFILE", OverlayMode::CreateForm, Host, Host, 2},
    };
    // One bench serves all steps, so each keyword has to overwrite all that the step before it
    // stored, including locations that it sets back to Host.
    ItemBench bench;
    auto& item = bench.Add(PDLSvMulti_OverlayChoice);
    FullDevmode& settings = bench.Settings();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keyword);
        bench.Change(item, step.keyword);
        EXPECT_EQ(std::tie(settings.overlay.mode, settings.model.form.useLocation, settings.model.form.createLocation),
                  std::tie(step.mode, step.use, step.create));
        EXPECT_EQ(bench.Get(SdkId::OverlayChoice), step.told);
        EXPECT_FALSE(ItemBench::Act(item, {"CHECKVALUE"}));
    }
    // The mode is changed behind the item's back, with the locations of CREATEFORMFILE still in
    // place. The item then no longer agrees with the settings, and CHECKVALUE answers with a text
    // instead of no.
    settings.overlay.mode = OverlayMode::UseForm;
    EXPECT_THAT(ItemBench::Act(item, {"CHECKVALUE"}), HasText("USEOVERLAY"));
}

TEST(MixedPaperPicture, LiesWhenTheSheetFeedsAcross) {
    struct Case {
        PaperId paper;
        MixedPaperSize pair;
        const char* portrait;
        const char* landscape;
    };
    // The expected pictures follow the edge that both sheets of a pair share. A4's long edge of
    // 297 mm equals A3's short edge, so A4 is turned beside A3, but not beside A5, where its short
    // edge of 210 mm is the common one. Likewise Letter is turned beside 11x17 but not beside
    // Legal, which has the same width.
    const Case cases[] = {
        {PaperId::A3, MixedPaperSize::A3A4, "BITMAP_PORT", "BITMAP_LAND"},
        {PaperId::A4, MixedPaperSize::A3A4, "BITMAP_LAND", "BITMAP_PORT"},
        {PaperId::A4, MixedPaperSize::A4A5, "BITMAP_PORT", "BITMAP_LAND"},
        {PaperId::Letter, MixedPaperSize::Letter11x17, "BITMAP_LAND", "BITMAP_PORT"},
        {PaperId::Letter, MixedPaperSize::LetterLegal, "BITMAP_PORT", "BITMAP_LAND"},
        {PaperId::Letter, MixedPaperSize::A3A4, "BITMAP_PORT", "BITMAP_PORT"},
        {PaperId::JisB5, MixedPaperSize::None, "BITMAP_LAND", "BITMAP_PORT"},
    };
    ItemBench bench;
    auto& item = bench.Add(PDLSvMulti_BitMapPattern);
    FullDevmode& settings = bench.Settings();
    // With two pages on a sheet, Nup and Booklet can give different pictures for the same paper,
    // which is why a row holds one keyword for each.
    settings.layout.nupPages = NupPages::Two;
    for (const Case& row : cases) {
        settings.job.outputSize.id = row.paper;
        settings.model.output.mixedPaperSize = row.pair;
        for (const PageLayout layout : {PageLayout::Booklet, PageLayout::Nup}) {
            settings.job.pageLayout = layout;
            // The fields are written directly, so the item has to be loaded again before its
            // keyword means anything.
            item.LoadValue(settings);
            EXPECT_EQ(CurrentKeyword(item), layout == PageLayout::Nup ? row.landscape : row.portrait)
                << ToRaw(row.paper);
        }
    }
}

TEST(SubsetList, IsReportedToTheRulesAndClearedByThem) {
    ItemBench bench;
    auto& item = bench.Add(PDLSvOnOff_MultiStaple);
    JobOptionPart& job = bench.Settings().model.jobOptions;
    std::ranges::fill(job.subsetPages, 5);
    std::ranges::fill(job.subsetStaples, StapleLocation::TopLeft);
    EXPECT_TRUE(ItemBench::Act(item, {"CHECKMULTISTAPLE"}));
    EXPECT_TRUE(ItemBench::Act(item, {"RESTOREDEFAULTS"}));
    EXPECT_FALSE(ItemBench::Act(item, {"CHECKMULTISTAPLE"}));
    EXPECT_THAT(job.subsetPages, testing::Each(0));
    // The last entry is looked at to show that the clearing runs to the end of the array.
    EXPECT_EQ(job.subsetStaples[kMaxStapleSubsets - 1].Raw(), 0);
}

TEST(MarginUnit, IsResetByTheDescriptionsLanguage) {
    for (const Language language : {Language::EnglishUs, Language::Japanese}) {
        ItemBench bench(
            {.describe = [&](DeviceDescription& description) { description.identity.language = language; }});
        bench.Add(PDLSvOnOff_BindMarginInch);
        // Starts from the opposite of the expected default, so Reset has to change the value: US
        // English goes from 0 to 1, Japanese from 1 to 0.
        bench.Set(SdkId::BindMarginInch, language != Language::EnglishUs);
        EXPECT_EQ(bench.Reset(SdkId::BindMarginInch), SdkResult::Done);
        EXPECT_EQ(bench.Get(SdkId::BindMarginInch), language == Language::EnglishUs ? 1u : 0u);
    }
}

TEST(MultiBinder, IsRefusedWhereTheModelCannotStapleTheJoinedJob) {
    // Collects the distinct answers. The final count of 2 fails if the listed models all fall on
    // one side, which would leave either the accepting or the refusing path untested.
    std::set<SdkResult> answers;
    for (const ModelNumber model : {1001, 1017, 1039, 1045, 1048, 1056, 1057}) {
        ItemBench bench({.model = model});
        auto& item = bench.Add(PDLSvOnOff_MultiBinder);
        bench.Settings().finisher.flags.Set(FinisherFlag::Staple);
        bench.Settings().pub.dmOrientation = DMORIENT_LANDSCAPE;
        // The expectation comes from the model's features, not from a table: joining must be
        // offered and the staple position must not be fixed.
        const bool possible = item.Has(Feature::MultiBinder) && !item.Has(Feature::FixedStaplePosition);
        const SdkResult answer = bench.Set(SdkId::MultiBinder, 1);
        EXPECT_EQ(answer, possible ? SdkResult::Done : SdkResult::Refused) << model;
        EXPECT_EQ(bench.Settings().job.generalFlags.Has(GeneralFlag::MultiBinder), possible);
        // Reset gives the same answer as Set, so a model that refuses the item refuses its reset
        // too.
        EXPECT_EQ(bench.Reset(SdkId::MultiBinder), answer);
        answers.insert(answer);
    }
    EXPECT_EQ(answers.size(), 2u);
}

TEST(ScalingRatio, ReachesFourHundredPercent) {
    ItemBench bench;
    bench.Add(PDLSvDGT_ScalingRatio);
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 400), SdkResult::Done);
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 401), SdkResult::NotSupported);
}

// The page widens the edit to three digits of any value; other programs still keep to the printer's limits.
TEST(ScalingRatio, KeepsOtherProgramsWithinItsLimitsOnceThePageIsShown) {
    ItemBench bench;
    bench.Add(PDLSvDGT_ScalingRatio);
    // The dialog is a named object so that it stays open during the requests below. A temporary
    // would be gone after this line.
    const ItemDialog dialog(bench);
    const auto before = bench.Settings().layout.scalePercent;
    // 500 would fit an edit of three digits, so a refusal here has to come from the item's own
    // limits.
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 500), SdkResult::NotSupported);
    EXPECT_EQ(bench.Settings().layout.scalePercent, before);
    EXPECT_EQ(bench.Set(SdkId::ScalingRatio, 400), SdkResult::Done);
    EXPECT_EQ(bench.Settings().layout.scalePercent, 400);
}

TEST(PaperLists, HoldEveryPaperAndKeepGoingPastANameTooLongForItsField) {
    FormStore forms;
    forms.Add(std::wstring(80, L'n'), 1500, 2200);
    // Adds 299 forms to the long-named one, 300 in all. The paper list must exceed that number,
    // since it holds the printer's own papers too.
    for (int i = 1; i < 300; ++i) forms.Add(L"Form " + std::to_wstring(i), 1500, 2200 + i);
    ItemBench bench;
    const size_t papers = bench.Context().Core().GetPaperList().size();
    ASSERT_GT(papers, 300u);
    const std::wstring suffix = bench.Context().LoadResourceString(IDS_USER_FORM_SUFFIX);

    const auto& sizes = bench.Add(S3SvCB_ExOutPutSize, GroupId::ExceptionPage).Choices();
    // The exception list has one choice more than there are papers, while the form table further
    // down has exactly as many.
    ASSERT_EQ(sizes.size(), papers + 1);
    // The name of 80 characters is expected with its first 31, followed by the suffix.
    const auto cut = std::ranges::find(sizes, std::wstring(31, L'n') + suffix, &CmSvChoice::text);
    ASSERT_NE(cut, sizes.end());
    EXPECT_EQ(cut->keyword, "USER" + std::to_string(cut->value));
    // Form 299 was added last and the long name first, so finding it at the end shows that the
    // list went on after the cut.
    EXPECT_EQ(sizes.back().text, L"Form 299" + suffix);

    const auto& table = bench.Add(PDLSvMulti_FormTable, GroupId::NonGui).Choices();
    ASSERT_EQ(table.size(), papers);
    EXPECT_EQ(table.back().keyword, sizes.back().keyword);
}

}  // namespace
}  // namespace vms::test
