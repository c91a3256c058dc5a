/*
 * Pins the default settings a model gets from the device's description, and a few decisions of the
 * PsModel hook. DefaultsOf opens an instance on a test printer and copies its driver default, so a
 * test changes one trait of the description, asks again and compares. The first test instead walks
 * through the model numbers with the regular model and runs the DEVMODE checks on each result. The
 * last ones cover the companion's command line, form margins and the saving of device options.
 */
#include "psmodel/devmode/model_defaults.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/devmode/devmode_checks.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/hooks/ps_model.h"
#include "psmodel/quality/setting_record.h"
#include "support/psmodel/ps_core.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

// As the model's hook leaves them, before the merge that validates them.
class UnmergedModel : public PsModel {
    bool HasOwnPublicDefaults() const override { return false; }
};

// The instance is a temporary, so its default is copied out before the statement ends and the
// instance goes away.
FullDevmode DefaultsOf(const DeviceDescription& description) {
    TestPrinter printer(description);
    return *CreateCoreInstance(printer.CoreRecord(), std::make_unique<UnmergedModel>())
                ->GetDevmode(DevmodeKind::DriverDefault);
}

TEST(ModelDefaults, OfEveryModelPassTheChecks) {
    // The model numbers have a gap: after 1063 the loop goes on with 5001 and ends with 5002.
    for (ModelNumber model = 1001; model <= 5002; model = model == 1063 ? 5001 : model + 1) {
        // The setting records of monochrome models hold no colour values.
        const bool mono =
            GetModelSettingRecord(model, kGeneralPurpose, Language::EnglishUs).imageIntent.color == kNoIntent;
        TestPrinter printer(DescriptionForModel(model, mono ? SamplePrinter::Mono : SamplePrinter::Colour));
        const auto core = OpenPsCore(printer);
        const FullDevmode* defaults = core->GetDevmode(DevmodeKind::DriverDefault);
        // Without defaults there is nothing to check, and the assertion stops before the pointer
        // is used.
        ASSERT_TRUE(defaults) << model;
        EXPECT_TRUE(CheckPublicPart(defaults->pub)) << model;
        EXPECT_TRUE(CheckPrivateBlocks(*defaults)) << model;
        EXPECT_TRUE(CheckPrivateDevmode(*core, *defaults)) << model;
    }
}

TEST(ModelDefaults, FillTheModelPartAndTheTextsOfTheLanguageDll) {
    const FullDevmode devmode = DefaultsOf(DescriptionForModel(1001, SamplePrinter::Production));
    EXPECT_EQ(devmode.pub.dmDriverVersion, 5190);
    EXPECT_EQ(devmode.pub.dmTTOption, 1);
    EXPECT_EQ(devmode.header.modelPartSize, 9836);
    EXPECT_EQ(devmode.job.generalFlags.Raw(), 0x20003840U);
    // Bit 0x40 is masked out here and in the next line, so its state is not pinned. Apart from it
    // the job's flags differ from the model's custom ones by 0x800 alone.
    EXPECT_EQ(devmode.job.renderFlags.Raw() & ~0x40U, 0x820A01U);
    EXPECT_EQ(devmode.model.quality.customRenderFlags.Raw() & ~0x40U, 0x820201U);
    EXPECT_EQ(FieldText(devmode.profile.name), L"Default Settings");
    EXPECT_EQ(FieldText(devmode.watermark.text), L"CONFIDENTIAL");
    EXPECT_EQ(FieldText(devmode.model.colour.sourceProfile), L"Printer Default");
    EXPECT_EQ(FieldText(devmode.model.colour.cmykInputProfile), L"D50+JapanColor");
    EXPECT_EQ(devmode.model.ps.resolution, 1200);
    EXPECT_EQ(devmode.model.ps.outlineThreshold, 0);
    EXPECT_EQ(devmode.model.output.foreEdgeTrim, 20);
    // The last of the exception records is looked at, which shows that the defaults reach the end
    // of the array.
    EXPECT_EQ(devmode.model.exceptions[100].paperType, kMediaSameAsJob);

    // A second model shows that resolution and outline threshold depend on the model number and
    // are not constants: 1200 and 0 become 600 and 100.
    const FullDevmode other = DefaultsOf(DescriptionForModel(1003));
    EXPECT_EQ(other.model.ps.resolution, 600);
    EXPECT_EQ(other.model.ps.outlineThreshold, 100);
}

