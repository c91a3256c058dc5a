/*
 * Checks three lookups that turn numbers into resource ids, and pins what each returns when
 * nothing fits: 0, a "none" id or the caller's fallback.
 */
#include <gtest/gtest.h>

#include "resources/device_options/ids.h"
#include "resources/finishing/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/device_lines.h"
#include "summary/lines/finishing_lines.h"

namespace vms {
namespace {

// Code 20 gets a different id with 1001, 1036 and 1022, so a code has a meaning only together with
// the first argument.
TEST(PaperOutputName, FollowsTheFinisherOfTheModel) {
    EXPECT_EQ(PaperOutputName(1001, 20), IDS_UPPER_LEFT_TRAY);
    EXPECT_EQ(PaperOutputName(1036, 20), IDS_FINISHER_TRAY_UPPER);
    EXPECT_EQ(PaperOutputName(1037, 29), IDS_TRAY_STACKER_B_THEN_A);
    // The same tray under a second code.
    EXPECT_EQ(PaperOutputName(1022, 20), IDS_FINISHER_TRAY_A);
    EXPECT_EQ(PaperOutputName(1050, 1), IDS_TRAY_A_LOWER);
    EXPECT_EQ(PaperOutputName(1011, 6), 0u);
}

TEST(AddedMemoryName, CountsAModuleEitherWay) {
    // 32 * 1024 * 1000 and 32 * 1024 * 1024 bytes must give the same id.
    EXPECT_EQ(AddedMemoryName(32768000), IDS_SUMMARY_MEMORY_32);
    EXPECT_EQ(AddedMemoryName(33554432), IDS_SUMMARY_MEMORY_32);
    EXPECT_EQ(AddedMemoryName(524288000), IDS_SUMMARY_MEMORY_512);
    EXPECT_EQ(AddedMemoryName(12345), IDS_SUMMARY_MEMORY_NONE);
    EXPECT_EQ(AddedMemoryName(0), IDS_SUMMARY_MEMORY_NONE);
}

TEST(FindOptionName, TakesTheFirstOptionThatTheWordHas) {
    constexpr OptionName names[] = {{IDS_NO_DECK, 0}, {IDS_SIDE_DECK_A, 0x8}, {IDS_LARGE_DECK_A, 0x18}};
    // One shared bit is enough: 0x10 misses 0x8 but meets 0x18. The word 0x18 meets both rows, and
    // the earlier one wins.
    EXPECT_EQ(FindOptionName(names, 0x10, IDS_NO_UNIT), IDS_LARGE_DECK_A);
    EXPECT_EQ(FindOptionName(names, 0x18, IDS_NO_UNIT), IDS_SIDE_DECK_A);
    // A row without bits never matches, not even a word of 0.
    EXPECT_EQ(FindOptionName(names, 0, IDS_NO_UNIT), IDS_NO_UNIT);
}

}  // namespace
}  // namespace vms
