#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pcitems/finishing/finish_method_item.h"
#include "psitems/finishing/binding_dialog_items.h"
#include "psitems/finishing/binding_location_items.h"
#include "psitems/finishing/subset_position_item.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

constexpr int kNone = 99;

class SubsetStaple : public testing::Test {
protected:
    void SetSubsets(const std::vector<int>& staples) {
        JobOptionPart& job = bench_.Settings().model.jobOptions;
        std::ranges::fill(job.subsetPages, 0);
        for (size_t i = 0; i < staples.size(); ++i) {
            job.subsetPages[i] = 2;
            job.subsetStaples[i] = static_cast<StapleLocation>(staples[i]);
        }
    }

    std::vector<int> Subsets() {
        const JobOptionPart& job = bench_.Settings().model.jobOptions;
        std::vector<int> staples;
        for (size_t i = 0; job.subsetPages[i] != 0; ++i) staples.push_back(job.subsetStaples[i].Raw());
        return staples;
    }

    /// Stands in for one of the lists that the position asks about.
    void AddList(ItemId id, ItemValue value) {
        const Choice only[] = {{"ONLY", value}};
        bench_.Add(ChoiceItem{.key = "Test$List", .id = id, .choices = only});
    }

    ItemBench bench_{{.sample = SamplePrinter::ColourProduction}};
    CmSvComboBox& binding_ = bench_.Add(PDLSvCB_BindDirectJP);
    CmSvRadioButton& position_ = bench_.Add(PDLSvRB_Position);
};

TEST_F(SubsetStaple, FollowsTheBindingEdge) {
    using enum BindingLocation;
    struct Case {
        BindingLocation edge;
        std::string_view disabled;
        int position;
        std::vector<int> subsets;
        int newPosition;
        std::vector<int> newSubsets;
    };
    const Case cases[] = {
        {LongLeftTop, "1", 9, {9, kNone, 9}, 12, {12, kNone, 12}},
        {LongLeftTop, "1x", 9, {9}, 9, {9}},
        {LongLeftTop, "", 15, {9}, 15, {15}},
        {ShortBottomLeft, "", kNone, {}, 15, {}},
        {ShortBottomLeft, "", kNone, {kNone, kNone}, kNone, {kNone, kNone}},
        {LongRightBottom, "", kNone, {kNone, 17, 9}, 17, {kNone, 17, 17}},
        {LongRightBottom, "", kNone, {9}, 11, {11}},
    };
    for (const Case& row : cases) {
        binding_.SelectValue(row.edge);
        position_.SelectValue(row.position);
        SetSubsets(row.subsets);
        EXPECT_TRUE(ItemBench::Act(position_, {"DISABLE_POINT", row.disabled}));
        EXPECT_EQ(position_.CurrentValue(), row.newPosition);
        EXPECT_EQ(Subsets(), row.newSubsets);
        EXPECT_FALSE(position_.FindValue(StapleLocation::TopCenter)->selectable);
        EXPECT_TRUE(position_.FindKeyword("NONE")->selectable);
    }
}

TEST_F(SubsetStaple, MovesEverySubsetWhenMixedPaperMovesThePosition) {
    position_.SelectValue(11);
    SetSubsets({11, kNone});
    ItemBench::Act(position_, {"MIX_POINT", "3"});
    EXPECT_EQ(position_.CurrentValue(), 11);

    AddList(ItemId::OutputSize, PaperId::A4);
    AddList(ItemId::MixedPaperSize, MixedPaperSize::A3A4);
    AddList(ItemId::MixedPaperPattern, 2);
    ItemBench::Act(position_, {"MIX_POINT"});
    EXPECT_THAT(Subsets(), ElementsAre(11, kNone));
    ItemBench::Act(position_, {"MIX_POINT", "3"});
    EXPECT_EQ(position_.CurrentValue(), 15);
    EXPECT_THAT(Subsets(), ElementsAre(15, 15));
}