// German shares the watermark of US English but takes A3 and metric units, so the text settings
// and the measurements are chosen separately. Japanese changes the watermark as well.
TEST(ModelDefaults, FollowTheLanguage) {
    struct Case {
        Language language;
        uint32_t watermarkFlags;
        int angle;
        PaperId cover;
        // Decides three expectations at once: the flag for the binding margin, the unit preference
        // (1 or 2) and the paper flags (2 or 0).
        bool inches;
    };
    DeviceDescription description = DescriptionForModel(1017);
    for (const Case& c : {Case{Language::EnglishUs, 0x92, 450, PaperId::Size11x17, true},
                          Case{Language::German, 0x92, 450, PaperId::A3, false},
                          Case{Language::Japanese, 0x272, -3600, PaperId::A3, false}}) {
        description.identity.language = c.language;
        const FullDevmode devmode = DefaultsOf(description);
        EXPECT_EQ(devmode.watermark.flags.Raw(), c.watermarkFlags);
        EXPECT_EQ(devmode.watermark.angle, c.angle);
        EXPECT_EQ(devmode.model.output.coverPaper, c.cover);
        EXPECT_EQ(devmode.model.output.flags.Has(OutputFlag::BindMarginInch), c.inches);
        EXPECT_EQ(devmode.model.preferences.units.Raw(), c.inches ? 1U : 2U);
        EXPECT_EQ(devmode.model.paper.flags.Raw(), c.inches ? 2U : 0U);
    }
}

// Three steps on one description: a colour device set to automatic, the same device set to grey,
// and a device without colour.
TEST(ModelDefaults, FollowTheDevicesColour) {
    DeviceDescription description = DescriptionForModel(1017);
    description.features.color = FeatureSwitch::On;
    description.features.defaultColorMode = DeviceColorMode::Auto;
    ColourMatching colour = DefaultsOf(description).colour;
    EXPECT_EQ(colour.monochrome, 0);
    EXPECT_EQ(colour.slots[kTextSlot].icc.mode, MatchingMode::Driver);
    // Only the beginning of the file name is pinned here, unlike the full name expected without
    // colour.
    EXPECT_TRUE(FieldText(colour.slots[kImageSlot].icc.profileFile).starts_with("\\VMZSRGB"));

    // The device can still print colour. Its grey default alone makes the job monochrome and turns
    // the driver's matching off for text.
    description.features.defaultColorMode = DeviceColorMode::Gray;
    colour = DefaultsOf(description).colour;
    EXPECT_EQ(colour.monochrome, 1);
    EXPECT_EQ(colour.slots[kTextSlot].icc.mode, MatchingMode::Off);

    description.features.color = FeatureSwitch::Off;
    colour = DefaultsOf(description).colour;
    EXPECT_EQ(FieldText(colour.slots[kImageSlot].icc.profileFile), "\\VMZ005.ICC");
    EXPECT_EQ(colour.slots[kTextSlot].icc.intent, MatchingIntent::Saturation);
}

