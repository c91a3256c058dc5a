#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "device/device_members.h"
#include "psmodel/features/model_features.h"
#include "support/items/item_bench.h"

namespace vms::test {

/// The first of this driver's models that has all of the one list and none of the other: of the newer models, else of
/// the older ones.
inline ModelNumber ModelWith(std::initializer_list<Feature> present, std::initializer_list<Feature> absent = {}) {
    InstallModelPatches();
    for (const auto [first, last] : {Range{1001, 1063}, Range{5001, 5002}, Range{1, 99}}) {
        for (ModelNumber model = first; model <= last; ++model) {
            const auto has = [&](Feature feature) { return TestModelFeature(model, feature); };
            if (std::ranges::all_of(present, has) && std::ranges::none_of(absent, has)) return model;
        }
    }
    throw std::runtime_error("No model has those features");
}

/// For BenchOptions::prepare.
inline void AddConfiguration(TestPrinter&, UserData& user) {
    CreateDeviceMembers(user, MemberKind::Configuration);
}

inline CmSvChoice& ChoiceOf(CmSvMulti& item, std::string_view keyword) {
    const CmSvChoice* choice = item.FindKeyword(keyword);
    if (!choice) throw std::runtime_error("No choice " + std::string(keyword));
    return item.Choices()[item.IndexOf(*choice)];
}

/// The keyword that an action answers; "fails" when it does not hold.
inline std::string Answer(CmSv& item, std::initializer_list<std::string_view> words) {
    const auto result = ItemBench::Act(item, words);
    return result ? result->text : "fails";
}

}  // namespace vms::test
