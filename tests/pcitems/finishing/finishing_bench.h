// What the tests of the finishing settings share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "pcitems/bench_tools.h"
#include "resources/finishing/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {

using enum SdkResult;
using testing::ElementsAre;
using testing::Optional;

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

inline bool Click(ItemBench& bench, PreviewTarget target, PreviewCommand command) {
    return bench.Manager().HandlePreviewAction(target, {.action = ToRaw(command), .fromMenu = true});
}

/// Stands in for a switch of the PostScript layer.
constexpr OnOffItem OutputSwitch(std::string_view key, ItemId id, OutputFlag bit) {
    return {.key = key, .id = id, .storage = IN_DEVMODE(model.output.flags).Bits(bit)};
}

}  // namespace vms::test
