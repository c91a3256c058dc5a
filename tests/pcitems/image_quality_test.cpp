/*
 * Checks halftones, the quality mode, toner saving and the density controls. A density can be set
 * by slider, by edit field or by SDK request, and the three use different scales for one stored
 * value, so the tests compare the control, the item and the devmode after a change. The halftone
 * and toner saving tests also check that a refused request leaves the earlier state as it was.
 */
#include "bench_tools.h"
#include "pcitems/quality/density_items.h"
#include "pcitems/quality/halftone_item.h"
#include "pcitems/quality/quality_items.h"
#include "psmodel/quality/setting_record.h"
#include "resources/color/ids.h"
#include "resources/quality/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

// Asks the slider control itself, so a test sees what is shown and not what the item believes.
int PositionOf(const desktop::Window& slider) {
    return static_cast<int>(SendMessageW(slider.Handle(), TBM_GETPOS, 0, 0));
}

TEST(Halftones, EachKindOfModelHasItsList) {
    // A new bench for each model, since the list depends on the model's features.
    const auto listOf = [](ModelNumber model) {
        ItemBench bench({.model = model});
        return Keywords(bench.Add(PCSvCB_ColorHalfToningObj));
    };
    EXPECT_THAT(listOf(5001), ElementsAre("PRNDEF", "BLACK"));
    EXPECT_EQ(listOf(ModelWith({Feature::ColorHalftones, Feature::AllHalftonePatterns})).size(), 16u);
    EXPECT_EQ(listOf(ModelWith({Feature::ColorHalftones}, {Feature::AllHalftonePatterns})).size(), 12u);
    EXPECT_EQ(listOf(ModelWith({}, {Feature::ColorHalftones})).size(), 15u);
}

TEST(Halftones, ARefusedRequestLeavesTheColumn) {
    ItemBench bench;
    QualityPart& quality = bench.Settings().model.quality;
    // Draft serves as a marker: it must outlast the two failed requests, and the accepted one
    // changes it to Fine.
    quality.purposeColumn = PurposeColumn::Draft;
    bench.Settings().job.resolutionY = 1200;
    auto& halftone = bench.Add(PCSvCB_ColorHalfToningObj);
    ChoiceOf(halftone, "SET1").selectable = false;

    EXPECT_EQ(bench.Set(SdkId::ColorHalftoning, 13), SdkResult::NotSupported);
    EXPECT_EQ(bench.Set(SdkId::ColorHalftoning, 7), SdkResult::Refused);
    EXPECT_EQ(quality.purposeColumn, PurposeColumn::Draft);

    EXPECT_EQ(bench.Set(SdkId::ColorHalftoning, 14), SdkResult::Done);
    EXPECT_EQ(CurrentKeyword(halftone), "SET7");
    EXPECT_EQ(bench.Get(SdkId::ColorHalftoning), 14u);
    EXPECT_EQ(quality.purposeColumn, PurposeColumn::Fine);

    const DeviceHalftone usual =
        GetModelSettingRecord(1017, kGeneralPurpose, Language::EnglishUs).colorHalftone.standard;
    EXPECT_EQ(bench.Reset(SdkId::ColorHalftoning), SdkResult::Done);
    EXPECT_TRUE(halftone.Is(usual));
    quality.purposeColumn = PurposeColumn::Standard;
    // With the edited mark on the purpose, BLACKCONF answers with the keyword that is selected
    // now.
    bench.Settings().quality.purpose = kGeneralPurpose | kPurposeEdited;
    EXPECT_EQ(Answer(halftone, {"BLACKCONF"}), CurrentKeyword(halftone));
}

// BPP1 and HIGHSPEED both store 1 bit per pixel and differ in the OneBit flag alone, so the mode
// cannot be read from the depth. The surface depth stays 24 in all three.
TEST(Quality, ModeDetailSpansThreeFields) {
    ItemBench bench;
    FullDevmode& job = bench.Settings();
    auto& mode = bench.Add(PCSvCB_ModeDetail);
    for (const auto& [keyword, bits, oneBit] :
         {std::tuple{"BPP1", 1, true}, {"HIGHSPEED", 1, false}, {"HIGHQUARITY", 24, false}}) {
        bench.Change(mode, keyword);
        EXPECT_EQ(job.job.bitsPerPixel, bits);
        EXPECT_EQ(job.job.surfaceBitsPerPixel, 24);
        EXPECT_EQ(job.model.quality.flags.Has(QualityFlag::OneBit), oneBit);
        EXPECT_TRUE(mode.MatchesSource(CmSvSource::Settings));
    }
    // No mode uses 8 bits, so nothing is matched and LoadValue returns false.
    job.job.bitsPerPixel = 8;
    EXPECT_FALSE(mode.LoadValue(job));
}

TEST(Quality, TonerSaveIsResetToOff) {
    ItemBench bench;
    auto& save = bench.Add(PCSvCB_TonerSave);
    bench.Change(save, "ON");
    EXPECT_EQ(bench.Get(SdkId::TonerSave), 1u);
    EXPECT_EQ(bench.Reset(SdkId::TonerSave), SdkResult::Done);
    EXPECT_EQ(CurrentKeyword(save), "OFF");

    bench.Change(save, "ON");
    // Once OFF is not selectable, the reset has nowhere to go and must leave ON in place.
    ChoiceOf(save, "OFF").selectable = false;
    EXPECT_EQ(bench.Reset(SdkId::TonerSave), SdkResult::Refused);
    EXPECT_EQ(CurrentKeyword(save), "ON");
}

