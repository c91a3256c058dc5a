/*
 * Times three steps of a sheet's life, loading the rules, creating the items and changing one of
 * them, each beside a cheaper part of the same work. They share the UserData that WithSheetData
 * prepares and depend on their order: the repeated creations leave the item manager that the
 * orientation change then works on.
 */
#include <functional>
#include <string_view>

#include "bench/bench.h"
#include "bench/sheet_data.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "items/rule_texts/rule_manager.h"
#include "psitems/build_groups.h"

namespace vms::bench {
namespace {

void MeasureItems(UserData& user) {
    // The texts that a sheet loads, in its order and into an engine like its own. Only the constants that the items
    // define are not there.
    CmSvCnfRuleMng texts(user.Context());
    texts.BuildSupplementaryRules();
    const std::string_view ruleTexts[] = {texts.GetInitialRules(), texts.GetMainRules(), texts.GetCompatibleRules()};
    const auto loadRules = [&] {
        // Each run gets a new engine, so that no run adds its rules to those of an earlier one.
        const rules::Engine engine = rules::prolog_init(CmSvConflict::kEngineOptions);
        for (const std::string_view text : ruleTexts) {
            if (!text.empty()) rules::ZUL_main(*engine, text);
        }
    };
    // Being volatile, the variable keeps the hashing from being optimized away, though its value
    // is not read.
    volatile size_t hash = 0;
    Report({.work = "load the printer's own rules",
            .measured = Time(30, loadRules).Median(),
            .floorWork = "hash the texts",
            .floor = Time(30,
                          [&] {
                              for (const std::string_view text : ruleTexts) hash = std::hash<std::string_view>{}(text);
                          })
                         .Median(),
            .limit = 10});
    Report({.work = "create and evaluate a sheet's settings",
            .measured = Time(30, [&] { CreateItemManager(user); }).Median(),
            .floorWork = "load the rules alone",
            .floor = Time(30, loadRules).Median(),
            .limit = 20});

    // Turning the page reshapes several lists, so few changes cost more.
    CmSvConflict& manager = *user.GetItemManager();
    CmSvMulti& orientation = *manager.Find<CmSvMulti>(ItemId::Orientation);
    const auto turnPage = [&] {
        // Swaps the indices 0 and 1, so each run makes a real change. The current index must be 0
        // or 1: from 2 the subtraction would leave the list.
        orientation.Select(orientation.ChoiceAt(1 - orientation.CurrentIndex()));
        manager.ApplyChange(orientation);
    };
    Report({.work = "change the orientation and propagate it",
            .measured = Time(200, turnPage).Median(),
            .floorWork = "store it alone",
            .floor = Time(200, [&] { orientation.StoreValue(manager.Settings()); }).Median(),
            .limit = 1});
}

const Benchmark kItems("items", [] { WithSheetData(MeasureItems); });

}  // namespace
}  // namespace vms::bench
