/*
 * Exercises the finishing requests of the printer class: model switches, folds, staples with their
 * shift, and punching. Some tests send requests through DriverApi, whose devmode carries the
 * settings from one request to the next. Others call RunPrinterClassCommandOnce on a context or
 * bench and can look into or alter its settings directly. Requests inside a test therefore build
 * on one another, and their order matters. Variables that a Get is to fill start at a value other
 * than the expected one wherever an untouched result could pass for an answer.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "appif/commands.h"
#include "items/item_manager.h"
#include "pcitems/finishing/center_fold_items.h"
#include "pcitems/finishing/punch_items.h"
#include "psmodel/features/model_features.h"
#include "resources/finishing/ids.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/items/item_bench.h"
#include "support/sheets/page_bench.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

using enum SdkOpCode;

// One row of the switch test. The accepted values are set in their listed order, so the last of
// them is in force when the refused value and the reset are tried. For HostFlagMode that is 0, and
// the reset has to move it to 2.
struct SwitchCase {
    SamplePrinter printer;
    SdkId id;
    std::vector<std::uint32_t> accepted;
    std::uint32_t refused;
    std::uint32_t afterReset;
};

// Switches that only other programs set: each takes its values, refuses another, and goes back on a reset.
TEST(ModelPartSwitches, TakeTheirValuesAndRefuseOthers) {
    const SwitchCase cases[] = {
        {SamplePrinter::Colour, SdkId::ModelFlagSwitch, {1, 0}, 2, 0},
        {SamplePrinter::Mono, SdkId::HostFlagMode, {1, 2, 0}, 3, 2},
    };
    for (const SwitchCase& test : cases) {
        SCOPED_TRACE(ToRaw(test.id));
        TestPrinter printer(test.printer);
        DriverApi api(printer, true);
        for (std::uint32_t value : test.accepted) {
            ASSERT_EQ(api.Request(Set, test.id, &value), SdkResult::Done);
            // 99 is in neither list of accepted values, so a Get that answers Done without writing
            // fails the comparison below.
            std::uint32_t read = 99;
            ASSERT_EQ(api.Request(Get, test.id, &read), SdkResult::Done);
            EXPECT_EQ(read, value);
        }
        std::uint32_t value = test.refused;
        // A refused Set must leave the whole devmode alone, not just the field behind this id,
        // hence the comparison of all bytes.
        const Bytes before = api.devmode;
        EXPECT_EQ(api.Request(Set, test.id, &value), SdkResult::NotSupported);
        EXPECT_EQ(api.devmode, before);
        // A Reset carries no value, so the data pointer may be null here. The variable still holds
        // the refused value, which differs from afterReset in both rows, so the next Get has to
        // overwrite it.
        ASSERT_EQ(api.Request(Reset, test.id, nullptr), SdkResult::Done);
        ASSERT_EQ(api.Request(Get, test.id, &value), SdkResult::Done);
        EXPECT_EQ(value, test.afterReset);
    }
}

// No printer lists it, so only the driver's own items reach it.
TEST(ModelPartSwitches, TheFinishingVariantGoesBackToOne) {
    TestPrinter printer;
    TestContext context(printer);
    // Takes the value by copy and returns it beside the answer, so one call shows both the result
    // code and whatever a Get wrote. For a Set only the first half of the pair is of interest.
    const auto request = [&](SdkOpCode operation, std::uint32_t value) {
        const SdkResult answer = RunPrinterClassCommandOnce(context.Context(), operation, SdkId::ModelByteMode, &value);
        return std::pair{answer, value};
    };
    EXPECT_EQ(request(Set, 3).first, SdkResult::Done);
    EXPECT_EQ(request(Get, 0), std::pair(SdkResult::Done, 3U));
    // 4 lies just past the accepted 3. The reset after it has to bring the variant from 3 to 1.
    EXPECT_EQ(request(Set, 4).first, SdkResult::NotSupported);
    EXPECT_EQ(request(Reset, 0).first, SdkResult::Done);
    EXPECT_EQ(request(Get, 0), std::pair(SdkResult::Done, 1U));
    // Puts a value into the settings that a Set would not take. Get must then answer NotSupported
    // instead of handing 9 to the caller.
    context.Settings().model.application.finishingVariant = 9;
    EXPECT_EQ(request(Get, 0).first, SdkResult::NotSupported);
}

// The centre fold's item takes only get, set and reset; any other operation is no request it has done.
TEST(CentreFold, AnswersNoOtherOperationAsDone) {
    // Looks for the lowest model number that has the feature, so the test is not tied to one
    // model. The bound of 2000 ends the search, and the assertion after it fails if no model was
    // found.
    ModelNumber model = 1;
    while (model < 2000 && !TestModelFeature(model, Feature::SdkCenterFoldChoice)) ++model;
    ASSERT_LT(model, 2000U);
    ItemBench bench({.model = model});
    bench.Add(PCSvCB_CenterFold);
    for (const SdkId id : {SdkId::CenterFoldStaple, SdkId::CenterFold}) {
        std::uint32_t value = 0;
        // Get has to work for the id first. Otherwise a refusal of Count and List could simply
        // mean that the item is not reached at all.
        ASSERT_EQ(RunPrinterClassCommandOnce(bench.Context(), Get, id, &value), SdkResult::Done) << ToRaw(id);
        for (const SdkOpCode operation : {Count, List}) {
            // A marker that the refused operation must leave in place. It is set anew for each
            // operation, so neither can hide what the other wrote.
            value = 0xCAFE;
            EXPECT_EQ(RunPrinterClassCommandOnce(bench.Context(), operation, id, &value), SdkResult::NotSupported);
            EXPECT_EQ(value, 0xCAFEU);
        }
    }
}

// Gives each test a new production printer and a devmode of its own. The printer is declared
// before the api that is built on it, so it is constructed first and destroyed last.
class ProductionFinishing : public testing::Test {
protected:
    TestPrinter printer{SamplePrinter::Production};
    DriverApi api{printer, true};
};

TEST_F(ProductionFinishing, TheFoldOfAnImposedBookletNeedsTheBooklet) {
    // The same fold kind is refused now and taken later in the test. The booklet switched on in
    // between is the only setting that differs.
    std::uint32_t kind = 2;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::AppBookletFoldKind, &kind), SdkResult::Refused);
    EXPECT_EQ(api.devmode, before);

    std::uint32_t imposed = 1;
    ASSERT_EQ(api.Request(Set, SdkId::AppBooklet, &imposed), SdkResult::Done);
    // The booklet is on without BookletInDevice being set, so the fold kind below is accepted for
    // an imposed booklet and not for one that the device makes.
    EXPECT_FALSE(api.Expanded().model.output.flags.Has(OutputFlag::BookletInDevice));
    ASSERT_EQ(api.Request(Set, SdkId::AppBookletFoldKind, &kind), SdkResult::Done);
    kind = 0;
    ASSERT_EQ(api.Request(Get, SdkId::AppBookletFoldKind, &kind), SdkResult::Done);
    EXPECT_EQ(kind, 2U);
    ASSERT_EQ(api.Request(Reset, SdkId::AppBookletFoldKind, nullptr), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::AppBookletFoldKind, &kind), SdkResult::Done);
    // The reset goes to kind 1, neither the 2 that was set nor the 0 that the variable held before
    // the first Get.
    EXPECT_EQ(kind, 1U);
}

TEST_F(ProductionFinishing, FoldsAreListedByTheValuesThatTheyAreSetBy) {
    std::uint32_t count = 0;
    ASSERT_EQ(api.Request(Count, SdkId::Fold, &count), SdkResult::Done);
    ASSERT_GT(count, 1U);
    // List receives a bare pointer without a length, so the buffer has to be sized by the Count
    // before it.
    std::vector<std::uint32_t> folds(count);
    ASSERT_EQ(api.Request(List, SdkId::Fold, folds.data()), SdkResult::Done);
    EXPECT_EQ(folds.front(), 0U);
    // The names are counted under an id of their own. Both counts must agree for a program to pair
    // a name with its value by position.
    std::uint32_t names = 0;
    ASSERT_EQ(api.Request(Count, SdkId::FoldNames, &names), SdkResult::Done);
    EXPECT_EQ(names, count);

    std::uint32_t fold = 7;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::Fold, &fold), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
    ASSERT_EQ(api.Request(Reset, SdkId::Fold, nullptr), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::Fold, &fold), SdkResult::Done);
    // After a reset the fold is the first one listed, which was checked above to be 0.
    EXPECT_EQ(fold, folds.front());
}

// Staples take the offset of the sets away, and taking them off gives it back, to another program as on the page.
TEST_F(ProductionFinishing, TheShiftComesBackWithTheStaplesOff) {
    const auto set = [&](SdkId id, std::uint32_t value) { return api.Request(Set, id, &value); };
    const auto shift = [&] {
        // Reads the shift afresh on each call. 99 is neither of the two states, so it would show
        // up in the comparisons if nothing were written.
        std::uint32_t value = 99;
        EXPECT_EQ(api.Request(Get, SdkId::Shift, &value), SdkResult::Done);
        return value;
    };
    constexpr std::uint32_t kSort = 1;
    constexpr std::uint32_t kStaple = 3;
    ASSERT_EQ(set(SdkId::Shift, 1), SdkResult::Done);
    ASSERT_EQ(set(SdkId::FinishMethod, kStaple), SdkResult::Done);
    EXPECT_EQ(shift(), 0U);
    ASSERT_EQ(set(SdkId::FinishMethod, kSort), SdkResult::Done);
    EXPECT_EQ(shift(), 1U);

    // The same round again with the shift off beforehand. Ending at 0 here and at 1 above shows
    // that the earlier choice comes back, not a fixed value.
    ASSERT_EQ(set(SdkId::Shift, 0), SdkResult::Done);
    ASSERT_EQ(set(SdkId::FinishMethod, kStaple), SdkResult::Done);
    ASSERT_EQ(set(SdkId::FinishMethod, kSort), SdkResult::Done);
    EXPECT_EQ(shift(), 0U);
}

// A program that sets a fold must end where the user who chooses it on the page ends, through the same rules: one
// fold after another, each judged by what the one before left.
TEST(Folds, ARequestedFoldEndsWhereTheSameChoiceOnThePageDoes) {
    // Counts the comparisons over all sample printers. A printer without a usable fold item adds
    // no steps, so without this count the test could pass having compared nothing.
    int compared = 0;
    for (const SamplePrinter sample : kSamplePrinters) {
        SCOPED_TRACE(static_cast<int>(sample));
        TestPrinter printer(sample);
        struct Step {
            std::uint32_t value;
            bool selectable;
            OutputPart output;
            FinisherBlock finisher;
        };
        std::vector<Step> steps;
        PageBench bench(printer);
        bench.Open(DialogKind::Finishing, [&](const desktop::Window& sheet) {
            auto* fold = bench.User().GetItemManager()->Find<CmSvMulti>(ItemId::Fold);
            // Leaving here keeps the list of steps empty, and the second half of the loop then has
            // nothing to replay for this printer.
            if (!fold || !fold->available || fold->IsDisabled()) return;
            // Walks a copy of the choices, because choosing a fold may alter the item's own list
            // during the loop.
            for (const CmSvChoice& choice : std::vector(fold->Choices().begin(), fold->Choices().end())) {
                if (!choice.visible) continue;
                const auto value = static_cast<std::uint32_t>(choice.sdkValue.value_or(choice.value));
                // Looks the choice up again in the live item, since the copy still shows what was
                // selectable before the earlier folds were chosen.
                const CmSvChoice* now = fold->FindValue(choice.value);
                if (now && now->selectable) bench.Choose(sheet, IDC_FOLD, choice.value);
                // A fold that cannot be selected is recorded too, with the settings as the
                // previous step left them. The replay then expects a refusal and unchanged
                // settings.
                steps.push_back(
                    {value, now && now->selectable, bench.Settings().model.output, bench.Settings().finisher});
            }
        });

        // The same settings and items, without the pages.
        PageBench context(printer);
        context.User().GetItemManager()->ReinitializeAll();
        // The steps run in their recorded order on one context, because the settings left by one
        // fold decide whether the next can be had.
        for (Step& step : steps) {
            SCOPED_TRACE(step.value);
            const SdkResult answer = RunPrinterClassCommandOnce(context.Context(), Set, SdkId::Fold, &step.value);
            EXPECT_EQ(answer, step.selectable ? SdkResult::Done : SdkResult::Refused);
            // Compares raw bytes, so a difference in any field of the part shows, not just in the
            // fold itself.
            EXPECT_EQ(std::memcmp(&context.Settings().model.output, &step.output, sizeof step.output), 0);
            EXPECT_EQ(std::memcmp(&context.Settings().finisher, &step.finisher, sizeof step.finisher), 0);
            ++compared;
        }
    }
    EXPECT_GT(compared, 2);
}

TEST_F(ProductionFinishing, NoPunchKindWhilePunchingIsOff) {
    std::uint32_t kind = 7;
    ASSERT_EQ(api.Request(Get, SdkId::PunchKind, &kind), SdkResult::Done);
    EXPECT_EQ(kind, 0U);
    // The list of punches is not empty, so the kind of 0 above comes from punching being off and
    // not from a printer that cannot punch.
    std::uint32_t punches = 0;
    ASSERT_EQ(api.Request(Count, SdkId::PunchList, &punches), SdkResult::Done);
    EXPECT_GT(punches, 0U);
}

// Where the regional variant is in force, the holes follow the installed puncher, the paper and the edge.
TEST(PunchKind, TwoAndThreeHolePunchersMakeTwoHolesOnTheShortEdgeOfLegal) {
    ItemBench bench({.sample = SamplePrinter::Colour});
    const ModelNumber model = ToRaw(SamplePrinter::Colour);
    // A precondition of the case: the model must lack PunchChoice. If it gained the feature, the
    // test would stop here instead of failing on the hole counts below.
    ASSERT_FALSE(TestModelFeature(model, Feature::PunchChoice));
    auto& punch = bench.Add(PCSvCK_Punch);
    bench.Change(punch, true);
    // The puncher is set in the core data reached through the user and through the context, so the
    // answer does not hang on which of them is read.
    for (CoreDataRecord* coreData : {bench.User().GetCoreData(), bench.Context().GetCoreData()}) {
        coreData->options.punchers = Puncher::TwoAndThreeHoles;
    }
    FullDevmode& settings = bench.Settings();
    settings.job.outputSize.code = PaperId::Legal;
    const auto kind = [&] {
        std::uint32_t value = 99;
        EXPECT_EQ(RunPrinterClassCommandOnce(bench.Context(), Get, SdkId::PunchKind, &value), SdkResult::Done);
        return value;
    };
    // Just the edge changes between the two readings. On Legal paper the same puncher gives 2
    // holes at the short edge and 3 at the long one.
    settings.finisher.punchLocation = BindingLocation::ShortBottomLeft;
    EXPECT_EQ(kind(), 2U);
    settings.finisher.punchLocation = BindingLocation::LongLeftTop;
    EXPECT_EQ(kind(), 3U);
    // Switching the item off brings the kind to 0 although the puncher, the paper and the edge
    // stay as they were.
    bench.Change(punch, false);
    EXPECT_EQ(kind(), 0U);
}

}  // namespace
}  // namespace vms::test
