/*
 * Checks how a number item reads typed text, limits it, and shows it again, in millimetres, inches
 * or plain integers. Each test describes the item as a row, and Open stores a starting value, adds
 * the item and builds the dialog. Enter and Shown work on that dialog, so Open has to come first;
 * the stored number is read from dmScale.
 */
#include "pcitems/pub_digit.h"

#include <gtest/gtest.h>

#include <memory>

#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

enum { kEdit = 100, kSpin, kLabel };

/// Tenths of a millimetre, or hundredths of an inch.
constexpr PubDigitItem kWidth{
    .key = "Test$Width",
    .id = ItemId::ScalingRatio,
    .control = kEdit,
    .related = {kLabel},
    .look = {.spin = kSpin,
             .rangeLabel = kLabel,
             .isSigned = true,
             .unit = {.decimals = 1, .rangeFormat = IDS_FORMAT_SIGNED_MILLIMETERS},
             .showsInches = ResourcesUseInches,
             .inches = {.decimals = 2, .rangeFormat = IDS_FORMAT_SIGNED_INCHES},
             .inchRange = {-200, 200}},
    .storage = IN_DEVMODE(pub.dmScale),
    .range = {-500, 500},
};

class PubDigit : public testing::Test {
protected:
    // The value is stored before the item and the dialog exist, so they load it as they start.
    void Open(const PubDigitItem& row, short value) {
        bench.Settings().pub.dmScale = value;
        bench.Add(row);
        dialog = std::make_unique<ItemDialog>(bench);
    }
    // Setting the text counts as typing, and the stored number is read at once, without leaving
    // the field.
    int Enter(const wchar_t* text) {
        SetDlgItemTextW(dialog->Handle(), kEdit, text);
        return bench.Settings().pub.dmScale;
    }
    std::wstring Shown(int control = kEdit) { return dialog->Control(control).Text(); }

    // Declared before the dialog, which is built on it and so must be destroyed first.
    ItemBench bench;
    std::unique_ptr<ItemDialog> dialog;  ///< once opened
};

TEST_F(PubDigit, TakesDecimalsWithTheUsersSeparator) {
    bench.User().GetUtility().localeText.SetSource(SeparatorSource::Custom, L",");
    Open(kWidth, -5);
    EXPECT_EQ(Shown(), L"-0,5");
    EXPECT_EQ(Shown(kLabel), L"-50,0 mm");

    // 12,56 mm is 125.6 tenths; the surplus digit is cut off, not rounded.
    EXPECT_EQ(Enter(L"12,56"), 125);
    // What cannot be read counts as one step below zero, and what was typed stays until the next refresh.
    for (const wchar_t* rubbish : {L"", L"x", L"1.5", L"-"}) {
        // A good number is typed first, so the -1 must come from the unreadable text.
        Enter(L"12,56");
        EXPECT_EQ(Enter(rubbish), -1) << rubbish;
        EXPECT_EQ(Shown(), rubbish);
    }
    // -99 mm would be -990 tenths and stops at the lower limit.
    EXPECT_EQ(Enter(L"-99"), -500);

    Enter(L"x");
    // One step up from unreadable text lands on 1, not on 0.
    EXPECT_TRUE(dialog->Spin(kSpin, true));
    EXPECT_EQ(Shown(), L"0,1");
    EXPECT_EQ(bench.Settings().pub.dmScale, 1);
}

TEST_F(PubDigit, InInchesMovesOnlyWhenAnotherNumberIsTyped) {
    bench.User().SetShowsInches(true);
    Open(kWidth, 255);
    EXPECT_EQ(Shown(), L"1.00");
    EXPECT_EQ(Shown(kLabel), L"-2.00 in.");
    // 255 tenths of a millimetre show as 1.00 in. Typing the same number again must keep 255,
    // although 1.00 in. converts to 254.
    EXPECT_EQ(Enter(L"1.0"), 255);
    EXPECT_EQ(Enter(L""), 0) << "counts as 0 in.";
    // 1.01 × 254 is 256.54, which is rounded to 257, and likewise below zero.
    EXPECT_EQ(Enter(L"1.01"), 257);
    EXPECT_EQ(Enter(L"-1.01"), -257);
    EXPECT_EQ(Enter(L"9"), 500);
}

TEST_F(PubDigit, APlainIntegerIsRefusedOutOfRangeAndStopsAtItsLimits) {
    PubDigitItem row = kWidth;
    // The whole look is replaced, so sign, decimals and inches are all off.
    row.look = {.spin = kSpin, .rangeLabel = kLabel, .unit = {.rangeFormat = IDS_COPY_FOR_STACK_RANGE}};
    row.range = {1, 9999};
    Open(row, 1);
    EXPECT_EQ(Shown(kLabel), L"(1 to 9999)");
    dialog->Spin(kSpin, false);
    EXPECT_EQ(Shown(), L"1");
    // A plain integer beyond the range is refused and the old value stays, unlike the decimals
    // above, which stop at the limit.
    EXPECT_EQ(Enter(L"10000"), 1);
    EXPECT_EQ(Enter(L"9999"), 9999);
    dialog->Spin(kSpin, true);
    EXPECT_EQ(Shown(), L"9999");
}

}  // namespace
}  // namespace vms::test
