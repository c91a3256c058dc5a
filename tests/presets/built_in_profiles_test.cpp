/*
 * Checks the built-in profiles and the purposes against sample printers and the model tables. A
 * TestPrinter is built from a description or a sample, a ProfileBench opens a sheet on it, and the
 * tests expand profiles, reset presets or apply purposes and then look at single fields of the
 * resulting settings. Most of this happens on a copy of the bench's settings, so one case does not
 * colour the next. What a description, language file or variant is to change must be in place
 * before the bench is built.
 */
#include "presets/profiles/built_in_profiles.h"
#include "support/core/japanese_variant.h"

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "core/devmode/devmode_checks.h"
#include "core/resources/resource_chooser.h"
#include "platform/library.h"
#include "presets/profiles/preset_settings.h"
#include "presets/purposes/objective.h"
#include "psmodel/quality/setting_record.h"
#include "resources/common/ids.h"
#include "resources/profiles/ids.h"
#include "resources/summary_lines/ids.h"
#include "support/presets/profile_bench.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

// Builds a fresh printer and sheet from the description on each call, so a change to the
// description shows in the next call. The names keep the order of the node list, which lets a
// caller check the order too.
std::vector<std::wstring> Offered(const DeviceDescription& description) {
    const TestPrinter printer(description);
    std::vector<std::wstring> names;
    ProfileBench sheet(printer);
    for (const ProfileRecord& node : sheet.Profiles().GetNodeList()) names.push_back(node.name);
    return names;
}

/// The settings as a sheet has them after applying the profile.
std::unique_ptr<FullDevmode> Applied(ProfileBench& sheet, const std::wstring& name) {
    // Starts from a copy of the sheet's settings and merges the profile over it, so what the
    // profile leaves alone keeps the sheet's value and the sheet itself is not changed.
    auto merged = std::make_unique<FullDevmode>(sheet.Settings());
    const auto profile = sheet.SettingsOf(name);
    // The left side guards the dereference: a profile that is not found records a failure and
    // skips the merge. The caller then still gets the plain copy, never a null pointer.
    EXPECT_TRUE(profile && sheet.Context().Core().MergeDevmode(*profile, *merged));
    return merged;
}

TEST(BuiltInProfiles, FollowTheLanguageAndTheDuplexUnit) {
    DeviceDescription description = DescriptionForModel(1017);
    EXPECT_THAT(Offered(description), ElementsAre(L"Default Settings", L"2 on 1 (1-sided)", L"2 on 1 (2-sided)",
                                                  L"1-sided", L"Fit to Letter", L"Confidential"));

    // Without the duplex unit the two-sided profile has to vanish from the list.
    description.features.finishing.duplex = FeatureSwitch::Disabled;
    EXPECT_THAT(Offered(description), testing::Not(testing::Contains(L"2 on 1 (2-sided)")));
}

TEST(BuiltInProfiles, OfTheJapaneseVariantAreTheStandardFive) {
    // Comes first so that it is in force while the printer and the sheet are built, and is
    // destroyed after both.
    const JapaneseVariant variant;
    const TestPrinter printer;
    ProfileBench sheet(printer);
    EXPECT_EQ(sheet.Profiles().GetNodeList().size(), 5U);
    EXPECT_EQ(Applied(sheet, L"Fit to A4")->job.outputSize.id, PaperId::A4);
    EXPECT_FALSE(Applied(sheet, L"Default Settings")->job.printFlags.Has(PrintFlag::TwoSided));
}