// Cyan is stored as the signed number shown, but the black toner is stored with 9 added: the
// slider at -3 gives 6.
TEST(Density, SliderEditAndDevmodeAgree) {
    ItemBench bench;
    QualityPart& quality = bench.Settings().model.quality;
    bench.Add(PCSvDGT_LowDensityCyan);
    bench.Add(PCSvTB_LowDensityCyan);
    auto& black = bench.Add(PCSvDGT_DensityBlack);
    bench.Add(PCSvTB_DensityBlack);
    ItemDialog dialog(bench);

    dialog.Control(IDC_LOW_DENSITY_CYAN_SLIDER).Slide(-8);
    EXPECT_EQ(quality.fineCyan.low, -8);
    EXPECT_EQ(dialog.Control(IDC_LOW_DENSITY_CYAN).Text(), L"-8");
    dialog.Control(IDC_DENSITY_BLACK_SLIDER).Slide(-3);
    EXPECT_EQ(quality.tonerDensity[kBlack], 6);
    EXPECT_EQ(black.Number(), -3);

    // Typing 12 goes past the end of the scale. It is held at 8, stored as 17, and the slider
    // moves along.
    dialog.Control(IDC_DENSITY_BLACK).Type(L"12");
    EXPECT_EQ(quality.tonerDensity[kBlack], 17);
    EXPECT_EQ(PositionOf(dialog.Control(IDC_DENSITY_BLACK_SLIDER)), 8);

    bench.Manager().ResetGroupItems(ItemBench::kGroup);
    // The reset changes the items; the refresh is needed before the slider is read.
    dialog.Refresh();
    EXPECT_EQ(quality.tonerDensity[kBlack], kNeutralTonerDensity);
    EXPECT_EQ(PositionOf(dialog.Control(IDC_LOW_DENSITY_CYAN_SLIDER)), 0);
}

// These labels show the distance from the neutral value, with a sign. Sharpness 3 reads as 0 and 5
// as +2; yellow at 1 reads as -8, as its neutral value is 9.
TEST(Density, LabelledSlidersShowTheirDistanceFromNeutral) {
    ItemBench bench;
    bench.Settings().model.quality.sharpness = 3;
    bench.Add(PCSvTB_Sharpness);
    bench.Add(PCSvTB_TonerDensityYellow);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_SHARPNESS_VALUE).Text(), L"0");

    dialog.Control(IDC_SHARPNESS_SLIDER).Slide(5);
    EXPECT_EQ(dialog.Control(IDC_SHARPNESS_VALUE).Text(), L"+2");
    dialog.Control(PCSvTB_TonerDensityYellow.control).Slide(1);
    EXPECT_EQ(dialog.Control(PCSvTB_TonerDensityYellow.related[3]).Text(), L"-8");
    EXPECT_EQ(bench.Settings().model.quality.tonerDensity[kYellow], 1);
}

// The SDK level is one above the stored density, so 18 is stored as 17. In Auto mode it goes to
// all four toners, in Mono to black alone. Reading in Colour mode needs equal toners and otherwise
// gives nothing.
TEST(Density, OtherProgramsSetOneLevel) {
    for (const bool hasOffLevel : {true, false}) {
        ItemBench bench({.model = hasOffLevel
                                      ? ModelWith({Feature::TonerDensityAdjust, Feature::DensityOffIsLowest})
                                      : ModelWith({Feature::TonerDensityAdjust}, {Feature::DensityOffIsLowest})});
        QualityPart& quality = bench.Settings().model.quality;
        bench.Add(PCSvCB_TonerDensityAdjust);

        bench.Settings().job.colourMode = ColourMode::Auto;
        EXPECT_EQ(bench.Set(SdkId::TonerDensityAdjust, 18), SdkResult::Done);
        EXPECT_TRUE(quality.flags.Has(kDensityAdjustFlags));
        bench.Settings().job.colourMode = ColourMode::Mono;
        EXPECT_EQ(bench.Set(SdkId::TonerDensityAdjust, 2), SdkResult::Done);
        EXPECT_THAT(quality.tonerDensity, ElementsAre(17, 17, 17, 1));
        EXPECT_EQ(bench.Get(SdkId::TonerDensityAdjust), 2u);
        bench.Settings().job.colourMode = ColourMode::Colour;
        EXPECT_FALSE(bench.Get(SdkId::TonerDensityAdjust)) << "the toners differ";

        for (const int level : {0, 19}) EXPECT_EQ(bench.Set(SdkId::TonerDensityAdjust, level), SdkResult::NotSupported);
        // Level 1 exists only where the lowest density means off. The reset goes there on such
        // models, and to the neutral level 10 on the others.
        EXPECT_EQ(bench.Set(SdkId::TonerDensityAdjust, 1), hasOffLevel ? SdkResult::Done : SdkResult::NotSupported);
        EXPECT_EQ(bench.Reset(SdkId::TonerDensityAdjust), SdkResult::Done);
        EXPECT_EQ(bench.Get(SdkId::TonerDensityAdjust), hasOffLevel ? 1u : 10u);
    }
}

}  // namespace
}  // namespace vms::test
