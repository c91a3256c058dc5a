#include "psmodel/validation/validation.h"

#include <random>

#include "base/text.h"
#include "core/account/account_record.h"
#include "core/devmode/devmode_checks.h"
#include "psmodel/quality/setting_record.h"
#include "support/mutator.h"
#include "support/psmodel/merge_bench.h"

namespace vms::test {
namespace {

using B = MergeBench;
using D = const FullDevmode;

// The offset of the first byte that differs, or -1.
std::ptrdiff_t FirstDifference(D& a, D& b) {
    const ByteView left = BytesOf(a);
    const auto found = std::ranges::mismatch(left, BytesOf(b)).in1;
    return found == left.end() ? -1 : found - left.begin();
}

void ForEachModel(const std::function<void(B&)>& check) {
    for (ModelNumber model = 1001; model <= 5002; model = model == 1063 ? 5001 : model + 1) {
        SCOPED_TRACE(model);
        const bool mono =
            GetModelSettingRecord(model, kGeneralPurpose, Language::EnglishUs).imageIntent.color == kNoIntent;
        B bench(DescriptionForModel(model, mono ? SamplePrinter::Production : SamplePrinter::ColourProduction));
        check(bench);
    }
}

TEST(Validation, SettlesOnEveryModel) {
    ForEachModel([](B& b) {
        b.job = b.Merged();
        EXPECT_TRUE(CheckPrivateDevmode(*b.core, b.job));
        EXPECT_EQ(FirstDifference(b.job, b.Merged()), -1);
    });
}

// Arithmetic overflow and indexes out of range trap in this build.
TEST(Validation, SurvivesMutatedSettingsAndOptions) {
    std::mt19937 random(MutationSeed(8));
    const auto scramble = [&](ByteSpan bytes, unsigned oneIn) {
        for (auto& byte : bytes) {
            if (random() % oneIn == 0) byte = static_cast<ByteSpan::value_type>(random() % 3 ? random() % 8 : random());
        }
    };
    ForEachModel([&](B& b) {
        for (unsigned round = 0; round < static_cast<unsigned>(Mutations(12)); ++round) {
            FullDevmode source = b.job;
            FullDevmode target = b.job;
            scramble(WritableBytesOf(b.options), 6);
            scramble(WritableBytesOf(source).subspan(offsetof(FullDevmode, job)), 1 + round);
            source.model.colour = b.job.model.colour;
            b.data.header.spoolMode = static_cast<SpoolMode>(round % 3);
            ASSERT_TRUE(b.core->MergeDevmode(source, target));
            EXPECT_TRUE(IsBetween<int>(target.model.source.insertionCount, 0, kMaxInsertions));
            EXPECT_TRUE(IsTerminated(target.model.form.name));
        }
    });
}

TEST(Validation, KeepsWhatThePrinterSupports) {
    for (const SamplePrinter sample : kSamplePrinters) {
        SCOPED_TRACE(static_cast<int>(sample));
        B b(sample);
        b.job = b.Merged();
        b.job.pub.dmCopies = 7;
        b.job.pub.dmScale = 80;
        b.job.job.operation = JobOperation::Print;
        b.job.layout.bindingMarginMm = 12;
        b.job.watermark.flags.Set(WatermarkFlag::On);
        b.job.model.ps.flags.Set(PsFlag::Mirror);
        b.job.model.account.mode = JobAccountMode::None;
        CopyText(b.job.model.jobOptions.noteText, L"Rush");
        CopyText(b.job.model.securedJob.userName, L"Ada");
        CopyText(b.job.model.colour.outputProfile, L"Proof");
        EXPECT_EQ(FirstDifference(b.job, b.Merged()), -1);
    }
}

TEST(Validation, RefusesAnUnterminatedProfileNameAndChangesNothing) {
    B b;
    FullDevmode source = b.job;
    FullDevmode target = b.job;
    source.model.ps.flags.Set(PsFlag::Mirror);
    std::ranges::fill(source.model.colour.cmykInputProfile, L'x');
    EXPECT_FALSE(ValidatePrivateDevmode(*b.core, source, target, MergeMode::Caller));
    EXPECT_EQ(FirstDifference(target, b.job), -1);
}

TEST(Validation, TheModeDecidesWhichJobDataIsTakenOver) {
    B b(SamplePrinter::Mono);
    CopyText(b.job.model.securedJob.userName, L"Ada");
    CopyText(b.job.model.destination.holdName, L"Queue");
    b.job.job.operation = JobOperation::Foliamixer;
    b.job.paperSource.selection = PaperSelection::Transparency;

    D profile = b.Merged(MergeMode::FixedProfile);
    EXPECT_EQ(FieldText(profile.model.securedJob.userName), L"");
    EXPECT_EQ(FieldText(profile.model.destination.holdName), L"");
    EXPECT_EQ(profile.job.operation, JobOperation::Foliamixer);

    D defaults = b.Merged(MergeMode::Defaults);
    EXPECT_EQ(FieldText(defaults.model.securedJob.userName), L"Ada");
    EXPECT_EQ(FieldText(defaults.model.destination.holdName), L"Queue");
    EXPECT_EQ(defaults.job.operation, JobOperation::Print);
    EXPECT_EQ(defaults.paperSource.selection, PaperSelection::AllPages);
}

TEST(Validation, JobOperationsFollowTheInstalledOptions) {
    using enum JobOperation;
    for (const JobOperation operation : {Store, Secured, Promote, Interrupt}) {
        DeviceDescription description = DescriptionForModel(1003);
        description.features.jobModes = {FeatureSwitch::Off, FeatureSwitch::Off, FeatureSwitch::Off,
                                         FeatureSwitch::Off};
        B b(description);
        b.job.job.operation = operation;
        b.options.options = {DeviceOption::HardDisk, DeviceOption::SecuredPrint};
        EXPECT_EQ(b.Merged().job.operation, operation);
        b.options.options = {};
        EXPECT_EQ(b.Merged().job.operation, Print);
    }

    B press(SamplePrinter::Production);
    press.job.job.operation = Hold;
    press.options.functions.Set(DeviceFunction::HoldQueue);
    EXPECT_EQ(press.Merged().job.operation, Hold);
    press.options.functions.Clear(DeviceFunction::HoldQueue);
    EXPECT_EQ(press.Merged().job.operation, Print);
}

TEST(Validation, LoadsTheUsersDepartmentAccount) {
    B b;
    const std::wstring key = BuildAccountKey(b.printer.Name());
    const auto loaded = [&](std::uint8_t digits, std::uint32_t pin) {
        WriteAccountRecord(key, {.departmentId = L"1234", .pin = {digits, pin}});
        b.Merged();
        return std::wstring(b.options.departmentId) + L"/" + b.options.departmentPin;
    };
    EXPECT_EQ(loaded(4, 42), L"1234/0042");
    EXPECT_EQ(loaded(8, 12345678), L"1234/");
    EXPECT_EQ(loaded(0, 42), L"1234/");

    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    b.Merged();
    EXPECT_STREQ(b.options.departmentId, L"");
}

void FitToPaper(B& b, PaperId page, PaperId output) {
    b.UsePaper(page);
    b.core->SetPaper(b.job.job.outputSize, output);
    b.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    b.job.job.deviceLayout = DeviceLayout::Fit;
}

TEST(Validation, PaperAndLayout) {
    const MergeCase cases[] = {
        {"fit A3 to A4", 1017, [](B& b) { FitToPaper(b, PaperId::A3, PaperId::A4); },
         [](D& d) { return IsBetween<int>(d.layout.scalePercent, 68, 70) && d.model.paper.output.id == PaperId::A4; }},
        {"fit beyond 200 percent", 1017, [](B& b) { FitToPaper(b, PaperId::A5, PaperId::Sra3); },
         [](D& d) { return d.layout.scalePercent > 200; }},
        {"fit an empty area", 1017,
         [](B& b) {
             FitToPaper(b, PaperId::A3, PaperId::A4);
             b.job.job.pageSize.area = {};
         },
         [](D& d) { return d.layout.scalePercent == 100; }},
        {"a drawing is reduced at 600 dpi", 1017,
         [](B& b) {
             b.UsePaper(PaperId::A1);
             b.UseResolution(1200);
         },
         [](D& d) {
             return d.job.outputSize.id == PaperId::A3 && d.job.resolutionX == 600 && d.pub.dmPrintQuality == 600;
         }},
        {"posters and watermarks need the computer", 1017,
         [](B& b) {
             b.data.header.spoolMode = SpoolMode::Disabled;
             b.job.pub.dmDuplex = DMDUP_SIMPLEX;
             b.job.job.pageLayout = PageLayout::Poster;
             b.job.watermark.flags.Set(WatermarkFlag::On);
         },
         [](D& d) { return d.job.pageLayout == PageLayout::Normal && !d.watermark.flags.Has(WatermarkFlag::On); }},
        {"the computer imposes pages when it spools", 1017,
         [](B& b) {
             b.data.header.spoolMode = SpoolMode::Host;
             b.job.job.pageLayout = PageLayout::Nup;
         },
         [](D& d) { return d.job.printFlags.Has(PrintFlag::PcNup); }},
        {"the driver's booklet needs the composer", 1001,
         [](B& b) {
             b.job.job.pageLayout = PageLayout::Booklet;
             b.job.model.output.flags.Clear(OutputFlag::BookletInDevice);
         },
         [](D& d) { return d.job.printFlags.Has(PrintFlag::PcBooklet) && d.job.generalFlags.Has(kFoliamixerFlags); }},
        {"a small universal device takes Legal at most", 5001,
         [](B& b) {
             b.UsePaper(PaperId::A3);
             b.options.universalDevice = UniversalDevice::SmallColor;
         },
         [](D& d) {
             return d.job.pageSize.code == PaperId::Legal && d.job.pageSize.extent == PaperExtent{2159, 3556};
         }},
        {"the page composer creates no form", 1017,
         [](B& b) {
             b.job.overlay.mode = OverlayMode::CreateForm;
             b.job.job.operation = JobOperation::Foliamixer;
         },
         [](D& d) { return d.overlay.mode == OverlayMode::Off; }},
        {"one mailbox on a printer that takes one", 1057,
         [](B& b) {
             b.job.model.destination.mailboxCount = 3;
             b.job.model.destination.mailboxes.SetMediaBit(5);
         },
         [](D& d) { return d.model.destination.mailboxCount == 1 && !d.model.destination.mailboxes.TestMediaBit(5); }},
    };
    ExpectMerges(cases);
}

// Before their second function version these models took no sheet beyond their longest listed paper.
TEST(Validation, AnOlderDeviceGetsItsLongestSheetInPlaceOfALongOne) {
    const struct {
        ModelNumber model;
        FunctionVersion version;
        PaperExtent extent;
    } cases[] = {
        {1011, FunctionVersion::V1, {2970, 4320}},
        {1017, FunctionVersion::V1, {3200, 4572}},
        {1011, FunctionVersion::V2, {2970, 6000}},
    };
    for (const auto& [model, version, extent] : cases) {
        SCOPED_TRACE(model);
        DeviceDescription description = DescriptionForModel(model);
        description.features.customSizes.front().maxSize = {3300, 12000};
        B b(description);
        b.options.version = version;
        PaperRecord& output = b.job.job.outputSize;
        output.code = output.id = PaperId::Custom;
        output.extent = {2970, 6000};
        output.area = {40, 50, 2930, 5940};
        b.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
        b.job.model.form.time = {.year = 2026, .month = 12};

        D d = b.Merged();
        EXPECT_EQ(d.job.outputSize.extent, extent);
        // The margins stay.
        EXPECT_EQ(d.job.outputSize.area.right, extent.width - 40);
        EXPECT_EQ(d.job.outputSize.area.bottom, extent.length - 60);
        // The stored form's time is no place to keep the sizes in.
        EXPECT_EQ(d.model.form.time.year, 2026);
        EXPECT_EQ(d.model.form.time.month, 12);
    }
}

TEST(Validation, ThePageLanguageDecidesLayoutScaleAndOutputMethod) {
    const struct {
        PdlFamily language;
        PageLayout nineUp;
        int scale;
        Flags<FinisherFlag> method;
    } cases[] = {
        {PdlFamily::PostScript3, PageLayout::Nup, 300, FinisherFlag::Group},
        {PdlFamily::Pcl6, PageLayout::Normal, 300, FinisherFlag::Sort},
        {PdlFamily::TorvLx, PageLayout::Normal, 100, {}},
    };
    for (const auto& [language, nineUp, scale, method] : cases) {
        SCOPED_TRACE(ToRaw(language));
        DeviceDescription description = SampleDescription(SamplePrinter::Colour);
        description.identity.pageLanguage.family = language;
        B b(description);
        b.data.header.spoolMode = SpoolMode::Disabled;
        b.job.job.pageLayout = PageLayout::Nup;
        b.job.layout.nupPages = NupPages::Nine;
        b.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
        b.job.layout.scalePercent = 300;
        b.job.finisher.flags = {};

        FullDevmode d = b.job;
        ASSERT_TRUE(ValidatePrivateDevmode(*b.core, b.job, d, MergeMode::Caller));
        EXPECT_EQ(d.job.pageLayout, nineUp);
        EXPECT_EQ(d.layout.scalePercent, scale);
        EXPECT_EQ(d.finisher.flags, method);
    }
}

TEST(Validation, WithoutTheComputerOnlyTheDeviceImposesABooklet) {
    const struct {
        FeatureSwitch deviceBooklet;
        PrintFlag hostLayout;
        PageLayout layout;
    } cases[] = {
        {FeatureSwitch::On, PrintFlag::PcBooklet, PageLayout::Booklet},
        {FeatureSwitch::Disabled, PrintFlag::PcBooklet, PageLayout::Normal},
        {FeatureSwitch::On, PrintFlag::PcCatalog, PageLayout::Normal},
    };
    for (const auto& [deviceBooklet, hostLayout, layout] : cases) {
        SCOPED_TRACE(ToRaw(hostLayout));
        DeviceDescription description = SampleDescription(SamplePrinter::Colour);
        description.features.finishing.booklet = deviceBooklet;
        B b(description);
        FullDevmode asked = b.job;
        asked.job.pageLayout = PageLayout::Booklet;
        asked.job.printFlags.Set(hostLayout);
        asked.job.generalFlags.Set(kFoliamixerFlags);
        asked.job.operation = JobOperation::Foliamixer;

        // While the computer spools, it may do all of that.
        b.data.header.spoolMode = SpoolMode::Host;
        FullDevmode d = asked;
        ASSERT_TRUE(ApplyPrinterClassFixups(*b.core, d));
        EXPECT_EQ(FirstDifference(d, asked), -1);

        b.data.header.spoolMode = SpoolMode::Disabled;
        ASSERT_TRUE(ApplyPrinterClassFixups(*b.core, d));
        EXPECT_EQ(d.job.pageLayout, layout);
        EXPECT_FALSE(d.job.printFlags.HasAny({PrintFlag::PcBooklet, PrintFlag::PcCatalog}));
        EXPECT_FALSE(d.job.generalFlags.HasAny(kFoliamixerFlags));
        EXPECT_EQ(d.job.operation, JobOperation::Print);
    }
}

TEST(Validation, AStoredJobNeedsAMailboxOrAHardDisk) {
    DeviceDescription description = DescriptionForModel(1003);
    description.features.jobModes.store = FeatureSwitch::On;
    description.features.finishing.mailbox = FeatureSwitch::Off;
    B b(description);
    b.job.job.operation = JobOperation::Store;
    b.options.options.Clear(DeviceOption::HardDisk);
    EXPECT_EQ(b.Merged().job.operation, JobOperation::Print);
    b.options.options.Set(DeviceOption::HardDisk);
    EXPECT_EQ(b.Merged().job.operation, JobOperation::Store);
}

}  // namespace
}  // namespace vms::test