TEST(BuiltInProfiles, DoWhatTheirNamesSay) {
    for (const SamplePrinter sample : {SamplePrinter::Colour, SamplePrinter::Production}) {
        const TestPrinter printer(sample);
        ProfileBench sheet(printer);
        const auto twoSided = [&](const wchar_t* name) {
            return Applied(sheet, name)->job.printFlags.Has(PrintFlag::TwoSided);
        };
        // The default profile has no fixed answer here: it must agree with what the sheet already
        // has, whichever sample is used.
        EXPECT_EQ(twoSided(L"Default Settings"), sheet.Settings().job.printFlags.Has(PrintFlag::TwoSided));
        EXPECT_FALSE(twoSided(L"1-sided"));
        EXPECT_FALSE(twoSided(L"2 on 1 (1-sided)"));
        EXPECT_TRUE(twoSided(L"2 on 1 (2-sided)"));
        EXPECT_EQ(Applied(sheet, L"2 on 1 (1-sided)")->job.pageLayout, PageLayout::Nup);
        EXPECT_EQ(Applied(sheet, L"2 on 1 (2-sided)")->layout.nupPages, NupPages::Two);
        EXPECT_EQ(Applied(sheet, L"Fit to Letter")->job.outputSize.id, PaperId::Letter);
        EXPECT_TRUE(Applied(sheet, L"Confidential")->watermark.flags.Has(WatermarkFlag::On));
        // Shows that the watermark comes from the Confidential profile and is not simply on in the
        // sheet.
        EXPECT_FALSE(Applied(sheet, L"1-sided")->watermark.flags.Has(WatermarkFlag::On));
    }
}

TEST(BuiltInProfiles, TakeTheModelsResolutionUnitsAndColourDefaults) {
    // One row gives a sample printer and a language, then the values expected in its first
    // profile. Resolution and outline threshold change together: 1200 goes with 0, and 600 with
    // 100. The two Mono rows differ only in language, which isolates its effect on the units:
    // inches for English, millimetres for German.
    struct Case {
        SamplePrinter sample;
        Language language;
        std::int16_t resolution, outlineThreshold;
        bool smoothingReset;
        UnitFlag units;
        OffOnDefault pureBlack;
    };
    for (const Case test : {
             Case{SamplePrinter::Production, Language::EnglishUs, 1200, 0, false, UnitFlag::Inches, OffOnDefault::Off},
             Case{SamplePrinter::Colour, Language::EnglishUs, 600, 100, true, UnitFlag::Inches,
                  OffOnDefault::PrinterDefault},
             Case{SamplePrinter::Mono, Language::EnglishUs, 600, 100, false, UnitFlag::Inches, OffOnDefault::Off},
             Case{SamplePrinter::Mono, Language::German, 600, 100, false, UnitFlag::Millimetres, OffOnDefault::Off},
         }) {
        SCOPED_TRACE(static_cast<int>(test.sample));
        DeviceDescription description = SampleDescription(test.sample);
        description.identity.language = test.language;
        TestPrinter printer(description);
        if (test.language != Language::EnglishUs) {
            // Only the English strings are built; they stand in for the other language's under its name.
            const auto strings = ReadWholeFile(JoinPath(FolderOf(GetModulePath(nullptr)), L"VMS30MU409.DLL"));
            ASSERT_TRUE(strings);
            // The strings must be with the driver before the sheet is built below, since the
            // profile list is made from that sheet.
            printer.AddDriverFile(BuildResourceModuleName(L"VMS30MUI.DLL", static_cast<uint32_t>(test.language)),
                                  *strings);
        }
        ProfileBench sheet(printer);
        // Stops the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(sheet.Profiles().GetNodeList().empty());
        const auto settings = sheet.Profiles().ExpandSettings(sheet.Profiles().GetNodeList().front());
        ASSERT_TRUE(settings);
        const PsModelPart& model = settings->model;
        EXPECT_EQ(model.ps.resolution, test.resolution);
        EXPECT_EQ(model.ps.outlineThreshold, test.outlineThreshold);
        EXPECT_EQ(model.ps.greyConversion, GreyConversion::Ntsc);
        // Compares two truth values: where smoothingReset is false, any smoothing except the
        // printer's default passes.
        EXPECT_EQ(model.quality.gradationSmoothing == Smoothing::PrinterDefault, test.smoothingReset);
        EXPECT_EQ(model.quality.sharpness, kSharpnessOff);
        EXPECT_EQ(model.quality.densityAdjustment, kDensityAdjustmentOff);
        // Comparing the raw bits also fails when a second unit flag is set beside the expected
        // one, which Has would let through.
        EXPECT_EQ(model.preferences.units.Raw(), static_cast<std::uint32_t>(test.units));
        EXPECT_EQ(model.colour.rgbPureBlack, test.pureBlack);
        EXPECT_EQ(model.colour.cmykPureBlack, test.pureBlack);
        EXPECT_EQ(model.directPrint.mode, DirectPrintMode::PostScript);
        EXPECT_EQ(model.directPrint.variant, 2);
        EXPECT_TRUE(model.jobOptions.flags.Has(JobOptionFlag::JobNote));
        EXPECT_TRUE(model.output.flags.Has(OutputFlag::BookletInDevice));
        EXPECT_TRUE(settings->job.renderFlags.Has(RenderFlag::SubstituteFonts));
    }
}