TEST_F(SubsetStaple, MixedPaperRulesOutThePointsByTheirFirstDigit) {
    AddList(ItemId::OutputSize, PaperId::A4);
    AddList(ItemId::MixedPaperSize, MixedPaperSize::A3A4);
    AddList(ItemId::MixedPaperPattern, 2);
    const auto allowed = [&] {
        std::vector<int> points;
        for (const CmSvChoice& choice : position_.Choices()) {
            if (choice.selectable && choice.value != kNone) points.push_back(choice.value);
        }
        std::ranges::sort(points);
        return points;
    };
    const struct {
        std::string_view word;
        std::vector<int> points;
    } cases[] = {
        {"3", {15}}, {"3x", {15}}, {"31", {15}}, {"6th", {11}}, {"9", {11, 15}}, {"x3", {11, 15}}, {"", {11, 15}},
    };
    for (const auto& [word, points] : cases) {
        EXPECT_TRUE(ItemBench::Act(position_, {"MIX_POINT", word}));
        EXPECT_EQ(allowed(), points) << word;
    }
    ItemBench::Act(position_, {"MIX_POINT", "6", "3"});
    EXPECT_THAT(allowed(), ElementsAre());
}

TEST_F(SubsetStaple, OffersEveryPlaceAgainWhenSetUpAgain) {
    bench_.Options().finishers = Finisher::Saddle;
    bench_.Add(PCSvCB_FinishMethod);
    binding_.SelectValue(BindingLocation::LongLeftTop);
    ItemBench::Act(position_, {"DISABLE_POINT"});
    EXPECT_THAT(bench_.List(SdkId::StaplePosition), testing::Optional(ElementsAre(1, 4, 6, 0)));
    EXPECT_TRUE(position_.Init(bench_.Settings()));
    EXPECT_THAT(bench_.List(SdkId::StaplePosition), testing::Optional(ElementsAre(1, 2, 3, 4, 5, 6, 8, 7, 0)));
}

TEST_F(SubsetStaple, KeepsItsPointWhenTheSheetTurns) {
    bench_.Change(position_, "UPPER_LEFT_S");
    EXPECT_FALSE(ItemBench::Act(position_, {"SET_TABLE", "PORTRAIT"}));
    EXPECT_THAT(ItemBench::Act(position_, {"SET_TABLE", "LANDSCAPE"}), HasText("UPPER_RIGHT_S"));
    EXPECT_EQ(position_.FindKeyword("UPPER_LEFT_S")->value, 15);

    // Bound at a short edge, the sheet turns the other way round.
    bench_.Settings().layout.bindingLocation = BindingLocation::ShortTopRight;
    EXPECT_THAT(ItemBench::Act(position_, {"SET_TABLE", "PORTRAIT"}), HasText("LOWER_RIGHT_S"));
    bench_.Change(position_, "NONE");
    EXPECT_THAT(ItemBench::Act(position_, {"SET_TABLE", "LANDSCAPE"}), HasText("NONE"));
}

TEST_F(SubsetStaple, ListIsEmptiedOnlyByAnotherBindingEdge) {
    SetSubsets({9, 9});
    bench_.Manager().ApplyChange(binding_);
    EXPECT_THAT(Subsets(), ElementsAre(9, 9));
    binding_.SelectValue(BindingLocation::ShortTopRight);
    bench_.Manager().ApplyChange(binding_);
    EXPECT_THAT(Subsets(), ElementsAre());
    EXPECT_EQ(bench_.Settings().layout.bindingLocation, BindingLocation::ShortTopRight);
}

TEST_F(SubsetStaple, AnswersOtherProgramsOnlyForAJobThatIsStapled) {
    EXPECT_FALSE(bench_.Get(SdkId::StaplePosition));
    bench_.Options().finishers = Finisher::Saddle;
    bench_.Add(PCSvCB_FinishMethod);
    EXPECT_THAT(bench_.List(SdkId::StaplePosition), testing::Optional(ElementsAre(1, 2, 3, 4, 5, 6, 8, 7, 0)));
    EXPECT_EQ(bench_.Set(SdkId::StaplePosition, 4), SdkResult::Refused);

    FullDevmode& settings = bench_.Settings();
    settings.finisher.flags.Set(FinisherFlag::Staple);
    EXPECT_EQ(bench_.Set(SdkId::StaplePosition, 0), SdkResult::NotSupported);
    EXPECT_EQ(bench_.Set(SdkId::StaplePosition, 4), SdkResult::Done);
    EXPECT_EQ(settings.finisher.staplePosition.Raw(), 12);
    EXPECT_EQ(bench_.Get(SdkId::StaplePosition), 4u);

    settings.job.pageLayout = PageLayout::Booklet;
    EXPECT_EQ(bench_.Set(SdkId::StaplePosition, 1), SdkResult::Done);
    EXPECT_EQ(settings.finisher.staplePosition.Raw(), 15);

    bench_.Options().finishers = {};
    EXPECT_EQ(bench_.Set(SdkId::StaplePosition, 3), SdkResult::Refused);
}