TEST(ModelDefaults, FollowTheDevicesFinishingAndMedia) {
    DeviceDescription description = DescriptionForModel(1017);
    // A reference into description, so the changes below are seen by the next DefaultsOf.
    DeviceFeatures& features = description.features;
    features.finishing.collate = FeatureSwitch::On;
    features.defaultFace = OutputFace::FaceUp;
    // The saddle fold's limit of 20 becomes the sheets per set, not the 3 of the Z fold. With no
    // folds the number is 15.
    features.finishing.folds = {{FoldKind::ZFold, 3}, {FoldKind::Saddle, 20}};
    FullDevmode devmode = DefaultsOf(description);
    // The flags are compared as a whole, so a further finishing flag set by default would fail.
    EXPECT_EQ(devmode.finisher.flags, (Flags{FinisherFlag::Sort, FinisherFlag::FaceUp}));
    EXPECT_EQ(devmode.pub.dmCollate, DMCOLLATE_TRUE);
    EXPECT_EQ(devmode.layout.sheetsPerSet, 20);
    EXPECT_EQ(devmode.model.source.transparency.media, MediaType::Transparency);

    features.finishing.collate = FeatureSwitch::Off;
    features.defaultFace = OutputFace::FaceDown;
    features.finishing.folds.clear();
    // Once the device no longer offers transparencies, the default for them has to fall back to a
    // medium it has, and that is Thick.
    std::erase_if(features.mediaTypes, [](const MediaEntry& media) { return media.id == MediaType::Transparency; });
    devmode = DefaultsOf(description);
    EXPECT_EQ(devmode.finisher.flags, FinisherFlag::Group);
    EXPECT_EQ(devmode.pub.dmCollate, DMCOLLATE_FALSE);
    EXPECT_EQ(devmode.layout.sheetsPerSet, 15);
    EXPECT_EQ(devmode.model.source.transparency.media, MediaType::Thick);
}

// Path, quotes, arguments and letter case do not matter, but the program's own name must match in
// full. A longer name such as XQSTM.EXE, a further extension, or the name appearing only as an
// argument does not count.
TEST(PsModel, KnowsItsCompanionByTheProgramsNameAlone) {
    for (const wchar_t* line : {L"C:\\Apps\\qstm.exe", L"QSTM.EXE /p a.doc", L"\"C:\\My Apps\\Qstm.exe\" x"}) {
        EXPECT_TRUE(IsCompanionCommandLine(line)) << line;
    }
    for (const wchar_t* line : {L"QSTM.EXE.bak", L"C:\\XQSTM.EXE", L"run.exe C:\\QSTM.EXE", L""}) {
        EXPECT_FALSE(IsCompanionCommandLine(line)) << line;
    }
}

TEST(PsModel, PrintsFormsToTheEdgeOnIrregularPaperOnly) {
    TestPrinter printer;
    // Only the value 1 switches the margins over, so the flag is not a plain test for nonzero. It
    // is set before the instance is opened, and each value gets a new instance.
    for (const DWORD value : {1, 2}) {
        SetIrregularPaperFlag(printer.Handle(), value);
        const DriverInfoBlock info = OpenPsCore(printer)->GetDriverInfo();
        EXPECT_EQ(info.coreFlags.Has(CoreFlag::ForceFormMargins), value == 1);
        EXPECT_EQ(info.marginSource == MarginSource::Model, value == 1);
    }
}

TEST(PsModel, ConvertsTheShippedOptionsAndKeepsSavedOnes) {
    TestPrinter printer(SamplePrinter::Production);
    const auto first = OpenPsCore(printer);
    CoreDataRecord& record = *first->GetCoreData();
    // The model number fills the upper half of the tag: 1001 is 0x3E9, which gives 0x03E92065.
    EXPECT_EQ(record.header.optionBlockTag, 1001U << 16 | 0x2065);
    // The shipped options must contain a finisher, or emptying them below would show nothing.
    EXPECT_TRUE(record.options.finishers.Any());

    record.options.finishers = {};
    ASSERT_TRUE(first->SaveCoreData(record));
    // Converting the shipped options again would bring the finishers back, so an empty set proves
    // that the saved record was used.
    EXPECT_TRUE(OpenPsCore(printer)->GetCoreData()->options.finishers.None());
}

}  // namespace
}  // namespace vms::test
