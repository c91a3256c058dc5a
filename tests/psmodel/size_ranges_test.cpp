/*
 * Checks the limits that decide which paper sizes a model, an output unit, a binder or an inserter
 * accepts, and the ranges that its trimmers work in. Sizes are width and length in tenths of a
 * millimetre, so {2100, 2970} is A4. Many expectations come in pairs, a value on a limit and its
 * neighbour just beyond it, so that a limit that moves by one step is noticed.
 */
#include "psmodel/sizes/size_ranges.h"

#include <gtest/gtest.h>

namespace vms {
namespace {

TEST(SizeRanges, CustomSizesEndAtEachModelsLimits) {
    // Width and length are not interchangeable: 1397 x 1820 turned round still fits model 1006 but
    // no longer fits 1024. The row with 0x80000000 covers a width whose top bit is set.
    const struct {
        bool (*test)(ModelNumber, DeviceSize);
        ModelNumber model;
        DeviceSize size;
        bool allowed;
    } cases[] = {
        {IsCustomSizeInModelRange, 1006, {1397, 1820}, true},
        {IsCustomSizeInModelRange, 1006, {1820, 1397}, true},
        {IsCustomSizeInModelRange, 1006, {1396, 1820}, false},
        {IsCustomSizeInModelRange, 1024, {1397, 1820}, true},
        {IsCustomSizeInModelRange, 1024, {1820, 1397}, false},
        {IsCustomSizeInModelRange, 1031, {2159, 3556}, true},
        {IsCustomSizeInModelRange, 1031, {2160, 3000}, false},
        {IsCustomSizeInModelRange, 1028, {2100, 1480}, true},
        {IsCustomSizeInModelRange, 1001, {1, 90000}, true},
        {IsCustomSizeInModelRange, 1001, {0x80000000, 2970}, false},
        {IsCustomSizeInSecondaryRange, 54, {2569, 3000}, false},
        {IsCustomSizeInLargeRange, 1006, {2100, 2793}, true},
        {IsCustomSizeInLargeRange, 1001, {2100, 2793}, false},
        {IsCustomSizeInLegalRange, 5001, {2159, 3556}, true},
        {IsCustomSizeInLegalRange, 5001, {2159, 3557}, false},
        {IsCustomSizeWithinModelMaximum, 1011, {3000, 4000}, false},
        {IsCustomSizeWithinModelMaximum, 1017, {3000, 4000}, true},
        {IsCustomSizeInWideRange, 1058, {3000, 12000}, true},
        {IsCustomSizeInWideRange, 1058, {3001, 2970}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.test(c.model, c.size), c.allowed) << c.model << ": " << c.size.width << " x " << c.size.length;
    }
}

TEST(SizeRanges, SecondFinisherFamilyRefusesShortPaper) {
    PsOptionBlock options;
    options.finishers = Finisher::Saddle;
    EXPECT_TRUE(IsCustomSizeClearOfUnit(1021, options, {2100, 1819}));
    // The refusal needs both this finisher and this model: 1819 passes with the plain saddle
    // finisher, and model 1001 accepts it with either.
    options.finishers = Finisher::SaddleSecond;
    EXPECT_FALSE(IsCustomSizeClearOfUnit(1021, options, {2100, 1819}));
    EXPECT_TRUE(IsCustomSizeClearOfUnit(1021, options, {2100, 1820}));
    EXPECT_TRUE(IsCustomSizeClearOfUnit(1001, options, {2100, 1819}));
}

TEST(SizeRanges, LongPaper) {
    constexpr DeviceSize kMaximum{3200, 12000};
    // Long paper begins one step above 4572 and ends with the length of kMaximum, so 12000 is the
    // last length that can pass.
    EXPECT_TRUE(IsSizeInLongPaperRange(1017, {990, 4573}, kMaximum));
    EXPECT_FALSE(IsSizeInLongPaperRange(1017, {990, 4572}, kMaximum));
    EXPECT_FALSE(IsSizeInLongPaperRange(1017, {990, 12001}, kMaximum));
    EXPECT_FALSE(IsSizeInLongPaperRange(1057, {990, 4573}, kMaximum));

    EXPECT_EQ(GetCustomPaperLimits(1058).longPaperWidth, (LengthRange{2100, 2970}));
    EXPECT_EQ(GetCustomPaperLimits(1058).longPaperLength, 4573U);
    // A model without a width range for long paper can still have a length at which long paper
    // begins, so test the width before using it.
    EXPECT_FALSE(GetCustomPaperLimits(1048).longPaperWidth);
    EXPECT_EQ(GetCustomPaperLimits(1048).longPaperLength, 3561U);
}

TEST(SizeRanges, BindersAndInsertersTakeOnlyListedSizes) {
    EXPECT_TRUE(IsSizeInPaperKindRange(1001, {1380, 2030}, PaperKind::BindingFinished));
    EXPECT_FALSE(IsSizeInPaperKindRange(1036, {1380, 2030}, PaperKind::BindingFinished));
    EXPECT_FALSE(IsSizeInPaperKindRange(1001, {2100, 2970}, PaperKind::BindingFinishedCustom));

    EXPECT_TRUE(IsSizeInInserterRange(1001, {2100, 2970}, BinId{103}));
    EXPECT_FALSE(IsSizeInInserterRange(1006, {2100, 2970}, BinId{103}));
    EXPECT_FALSE(IsSizeInInserterRange(1001, {2100, 2970}, BinId::Inserter));
    EXPECT_TRUE(IsSizeInInserterRange(1036, {2500, 2900}, BinId::InserterThird));
    // The bin decides as well as the model: A3 is refused here and accepted from the lower binder
    // inserter.
    EXPECT_FALSE(IsSizeInInserterRange(1036, {2970, 4200}, BinId::InserterThird));
    EXPECT_TRUE(IsSizeInInserterRange(1036, {2970, 4200}, BinId::BinderInserterLower));
}

TEST(SizeRanges, TrimmersFallBackToTheGeneralAdjustment) {
    // Each result holds one range in two units, tenths of a millimetre and hundredths of an inch:
    // 200 tenths are 0.787 inch, hence 79.
    EXPECT_EQ(GetTrimmerSizeRanges(TrimmerKind::Booklet, 1006), (TrimRanges{{20, 200, 20}, {8, 79, 8}}));
    EXPECT_EQ(GetBindTrimmerSizeRanges(TrimmerKind::PerfectBinding, 1001), (TrimRanges{{65, 395, 65}, {26, 156, 26}}));
    EXPECT_EQ(GetTrimmerSizeRanges(TrimmerKind::PerfectBinding, 1036), (TrimRanges{{-103, 102, 0}, {-41, 40, 0}}));
}

}  // namespace
}  // namespace vms
