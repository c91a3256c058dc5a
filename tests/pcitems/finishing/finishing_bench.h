// What the tests of the finishing settings share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "psmodel/features/model_features.h"
#include "resources/finishing/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {

using enum SdkResult;
using testing::ElementsAre;
using testing::Optional;

/// The first model that has all of `wanted` and none of `unwanted`.
inline ModelNumber ModelWith(std::initializer_list<Feature> wanted, std::initializer_list<Feature> unwanted = {}) {
    InstallModelPatches();
    for (const auto [first, last] : {Range{1001, 1063}, Range{5001, 5002}, Range{1, 99}}) {
        for (ModelNumber model = first; model <= last; ++model) {
            const auto has = [&](Feature feature) { return TestModelFeature(model, feature); };
            if (std::ranges::all_of(wanted, has) && std::ranges::none_of(unwanted, has)) return model;
        }
    }
    throw std::runtime_error("No model has these features");
}

template <class... Numbers>
SdkResult SetAll(ItemBench& bench, SdkId id, Numbers... numbers) {
    std::array<int, sizeof...(Numbers)> value{numbers...};
    return bench.Request(SdkOpCode::Set, id, value.data());
}

/// The numbers of a get request, which must stay within the size that it reports.
inline std::vector<int> GetAll(ItemBench& bench, SdkId id) {
    constexpr int kUntouched = 0x5A5A5A5A;
    std::uint32_t size = 0;
    EXPECT_EQ(bench.Request(SdkOpCode::Size, id, &size), Done);
    std::vector<int> numbers(size / sizeof(int) + 1, kUntouched);
    EXPECT_EQ(bench.Request(SdkOpCode::Get, id, numbers.data()), Done);
    EXPECT_EQ(numbers.back(), kUntouched);
    numbers.pop_back();
    return numbers;
}

/// Sets the numbers, and expects that answer and an unchanged DEVMODE.
template <class... Numbers>
void ExpectRefusal(ItemBench& bench, SdkResult answer, SdkId id, Numbers... numbers) {
    SCOPED_TRACE(testing::Message() << "request " << std::hex << ToRaw(id));
    const auto before = std::make_unique<FullDevmode>(bench.Settings());
    EXPECT_EQ(SetAll(bench, id, numbers...), answer);
    EXPECT_TRUE(SameBytes(*before, bench.Settings()));
}

inline CmSvChoice& ChoiceOf(CmSvMulti& item, std::string_view keyword) {
    return item.Choices()[item.IndexOf(*item.FindKeyword(keyword))];
}

inline bool Click(ItemBench& bench, PreviewTarget target, PreviewCommand command) {
    return bench.Manager().HandlePreviewAction(target, {.action = ToRaw(command), .fromMenu = true});
}

/// Stands in for a switch of the PostScript layer.
constexpr OnOffItem OutputSwitch(std::string_view key, ItemId id, OutputFlag bit) {
    return {.key = key, .id = id, .storage = IN_DEVMODE(model.output.flags).Bits(bit)};
}

}  // namespace vms::test
