/*
 * Covers the colour items from the printer's stored profile records to the fields of the job.
 * Profiles are written to the printer as one block of bytes, read back as rows, sorted into lists
 * by class and colour space, and stored in the settings by name. The remaining tests move a
 * slider, press the defaults button and switch a flag, checking the settings after each action.
 * Records have to be downloaded before an item is added, since the tests read its choices straight
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "psitems/color/brightness_items.h"
#include "psitems/color/color_detail_items.h"
#include "psitems/color/profile_items.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "support/items/item_dialog.h"
#include "support/psitems/downloaded_profiles.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using enum ProfileClass;
using enum ProfileColorSpace;

std::vector<std::wstring> Downloads(const CmSvMulti& item) {
    std::vector<std::wstring> names;
    for (const CmSvChoice& choice : item.Choices()) {
        if (choice.keyword == "DOWNLOAD") names.push_back(choice.text);
    }
    return names;
}

TEST(Profiles, ThatWereDownloadedAppearInTheListsOfTheirKind) {
    // Source and illuminant profiles are split by colour space, while the output list takes both.
    // The row called None is a source profile for RGB like Camera, yet it is expected in no list.
    const DownloadedProfileRecord rows[] = {
        {"Camera", Source, Rgb},       {"Press", Source, Cmyk},     {"Glossy", Output, Cmyk}, {"Matte", Output, Rgb},
        {"Daylight", Illuminant, Rgb}, {"Booth", Illuminant, Cmyk}, {"None", Source, Rgb},
    };
    ItemBench bench;
    DownloadProfiles(bench.User(), ProfileValue(rows));
    EXPECT_THAT(Downloads(bench.Add(PDLSvCB_SourceProfile)), ElementsAre(L"Camera"));
    EXPECT_THAT(Downloads(bench.Add(PDLSvCB_SimulationProfile)), ElementsAre(L"Press"));
    EXPECT_THAT(Downloads(bench.Add(PDLSvCB_OutputProfile)), ElementsAre(L"Glossy", L"Matte"));
    EXPECT_THAT(Downloads(bench.Add(PDLSvCB_RGBInput)), ElementsAre(L"Daylight"));
    EXPECT_THAT(Downloads(bench.Add(PDLSvCB_CMYKInput)), ElementsAre(L"Booth"));
}

TEST(Profiles, AreStoredByTheirWholeNameAndFoundAgain) {
    std::vector<DownloadedProfileRecord> rows(150, {"Other", Source, Cmyk});
    // Fills the whole name and leaves no terminating null, so reading it has to stop at the
    // array's end, after 128 characters.
    std::ranges::fill(rows.back().name, 'x');
    ItemBench bench;
    DownloadProfiles(bench.User(), ProfileValue(rows));
    auto& item = bench.Add(PDLSvCB_SimulationProfile);
    auto& field = bench.Settings().model.colour.simulationProfile;

    bench.Change(item, "SWOP_COATED");
    EXPECT_EQ(FieldText(field), L"U.S. Web Coated v1.00 (Vemra)");
    item.Select(&item.Choices().back());
    bench.Manager().ApplyChange(item);
    EXPECT_EQ(FieldText(field), std::wstring(128, L'x'));
    // Adding the item again makes it find its choice from the stored name, among 149 rows that are
    // all called Other.
    EXPECT_EQ(bench.Add(PDLSvCB_SimulationProfile).CurrentIndex(), 154u);

    for (const auto unknown : {L"SWOP(Vemra)", L"Gone"}) {
        CopyText(field, unknown);
        // A name that matches no choice makes the load report failure; there is no fallback to a
        // similar name.
        EXPECT_FALSE(item.LoadValue(bench.Settings()));
    }
}

TEST(Profiles, OfferTheModelsOwnSrgb) {
    std::set<std::wstring> names;
    for (const ModelNumber model : {1003, 1017, 1036, 1061}) {
        ItemBench bench({.model = model});
        auto& item = bench.Add(PDLSvCB_SourceProfile);
        bench.Change(item, "SRGB");
        const std::wstring_view name = FieldText(bench.Settings().model.colour.sourceProfile);
        EXPECT_EQ(name, item.Has(Feature::EarlySrgbProfile) ? L"sRGB v1.31 (Vemra)" : L"sRGB v3.0 (Vemra)");
        names.emplace(name);
    }
    // Both sRGB names must have turned up, so the list of models has to keep at least one with the
    // early profile and one without it.
    EXPECT_EQ(names.size(), 2u);
}

TEST(Profiles, AreReadOnlyFromASoundValueOfAColourModel) {
    const DownloadedProfileRecord rows[] = {{"First", Source, Rgb}, {"Second", Source, Rgb}};
    const Bytes sound = ProfileValue(rows);
    // Cutting the value short, to 200 or to 3 bytes, gives no profiles at all rather than the rows
    // that still fit.
    const std::pair<Bytes, size_t> cases[] = {
        {ProfileValue(rows, 8), 2},
        {ProfileValue(rows, 20), 2},
        {Bytes(sound.begin(), sound.begin() + 200), 0},
        {Bytes(sound.begin(), sound.begin() + 3), 0},
    };
    ItemBench bench;
    for (const auto& [value, count] : cases) {
        DownloadProfiles(bench.User(), value);
        const auto profiles = bench.User().GetPdlDataList()->DownloadedProfiles();
        ASSERT_EQ(profiles.size(), count) << value.size();
        // The name is read for non-empty results alone, as there is no first element otherwise.
        if (count != 0) EXPECT_EQ(FieldText(profiles[0].name), "First");
    }
    DownloadProfiles(bench.User(), sound);
    // The value is sound this time, so the empty result is due to the model number.
    EXPECT_TRUE(PdlData(1057, bench.Printer().Handle()).DownloadedProfiles().empty());

    // The rows end where the value read ends, whatever size was announced for it.
    SetPrinterDataDword(bench.Printer().Handle(), kIccProfileSizeValue, static_cast<DWORD>(sound.size() + 132));
    const PdlData announcedLonger(bench.User().Context().GetModelNumber(), bench.Printer().Handle());
    ASSERT_EQ(announcedLonger.DownloadedProfiles().size(), 2u);
    EXPECT_EQ(FieldText(announcedLonger.DownloadedProfiles()[1].name), "Second");
}

TEST(Brightness, MovesInStepsOfFivePercentAndIsResetByDefaults) {
    ItemBench bench;
    auto& percent = bench.Settings().model.colour.brightness;
    // 93 is not a multiple of five, and the slider is expected at its lowest position for it.
    percent = 93;
    auto& slider = bench.Add(PDLSvTB_BrightnessSlider);
    bench.Add(PDLSvPB_Pset_Default);
    ItemDialog dialog(bench);
    const auto position = [&] { return SendDlgItemMessageW(dialog.Handle(), IDC_BRIGHTNESS_SLIDER, TBM_GETPOS, 0, 0); };
    EXPECT_EQ(position(), 0);

    dialog.Control(IDC_BRIGHTNESS_SLIDER).Slide(4);
    // Position 4 means 105 percent and position 3, at the end of this test, means 100, so one
    // position is worth five percent.
    EXPECT_EQ(percent, 105);
    EXPECT_EQ(slider.Number(), 100);

    dialog.Control(IDC_DEFAULTS).Click();
    // The press comes first, then the reset of the group, then the refresh; the position is read
    // from the trackbar window itself, so it is checked after the dialog has been refreshed.
    bench.Manager().ResetGroupTree(ItemBench::kGroup);
    dialog.Refresh();
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(position(), 3);
}

TEST(Brightness, IsLeftAloneByADialogWithoutTheSlider) {
    ItemBench bench;
    bench.Settings().model.colour.brightness = 85;
    bench.Add(PDLSvPB_Pset_Default);
    // The temporary dialog lives until the end of this statement, long enough for the click.
    ItemDialog(bench).Control(IDC_DEFAULTS).Click();
    EXPECT_EQ(bench.Settings().model.colour.brightness, 85);
}

TEST(ColourAdjustment, IsSwitchedOnAndOffByOtherPrograms) {
    ItemBench bench;
    bench.Add(PDLSvCK_RGBColorAdjustment);
    const SdkId request = SdkIdOf(ItemId::RgbColorAdjustment);
    const Flags<RenderFlag>& flags = bench.Settings().job.renderFlags;
    EXPECT_EQ(bench.Get(request), 0u);
    EXPECT_EQ(bench.Set(request, 1), SdkResult::Done);
    EXPECT_TRUE(flags.Has(RenderFlag::ManualColour));
    EXPECT_EQ(bench.Get(request), 1u);
    EXPECT_EQ(bench.Set(request, 0), SdkResult::Done);
    EXPECT_FALSE(flags.Has(RenderFlag::ManualColour));
}

TEST(TonerDensities, AreResetOnlyByAPress) {
    ItemBench bench;
    auto& densities = bench.Settings().model.quality.tonerDensity;
    std::ranges::fill(densities, 1);
    // Applying the button's item as a change must leave the densities at 1. They are reset by the
    // click in the dialog below.
    bench.Manager().ApplyChange(bench.Add(PDLSvPB_DetlAdjustment_Default));
    EXPECT_THAT(densities, testing::Each(1));
    ItemDialog(bench).Control(IDC_DEFAULTS).Click();
    EXPECT_THAT(densities, testing::Each(kNeutralTonerDensity));
}

}  // namespace
}  // namespace vms::test