TEST(BuiltInProfiles, AndPurposesGiveValidSettingsOnEveryModel) {
    // Both ends are included, so the loop covers 63 model numbers.
    for (ModelNumber model = 1001; model <= 1063; ++model) {
        SCOPED_TRACE(model);
        // A model whose general purpose has no colour intent for text is treated as monochrome,
        // and its description is then based on the Mono sample instead of the Colour one.
        const bool mono =
            GetModelSettingRecord(model, kGeneralPurpose, Language::EnglishUs).textIntent.color == kNoIntent;
        const TestPrinter printer(DescriptionForModel(model, mono ? SamplePrinter::Mono : SamplePrinter::Colour));
        ProfileBench sheet(printer);
        CoreInstance& core = sheet.Context().Core();
        EXPECT_GE(sheet.Profiles().GetNodeList().size(), 5U);
        for (const ProfileRecord& node : sheet.Profiles().GetNodeList()) {
            const auto settings = sheet.Profiles().ExpandSettings(node);
            // Both halves are checked: the public part that Windows defines, and the driver's
            // private part, which needs the core instance.
            EXPECT_TRUE(CheckPublicPart(settings->pub) && CheckPrivateDevmode(core, *settings));
        }
        for (const ObjectiveRow& row : Objective::GetRows()) {
            auto settings = std::make_unique<FullDevmode>(sheet.Settings());
            EXPECT_TRUE(sheet.User().GetObjective()->ApplyPurpose(*settings, row.value));
            // Merges the result back into the sheet, so the next purpose starts from settings that
            // the previous ones have already changed. The check that follows therefore covers the
            // purposes applied one after another, not only each on its own.
            EXPECT_TRUE(core.MergeDevmode(*settings, sheet.Settings()));
            EXPECT_TRUE(CheckPrivateDevmode(core, sheet.Settings())) << row.value;
        }
    }
}