TEST(BindingPapers, AreThoseOfTheModelAndACustomSizeOnlyOnRequest) {
    ItemBench bench({.sample = SamplePrinter::ColourProduction});
    static constexpr PaperId kCovers[] = {PaperId::A3, PaperId::Sra3, PaperId::A0, PaperId::Custom};
    bench.User().Members().pdlData = std::make_unique<PCPdlData>();
    bench.User().GetPdlData()->parameters.bindingCoverPapers = kCovers;
    auto& cover = bench.Add(PDLSvCB_BindingPaper);
    OutputPart& output = bench.Settings().model.output;
    ASSERT_EQ(cover.Choices().size(), 2u);

    EXPECT_EQ(bench.Set(SdkId::BindingPaper, PaperId::Sra3), SdkResult::Done);
    EXPECT_EQ(bench.Set(SdkId::BindingPaper, PaperId::A4), SdkResult::NotSupported);
    cover.Choices()[0].selectable = false;
    EXPECT_EQ(bench.Set(SdkId::BindingPaper, PaperId::Custom), SdkResult::NotSupported);
    EXPECT_TRUE(cover.Is(PaperId::Sra3));
    EXPECT_FALSE(cover.Choices()[0].selectable);

    bench.Settings().model.application.flags.Set(ApplicationFlag::CustomBindingSizes);
    EXPECT_EQ(bench.Set(SdkId::BindingPaper, PaperId::Custom), SdkResult::Done);
    EXPECT_EQ(output.coverPaper, PaperId::Custom);
    EXPECT_TRUE(output.flags.Has(OutputFlag::CustomCoverPaper));
}

TEST(BindingPapers, ABodyOrFinishedSizeWithoutAValueFailsFirst) {
    using enum SdkResult;
    ItemBench bench({.sample = SamplePrinter::ColourProduction});
    const struct {
        CmSvComboBox& item;
        SdkResult unavailable;
        SdkResult disabled;
    } cases[] = {
        {bench.Add(PDLSvCB_BindingPaper), NotSupported, NotSupported},
        {bench.Add(PDLSvCB_BodyPageSize), Failed, Failed},
        {bench.Add(PDLSvCB_FinishingPaperSize), Failed, Failed},
    };
    for (const auto& [item, unavailable, disabled] : cases) {
        const SdkId paper = item.Sdk().ids[0];
        item.available = false;
        EXPECT_EQ(bench.Request(SdkOpCode::Set, paper, nullptr), unavailable) << item.Key();
        EXPECT_EQ(bench.Set(paper, PaperId::A4), NotSupported) << item.Key();
        item.available = true;
        item.enabled = false;
        EXPECT_EQ(bench.Request(SdkOpCode::Set, paper, nullptr), disabled) << item.Key();
        EXPECT_EQ(bench.Set(paper, PaperId::A4), disabled == Failed ? Refused : NotSupported) << item.Key();
    }
}

TEST(BindingSelectors, KeepToTheirOwnBits) {
    ItemBench bench;
    const auto& flags = bench.Settings().model.jobOptions.flags;
    auto& paper = bench.Add(PDLSvCB_SelectPaper);
    bench.Change(paper, "TYPE");
    bench.Change(bench.Add(PDLSvCB_SelectFinishing), "TRM");
    EXPECT_EQ(flags.Raw(), 7u);
    bench.Change(paper, "SOURCE");
    EXPECT_EQ(flags.Raw(), 6u);
    EXPECT_FALSE(bench.Settings().model.output.finishing.Has(FinishingFlag::FinishByTrimming));
}

}  // namespace
}  // namespace vms::test
