#include <gtest/gtest.h>

#include <map>
#include <set>

#include "psitems/build_groups.h"
#include "psitems/groups/printer_facts.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/features/model_features.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

constexpr GroupId kExceptionGroups[] = {
    GroupId::ExceptionSettings, GroupId::ExceptionPage,           GroupId::ExceptionFinishingAdvanced,
    GroupId::ExceptionQuality,  GroupId::ExceptionColor,          GroupId::ExceptionColorDetails,
    GroupId::ExceptionOnOff,    GroupId::ExceptionHalftoneCustom,
};

std::vector<ModelNumber> AllModels() {
    std::vector<ModelNumber> models{95, 96, 97, 5001, 5002};
    for (ModelNumber model = 1001; model <= 1063; ++model) models.push_back(model);
    return models;
}

/// All that a model builds, over the description of a sample printer of its kind.
class ModelGroups : public testing::TestWithParam<ModelNumber> {
protected:
    ModelGroups() {
        bench_.User().Members().exception = std::make_unique<S3Exception>();
        CreateItemManager(bench_.User());
    }

    static bool Has(Feature feature) { return TestModelFeature(GetParam(), feature); }
    bool HasGroup(GroupId id) { return bench_.Manager().FindGroup(id) != nullptr; }
    size_t SizeOf(GroupId id) { return HasGroup(id) ? bench_.Manager().FindGroup(id)->Items().size() : 0; }

    /// Nothing when no group has it. Fails when several do.
    std::optional<GroupId> GroupOfItem(ItemId item) {
        std::optional<GroupId> owner;
        for (const CmSvGroup* group : Groups()) {
            if (!group->FindItemById(item)) continue;
            EXPECT_FALSE(owner) << ToRaw(item);
            owner = group->Id();
        }
        return owner;
    }

    std::vector<const CmSvGroup*> Groups() {
        std::vector<const CmSvGroup*> groups;
        for (int id = 0; id < 256; ++id) {
            if (const CmSvGroup* group = bench_.Manager().FindGroup(static_cast<GroupId>(id))) groups.push_back(group);
        }
        return groups;
    }

    void ExpectGroupsOfItsFeatures() {
        const std::pair<GroupId, Feature> conditional[] = {
            {GroupId::ClearToner, Feature::ClearToner},
            {GroupId::Color, Feature::ColorPage},
            {GroupId::ColorDetails, Feature::ColorPage},
            {GroupId::ColorDetailsVelutone, Feature::ImageEnhancement},
            {GroupId::FrontAndBackCover, Feature::Covers},
            {GroupId::InsertingSheet, Feature::InsertSheets},
            {GroupId::FineAdjustCyan, Feature::TonerDensityAdjust},
            {GroupId::FineAdjustMagenta, Feature::TonerDensityAdjust},
            {GroupId::FineAdjustYellow, Feature::TonerDensityAdjust},
            {GroupId::FineAdjustBlack, Feature::TonerDensityAdjust},
        };
        for (const auto& [group, feature] : conditional) EXPECT_EQ(HasGroup(group), Has(feature)) << ToRaw(group);
        const bool exceptionPages = !IsModel(GetParam(), "1011-1013, 1016, 1032, 1039-1040, 1045-1050, 1056-1057");
        for (const GroupId group : kExceptionGroups) EXPECT_EQ(HasGroup(group), exceptionPages) << ToRaw(group);
        EXPECT_FALSE(HasGroup(GroupId::ExceptionMediaLibrary));

        EXPECT_EQ(SizeOf(GroupId::Capabilities), 36u);
        EXPECT_EQ(SizeOf(GroupId::Common), 8u);
        EXPECT_EQ(SizeOf(GroupId::NonGui), 73u);
        EXPECT_EQ(SizeOf(GroupId::PageSetup), 14u);
        EXPECT_EQ(SizeOf(GroupId::Quality), 18u);
        EXPECT_EQ(SizeOf(GroupId::FinishingBinding), 18u);
        EXPECT_EQ(SizeOf(GroupId::ColorDetails), Has(Feature::ColorPage) ? 19u : 0u);
        EXPECT_EQ(SizeOf(GroupId::PaperType), Has(Feature::PaperTypePerPage) ? 11u : 0u);
        // Groups whose dialog has no setting of its own exist only for their place in the order.
        EXPECT_EQ(SizeOf(GroupId::ClearToner), 0u);
        EXPECT_EQ(SizeOf(GroupId::ExceptionSettings), 0u);
        EXPECT_EQ(SizeOf(GroupId::ExceptionOnOff), exceptionPages ? 1u : 0u);
        EXPECT_EQ(SizeOf(GroupId::DeviceFunction), Has(Feature::ColorPage) ? 6u : 5u);
    }