TEST(PresetSettings, TakeBackWhatAJobHadAndFollowThePreset) {
    const TestPrinter printer;
    ProfileBench sheet(printer);
    // Puts values of an earlier job into a copy of the sheet's settings and then resets that copy
    // to the preset. A field that the reset forgets would show up with its planted value, such as
    // form 9 or brightness 4.
    const auto reset = [&](PresetId preset) {
        auto devmode = std::make_unique<FullDevmode>(sheet.Settings());
        devmode->model.form.id = 9;
        devmode->model.output.flags.Set(OutputFlag::Rotate180);
        devmode->model.source.sheets = SheetFlag::FrontCover;
        CopyText(devmode->model.securedJob.password, L"1234");
        devmode->layout.bindingLocation = BindingLocation::ShortBottomLeft;
        devmode->colour.slots[kImageSlot].icc.brightness = 4;
        ResetPresetDevmode(sheet.Context(), *devmode, preset);
        return devmode;
    };

    const auto standard = reset(PresetId::Default);
    EXPECT_EQ(standard->model.form.id, 0U);
    EXPECT_FALSE(standard->model.output.flags.Has(OutputFlag::Rotate180));
    // The reset value of this field is InsertionPaper, not an empty set of flags.
    EXPECT_EQ(standard->model.source.sheets, SheetFlag::InsertionPaper);
    EXPECT_EQ(FieldText(standard->model.securedJob.password), L"");
    EXPECT_EQ(standard->colour.slots[kImageSlot].icc.brightness, 0);
    EXPECT_EQ(standard->pub.dmDuplex, DMDUP_HORIZONTAL);
    EXPECT_EQ(standard->pub.dmColor, DMCOLOR_COLOR);
    EXPECT_EQ(standard->colour.monochrome, 0);

    const auto monochrome = reset(PresetId::Monochrome);
    // Monochrome is recorded in three places, the job, the public part and the colour settings,
    // and the preset must bring all three into line. The default preset above shows the opposite
    // state: DMCOLOR_COLOR with a monochrome field of 0.
    EXPECT_EQ(monochrome->job.colourMode, ColourMode::Mono);
    EXPECT_EQ(monochrome->pub.dmColor, DMCOLOR_MONOCHROME);
    EXPECT_EQ(monochrome->colour.monochrome, 1);

    const auto photo = reset(PresetId::Photo);
    // The photo preset brings its own halftone and is marked as custom; it does not select the
    // photo purpose.
    EXPECT_EQ(photo->quality.purpose, kCustomPurpose);
    EXPECT_EQ(photo->model.quality.colourHalftone, DeviceHalftone::Pattern3);
    EXPECT_EQ(reset(PresetId::HighQuality)->model.quality.customImageDetail, 200);
}

TEST(Purposes, OnlyTheOfferedOnesAreSelected) {
    const TestPrinter printer;
    ProfileBench sheet(printer);
    Objective& purposes = *sheet.User().GetObjective();
    // No row offers the value 5, so selecting it is refused.
    EXPECT_FALSE(purposes.SelectObjective(5));
    // The edited bit makes the value differ from the offered one, and selecting does not strip it.
    // ApplyPurpose is more lenient and accepts the same combination in a test below.
    EXPECT_FALSE(purposes.SelectObjective(kPhotoPurpose | kPurposeEdited));
    EXPECT_TRUE(purposes.SelectObjective(kPhotoPurpose));
    // The custom purpose is refused when no scope is given, but can be applied to the colours
    // alone.
    EXPECT_FALSE(purposes.ApplyPurpose(sheet.Settings(), kCustomPurpose));
    EXPECT_TRUE(purposes.ApplyPurpose(sheet.Settings(), kCustomPurpose, PurposeScope::ColourOnly));
}

// The model tables give no model the production purposes, so the printer-class choice is fed its features here.
std::vector<Feature> gModelFeatures;
// Ignores the model and answers from gModelFeatures, which must therefore be set before each call
// that is given this function.
bool HasListedFeature(ModelNumber, Feature feature) {
    return std::ranges::find(gModelFeatures, feature) != gModelFeatures.end();
}

