#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "psitems/build_groups.h"
#include "psitems/groups/printer_facts.h"
#include "psmodel/features/model_features.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

TEST(Groups, FollowTheModelsFeatures) {
    const std::pair<GroupId, Feature> conditional[] = {
        {GroupId::ClearToner, Feature::ClearToner},
        {GroupId::ColorDetails, Feature::ColorPage},
        {GroupId::FrontAndBackCover, Feature::Covers},
        {GroupId::FineAdjustBlack, Feature::TonerDensityAdjust},
    };
    for (const ModelNumber model : {1001, 1017, 1036, 1041, 1045, 1057}) {
        SCOPED_TRACE(model);
        ItemBench bench({.model = model});
        CreateItemManager(bench.User());
        const CmSvConflict& manager = bench.Manager();

        for (const auto& [group, feature] : conditional) {
            EXPECT_EQ(manager.FindGroup(group) != nullptr, TestModelFeature(model, feature)) << ToRaw(group);
        }
        EXPECT_EQ(manager.FindItemById(ItemId::CopyForStack) != nullptr,
                  TestModelFeature(model, Feature::CopiesPerStack));
        EXPECT_EQ(manager.FindGroup(GroupId::ExceptionPage) == nullptr, model == 1045 || model == 1057);
        const GroupId staple = TestModelFeature(model, Feature::SubsetStaple) ? GroupId::SubsetStaple : GroupId::Staple;
        EXPECT_THAT(manager.FindGroup(GroupId::Finishing)->children,
                    ElementsAre(GroupId::BookletOptions, GroupId::Gutter, staple, GroupId::MixPaperSetting));
    }
}

TEST(Groups, FollowTheInstalledOptionsAndTheDescription) {
    for (const bool present : {false, true}) {
        ItemBench bench;
        bench.Options().functions.Set(DeviceFunction::FinishingAdjustment, present);
        PrinterFacts printer = PrinterFacts::Of(bench.Context());
        printer.described = present;
        BuildGroups(bench.Manager(), printer);
        EXPECT_EQ(bench.Manager().FindGroup(GroupId::FinishingAdjust) != nullptr, present);
        EXPECT_EQ(bench.Manager().FindGroup(GroupId::Finishing) != nullptr, present);
    }
}

TEST(Groups, ServeRequestsWithoutControlsForTheApi) {
    ItemBench bench({.mode = CmSvConflict::Mode::Api});
    CreateItemManager(bench.User());
    EXPECT_TRUE(bench.Manager().IsApiMode());
    EXPECT_EQ(bench.Set(SdkIdOf(ItemId::Copies), 2), SdkResult::Done);
    EXPECT_EQ(bench.Settings().pub.dmCopies, 2);
}

TEST(Groups, LeaveNothingInThePool) {
    ItemBench bench;
    const auto buildAndDrop = [&] {
        CreateItemManager(bench.User());
        bench.User().Members().itemManager.Reset();
        return GlobalPool().CountChunks();
    };
    const size_t chunks = buildAndDrop();
    // The pool never reuses space, so one forgotten object a build would keep every chunk.
    for (int i = 0; i < 40; ++i) buildAndDrop();
    EXPECT_LE(buildAndDrop(), chunks + 1);
}

}  // namespace
}  // namespace vms::test