    /// Which groups refresh the shared band with them, and which reset their sub-dialogs' groups with them.
    void ExpectTheBandAndTheChildGroups() {
        using enum GroupId;
        const std::set<GroupId> withBand = {PageSetup,   Finishing,         PaperType,
                                            Quality,     JobOwnerFixedName, Color,
                                            PaperSource, ExceptionSettings, FinishingBinding};
        const GroupId staple = Has(Feature::SubsetStaple) ? SubsetStaple : Staple;
        const std::map<GroupId, std::vector<GroupId>> children = {
            {Finishing, {BookletOptions, Gutter, staple, MixPaperSetting}},
            {PaperSource, {InsertingSheet, TabPosition, FrontAndBackCover}},
            {ExceptionColor, {ExceptionColorDetails}},
            {ExceptionPage, {ExceptionFinishingAdvanced, ExceptionMediaLibrary}},
        };
        for (const CmSvGroup* group : Groups()) {
            EXPECT_EQ(group->includeGroup0, withBand.contains(group->Id())) << ToRaw(group->Id());
            const auto listed = children.find(group->Id());
            EXPECT_EQ(group->children, listed == children.end() ? std::vector<GroupId>() : listed->second)
                << ToRaw(group->Id());
        }
    }

    void ExpectOneOfEachAlternative() {
        const GroupId staple = Has(Feature::SubsetStaple) ? GroupId::SubsetStaple : GroupId::Staple;
        EXPECT_EQ(GroupOfItem(ItemId::StaplePosition), staple);
        EXPECT_EQ(GroupOfItem(ItemId::SourceProfile),
                  Has(Feature::ColorPage) ? GroupId::Color : GroupId::ColorProfileSettings);
        const std::pair<ItemId, ItemId> alternatives[] = {
            {ItemId::CenterFold, ItemId::CenterFoldStaple},
            {ItemId::PaperMethod, ItemId::Manual2Sided},
            {ItemId::FullGcrProfile, ItemId::GrayCompensation},
        };
        for (const auto& [a, b] : alternatives)
            EXPECT_NE(GroupOfItem(a).has_value(), GroupOfItem(b).has_value()) << ToRaw(a);
    }

    /// A second item of one key or id would be out of the rules' reach, a choice without a text out of the user's.
    void ExpectEveryItemReachable() {
        for (const CmSvGroup* group : Groups()) {
            for (const auto& [id, item] : group->Items()) {
                // The older colour models list brightness in both of its dialogs.
                if (IsOneOf(id, {ItemId::Brightness, ItemId::BrightnessSlider})) continue;
                EXPECT_EQ(bench_.Manager().FindItemById(id), item) << item->Key();
                EXPECT_EQ(bench_.Manager().FindItemByKey(item->Key()), item) << item->Key();
                auto* list = dynamic_cast<CmSvChoiceList*>(item);
                if (!list) continue;
                for (const CmSvChoice& choice : list->Choices()) {
                    if (choice.textId != 0) EXPECT_NE(list->TextOf(choice), L"") << item->Key() << choice.keyword;
                }
            }
        }
    }

    ItemBench bench_{
        {.sample = Has(Feature::ColorPage) ? SamplePrinter::Colour : SamplePrinter::Mono, .model = GetParam()}};
};

// One test, since making the printer takes longer than all the checks.
TEST_P(ModelGroups, HoldWhatItsFeaturesCallFor) {
    ExpectGroupsOfItsFeatures();
    ExpectTheBandAndTheChildGroups();
    ExpectOneOfEachAlternative();
    ExpectEveryItemReachable();
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelGroups, testing::ValuesIn(AllModels()), testing::PrintToStringParamName());

TEST(Groups, FollowTheInstalledOptionsAndTheDescription) {
    for (const bool present : {false, true}) {
        ItemBench bench;
        bench.Options().functions.Set(DeviceFunction::FinishingAdjustment, present);
        PrinterFacts printer = PrinterFacts::Of(bench.Context());
        printer.described = present;
        BuildGroups(bench.Manager(), printer);
        EXPECT_EQ(bench.Manager().FindGroup(GroupId::FinishingAdjust) != nullptr, present);
        for (const GroupId described :
             {GroupId::Finishing, GroupId::FinishingBanner, GroupId::FinishingNumbering, GroupId::FinishingDrawingShift,
              GroupId::QualityDetailsSet, GroupId::TrappingSet, GroupId::TrueTypeSettings}) {
            EXPECT_EQ(bench.Manager().FindGroup(described) != nullptr, present) << ToRaw(described);
        }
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