TEST(Purposes, ThePrinterClassTableFollowsColourAndFeatures) {
    struct Case {
        bool colour;
        std::vector<Feature> features;
        std::vector<std::int16_t> values;
        UINT designName;
    };
    // The values are in the order in which the rows must come. The extended list is the basic one
    // with 12 added before the closing 0; the production list also has 12 but lacks 6.
    const std::vector<std::int16_t> basic{7, 2, 3, 4, 6, 0}, extended{7, 2, 3, 4, 6, 12, 0},
        production{7, 2, 3, 4, 12, 0};
    const Feature kExtended = Feature::ExtendedPurposes, kBasic = Feature::BasicPurposes;
    // In these rows the production list needs colour together with the extended and design
    // features; the design feature without the extended one leaves the basic list, as the last row
    // shows. The CAD name for the design purpose appears only on a colour printer without
    // BasicPurposes, whichever list is chosen: {true, {kExtended}} gets it, {false, {kExtended}}
    // does not.
    const Case cases[] = {
        {true, {kBasic}, basic, IDS_PURPOSE_DESIGNS},
        {true, {}, basic, IDS_SUMMARY_PURPOSE_CAD_COLOR},
        {true, {kExtended, Feature::DesignPurposes, kBasic}, production, IDS_PURPOSE_DESIGNS},
        {true, {kExtended, kBasic}, extended, IDS_PURPOSE_DESIGNS},
        {true, {kExtended}, extended, IDS_SUMMARY_PURPOSE_CAD_COLOR},
        {false, {kExtended}, extended, IDS_PURPOSE_DESIGNS},
        {false, {kBasic, Feature::DesignPurposes}, basic, IDS_PURPOSE_DESIGNS},
    };
    for (const Case& test : cases) {
        gModelFeatures = test.features;
        std::vector<std::int16_t> values;
        // Stays 0 if no row has the design purpose, and 0 matches none of the expected names.
        UINT designName = 0;
        for (const ObjectiveRow& row : GetPrinterClassPurposes(1017, test.colour, HasListedFeature)) {
            values.push_back(row.value);
            if (row.value == kDesignPurpose) designName = row.nameId;
            EXPECT_NE(row.textId, 0u);
        }
        EXPECT_EQ(values, test.values) << "colour " << test.colour << ", features " << test.features.size();
        EXPECT_EQ(designName, test.designName);
    }
    // The PostScript pages offer their own five whatever the printer-class layer chose.
    EXPECT_EQ(Objective::GetRows().size(), 5u);
    // Without a feature function the model's own tables decide. Seven rows is the length of the
    // extended list; the other two have six.
    EXPECT_EQ(GetPrinterClassPurposes(1017, true).size(), 7u);
}

TEST(Purposes, LeaveAloneWhatTheUserSetByHand) {
    // Sets up what the user has touched and says whether the purpose may still write the quality
    // settings. Quality is kept when it was edited or when the scope is colour only. Manual colour
    // protects the colour settings alone, so the third row still writes quality.
    struct Case {
        PurposeScope scope;
        bool editedQuality, manualColour, writesQuality;
    };
    const TestPrinter printer;
    ProfileBench sheet(printer);
    const ModelSettingRecord record = GetModelSettingRecord(1017, kPhotoPurpose, Language::EnglishUs);
    for (const Case test :
         {Case{PurposeScope::Everything, false, false, true}, Case{PurposeScope::Everything, true, false, false},
          Case{PurposeScope::Everything, false, true, true}, Case{PurposeScope::ColourOnly, false, false, false}}) {
        const auto devmode = std::make_unique<FullDevmode>(sheet.Settings());
        if (test.editedQuality) devmode->quality.purpose |= kPurposeEdited;
        devmode->job.renderFlags.Set(RenderFlag::ManualColour, test.manualColour);
        devmode->job.colourMode = ColourMode::Mono;
        // A planted value: it survives when quality is left alone and gives way to the record's
        // standard resolution when quality is written.
        devmode->job.resolutionX = 150;
        devmode->model.quality.flags = {QualityFlag::TonerDensity, QualityFlag::DeviceLinkMatching};
        IccRecord& images = devmode->colour.slots[kImageSlot].icc;
        images.balanceX = 6;
        images.mode = MatchingMode::Driver;

        // The edited bit in the argument does not hold the purpose back; only the one already in
        // the settings does. The first row passes it here and still gets its quality written.
        ASSERT_TRUE(sheet.User().GetObjective()->ApplyPurpose(*devmode, kPhotoPurpose | kPurposeEdited, test.scope));
        EXPECT_EQ(devmode->job.resolutionX, test.writesQuality ? record.resolution.standard : 150);
        // The two quality flags have different owners. TonerDensity goes when quality is written,
        // while DeviceLinkMatching counts as colour and stays only under manual colour. In the
        // second row, then, the first flag is kept and the second is cleared.
        EXPECT_NE(devmode->model.quality.flags.Has(QualityFlag::TonerDensity), test.writesQuality);
        EXPECT_EQ(devmode->model.quality.flags.Has(QualityFlag::DeviceLinkMatching), test.manualColour);
        EXPECT_EQ(images.balanceX, test.manualColour ? 6 : 0);
        EXPECT_EQ(images.mode, test.manualColour ? MatchingMode::Driver : MatchingMode::Off);
        // Follows the Mono colour mode set above in all four rows, manual colour or not.
        EXPECT_EQ(devmode->colour.monochrome, 1);
    }
}

TEST(Purposes, TakeTheColumnOfTheQualityModeAndHalveTheResolutionOnPosterPaper) {
    // The member pointers name the column of the record that the row expects, so one loop can
    // compare any record with any column.
    struct Case {
        PurposeColumn column;
        PaperId paper;
        std::int16_t ByColumn<std::int16_t>::* resolution;
        ScreenMode ByColumn<ScreenMode>::* screen;
    };
    // A column number outside the known ones, here 7, must fall back to the standard column. The
    // last row repeats Fine on A1 to bring in the poster rule.
    constexpr Case kCases[] = {
        {PurposeColumn::Draft, PaperId::A4, &ByColumn<std::int16_t>::draft, &ByColumn<ScreenMode>::draft},
        {PurposeColumn::Standard, PaperId::A4, &ByColumn<std::int16_t>::standard, &ByColumn<ScreenMode>::standard},
        {PurposeColumn::Fine, PaperId::A4, &ByColumn<std::int16_t>::fine, &ByColumn<ScreenMode>::fine},
        {PurposeColumn{7}, PaperId::A4, &ByColumn<std::int16_t>::standard, &ByColumn<ScreenMode>::standard},
        {PurposeColumn::Fine, PaperId::A1, &ByColumn<std::int16_t>::fine, &ByColumn<ScreenMode>::fine},
    };
    int differing = 0;
    for (const SamplePrinter sample : kSamplePrinters) {
        const TestPrinter printer(sample);
        ProfileBench sheet(printer);
        // The numeric value of a sample printer is its model number.
        const ModelNumber model = static_cast<ModelNumber>(sample);
        for (const ObjectiveRow& row : Objective::GetRows()) {
            const ModelSettingRecord record = GetModelSettingRecord(model, row.value, Language::EnglishUs);
            // Counts the records that could reveal a wrong column. If draft and fine were equal in
            // all of them, the comparisons below would pass whichever of the two was read.
            differing += record.resolution.draft != record.resolution.fine;
            for (const Case& test : kCases) {
                SCOPED_TRACE(testing::Message()
                             << model << " purpose " << row.value << " column " << static_cast<int>(test.column));
                auto devmode = std::make_unique<FullDevmode>(sheet.Settings());
                // With the edited bit set, the purpose would leave the quality settings alone and
                // the column would have no effect.
                devmode->quality.purpose &= ~kPurposeEdited;
                devmode->model.quality.purposeColumn = test.column;
                devmode->job.pageSize.code = test.paper;
                ASSERT_TRUE(sheet.User().GetObjective()->ApplyPurpose(*devmode, row.value));
                const std::int16_t resolution = record.resolution.*test.resolution;
                // Only 1200 is halved: on A1 a record with 1200 gives 600, while one with 600
                // stays at 600.
                const bool poster = test.paper == PaperId::A1 && resolution == 1200;
                EXPECT_EQ(devmode->job.resolutionX, poster ? 600 : resolution);
                EXPECT_EQ(devmode->pub.dmPrintQuality, poster ? 600 : resolution);
                // Modes that come after Auto in the enum are written as Auto, hence the smaller of
                // the two.
                EXPECT_EQ(devmode->quality.screenMode, std::min(record.screenMode.*test.screen, ScreenMode::Auto));
            }
        }
    }
    EXPECT_GT(differing, 0) << "no record tells the draft column from the fine one";
}

}  // namespace
}  // namespace vms::test
