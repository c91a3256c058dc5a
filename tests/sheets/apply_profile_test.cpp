/*
 * Checks how a saved profile is merged into the settings of a job, and how settings that the
 * printer cannot do are reported and corrected. Most tests of the merge change a copy of the
 * driver's defaults, pack it into a record and apply that record to the working settings, then
 * compare what came over with what had to stay. The tests of the checks skip the packing and hand
 * plain settings to EvaluateSheetState, CheckCoverSources or IsOutputTrayPossible. Equipment and
 * spool mode are altered in the bench's own core data, so a test that loops over cases has to put
 * them back or set them anew in each round.
 */
#include "sheets/profiles/apply_profile.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "presets/profiles/profile.h"
#include "psmodel/sizes/size_ranges.h"
#include "sheets/profiles/profile_check.h"
#include "support/sheets/page_bench.h"
#include "vocabulary/output_tray.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;
using Change = std::function<void(FullDevmode&)>;

// The members depend on each other in the order of their declaration: the bench is built on the
// printer, and the working settings are a reference into the bench. The test framework makes a new
// fixture for each test, so whatever a test does to the settings or the device ends with it.
class ProfileApplying : public Test {
protected:
    // The change is made to a copy of the driver's defaults and not to the working settings. A
    // field that the change leaves alone is therefore saved with its default, and applying the
    // record may put that default over a value that the test has set in the job.
    ProfileRecord Record(const Change& change) {
        const auto settings = std::make_unique<FullDevmode>(*bench.Context().GetDevmode(DevmodeKind::DriverDefault));
        change(*settings);
        ProfileRecord record;
        record.name = L"Saved";
        bench.User().GetProfile()->PackSettings(*settings, record);
        return record;
    }
    // The working settings are altered in place, so a test prepares them first, calls this, and
    // reads the result from them. The returned outcome tells whether the profile was applied and
    // which messages it raised.
    ProfileOutcome Apply(const Change& change) { return ApplyProfile(bench.Context(), Record(change), working); }

    const TestPrinter printer{SamplePrinter::Production};
    PageBench bench{printer};
    FullDevmode& working = bench.Settings();
};

TEST(BuiltInProfiles, SuitEverySamplePrinterAsItIsInstalled) {
    for (const SamplePrinter sample : kSamplePrinters) {
        const TestPrinter printer(sample);
        PageBench bench(printer);
        for (const ProfileRecord& profile : bench.User().GetProfile()->GetNodeList()) {
            // The profiles of one printer are applied one after another to the same settings, so
            // each is also tried on top of what the one before it left behind.
            const ProfileOutcome outcome = ApplyProfile(bench.Context(), profile, bench.Settings());
            // A profile that needs corrections can still be applied, so the outcome alone does not
            // prove that it suits the printer; the list of messages has to be empty as well.
            EXPECT_TRUE(outcome.applied && outcome.messages.empty())
                << bench.Context().GetModelNumber() << ' ' << profile.name;
        }
    }
}

TEST_F(ProfileApplying, ADamagedProfileChangesNothing) {
    working.pub.dmCopies = 4;
    const auto before = std::make_unique<FullDevmode>(working);
    ProfileRecord record = Record([](FullDevmode&) {});
    // The record is packed properly first and damaged afterwards, by giving its packed settings a
    // length that they were not packed with.
    record.devmode.resize(300);
    EXPECT_FALSE(ApplyProfile(bench.Context(), record, working).applied);
    // The whole structure is compared, so a merge that copied some fields before it noticed the
    // damage would fail here, whichever fields they were.
    EXPECT_TRUE(HaveSameBytes(*before, working));
}

TEST_F(ProfileApplying, WhereTheJobGoesAndWhoseItIsStayTheUsers) {
    working.job.operation = JobOperation::Hold;
    working.job.generalFlags.Set(GeneralFlag::ProfileModified);
    // With this flag set the job would keep its own copies, and the nine copies of the profile
    // below would not arrive.
    working.job.generalFlags.Clear(kProfileKeepsPaper);
    CopyText(working.model.destination.holdName, L"Mine");
    CopyText(working.mailbox.documentName, "Report");
    // Fills the field to its last character and leaves no terminating null, so whoever reads the
    // name has to stop at the end of the field.
    std::ranges::fill(working.model.securedJob.userName, L'u');
    CopyText(working.model.securedJob.password, L"1234");

    ASSERT_TRUE(Apply([](FullDevmode& saved) {
                    saved.pub.dmCopies = 9;
                    CopyText(saved.model.destination.holdName, L"Theirs");
                    CopyText(saved.model.securedJob.password, L"9999");
                }).applied);
    // The copies show that the merge took place at all; without them the next expectations would
    // also hold for a profile that was ignored.
    EXPECT_EQ(working.pub.dmCopies, 9);
    EXPECT_EQ(working.job.operation, JobOperation::Hold);
    EXPECT_EQ(FieldText(working.model.destination.holdName), L"Mine");
    EXPECT_EQ(FieldText(working.mailbox.documentName), "Report");
    EXPECT_EQ(FieldText(working.model.securedJob.password), L"1234");
    EXPECT_EQ(FieldText(working.profile.name), L"Saved");
    // The modified mark was set before the merge, so it must have been taken away by it: settings
    // that have just come from a profile count as unmodified.
    EXPECT_FALSE(working.job.generalFlags.HasAny(kProfileKindFlags | GeneralFlag::ProfileModified));
}

// The general flags are the job's: a program's wishes, the composer's, the lock and the spool wish stay, whatever the
// profile was saved with. Only the kind of the profile and its modified mark change.
TEST_F(ProfileApplying, TheJobKeepsItsGeneralFlags) {
    // The composer hands the job over, so the merge leaves its bits alone.
    constexpr Flags<GeneralFlag> kJobs = {
        GeneralFlag::Foliamixer,  GeneralFlag::LayoutUnited, GeneralFlag::DontDisplayUi, GeneralFlag::NoPreview,
        GeneralFlag::SpoolOnHost, GeneralFlag::ComposerHint, GeneralFlag::UseDataName,   GeneralFlag::JobOptionB};
    // The bits that only the profile brings. Several are the counterparts of bits in the job's
    // set, so a merge that copied or mixed the flags would leave the job with two contradicting
    // wishes.
    constexpr Flags<GeneralFlag> kProfiles = {GeneralFlag::FoliamixerSwitch, GeneralFlag::LayoutNotUnited,
                                              GeneralFlag::SpoolInPrinter,   GeneralFlag::RepealLockButton,
                                              GeneralFlag::KwipPrint,        GeneralFlag::JobOptionA};
    Flags<GeneralFlag>& flags = working.job.generalFlags;
    // Gives the job a known start: none of the profile's bits, no kind of profile, all of its own
    // bits and the modified mark.
    flags = flags.Without(kProfiles | kProfileKeepsPaper | kProfileKindFlags) | kJobs | GeneralFlag::ProfileModified;
    const Flags<GeneralFlag> before = flags;

    ASSERT_TRUE(Apply([&](FullDevmode& saved) {
                    Flags<GeneralFlag>& own = saved.job.generalFlags;
                    // The saved settings are the reverse of the job: all of the job's bits are
                    // missing and all of the others are set, so a bit taken over in either
                    // direction shows in the comparison.
                    own = own.Without(kJobs) | kProfiles | kProfileKeepsPaper | GeneralFlag::BuiltInProfile;
                }).applied);
    EXPECT_EQ(flags, before.Without(GeneralFlag::ProfileModified));
}

// The spool wish is the job's: it asks the printer for its mode again, and none leaves the printer's own.
TEST_F(ProfileApplying, TheJobsSpoolWishSetsThePrintersMode) {
    using enum SpoolMode;
    constexpr Flags<GeneralFlag> kWishes = {GeneralFlag::SpoolOnHost, GeneralFlag::SpoolInPrinter};
    // The printer's mode before the merge, the wish of the job, and then the expected mode and
    // whether the composer's flags are set. A printer at Disabled with the wish SpoolOnHost ends
    // at Host with the composer, while both wishes together give Auto without it.
    const struct {
        SpoolMode printer;
        Flags<GeneralFlag> wish;
        SpoolMode mode;
        bool composer;
    } cases[] = {
        {Host, {}, Host, true},
        {Disabled, {}, Disabled, false},
        {Host, GeneralFlag::SpoolInPrinter, Disabled, false},
        {Disabled, GeneralFlag::SpoolOnHost, Host, true},
        {Disabled, kWishes, Auto, false},
    };
    // A reference into the core data, as the merge writes the mode there. Each round sets it
    // again, because the round before may have changed it.
    SpoolMode& printerMode = bench.User().GetCoreData()->header.spoolMode;
    for (const auto& [printer, wish, mode, composer] : cases) {
        SCOPED_TRACE(Message() << ToRaw(printer) << ' ' << wish.Raw());
        printerMode = printer;
        // The working settings live through the whole loop, so the wishes and composer flags of
        // the previous row are cleared before those of this row are set.
        working.job.generalFlags = working.job.generalFlags.Without(kFoliamixerFlags | kWishes) | wish;
        ASSERT_TRUE(Apply([&](FullDevmode& saved) {
                        // The profile gets just the wishes that the job lacks. For a job with
                        // SpoolInPrinter it is saved with SpoolOnHost, and for a job with both it
                        // is saved with neither, so following the profile would lead to another
                        // mode.
                        saved.job.generalFlags.CopyFrom(kWishes.Without(wish), kWishes);
                    }).applied);
        EXPECT_EQ(printerMode, mode);
        EXPECT_EQ(working.job.generalFlags.Has(kFoliamixerFlags), composer);
    }
}

TEST_F(ProfileApplying, ACallerMayFixThePaperCopiesAndOrientation) {
    working.job.generalFlags.Set(kProfileKeepsPaper);
    working.pub.dmCopies = 3;
    working.pub.dmOrientation = DMORIENT_LANDSCAPE;
    // Only the page size is set here, yet the output size is expected to be A3 as well after the
    // merge.
    bench.Context().Core().SetPaper(working.job.pageSize, PaperId::A3);
    // Mirror printing is not among the settings that the caller keeps, so it shows that the rest
    // of the profile is still taken over.
    Apply([](FullDevmode& saved) { saved.model.ps.flags.Set(PsFlag::Mirror); });
    EXPECT_THAT((std::array{working.job.pageSize.id, working.job.outputSize.id}), Each(PaperId::A3));
    EXPECT_EQ(working.pub.dmCopies, 3);
    EXPECT_EQ(working.pub.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_TRUE(working.model.ps.flags.Has(PsFlag::Mirror));
}

// Each row starts from the defaults, and from the sample's full equipment.
TEST_F(ProfileApplying, EachThingThatThePrinterCannotDoIsReported) {
    // The rows take equipment away through this reference, and the checks read the same record.
    // The copy below is what each row starts from again.
    CoreDataRecord& device = *bench.User().GetCoreData();
    const CoreDataRecord equipped = device;
    const auto trims = [](FullDevmode& p) { p.model.output.flags.Set(OutputFlag::Trim); };
    const auto binds = [](FullDevmode& p) {
        p.model.output.flags.Set(OutputFlag::PerfectBinding);
        p.model.output.coverPaper = PaperId::A3;
        p.model.output.coverSource = BinId::InserterUpper;
    };
    const auto covers = [](FullDevmode& p) {
        p.model.source.sheets = SheetFlag::FrontCover;
        p.model.source.frontCoverSource = BinId::InserterUpper;
    };
    // A count of 30000 must pass by itself; the row that uses this fails only when the entry at
    // index 99 asks for page 10000.
    const auto inserts = [](FullDevmode& p) {
        p.paperSource.selection = PaperSelection::InsertSheet;
        p.model.source.insertionCount = 30000;
    };
    const auto byType = [](FullDevmode& p) { p.model.source.flags.Set(SourceFlag::SelectByType); };
    // The first change asks for something that the sample can do. The second makes just that
    // impossible, either by spoiling the profile or by taking a unit or the spool mode from the
    // device.
    const struct {
        const char* what;
        Change possible, impossible;
    } cases[] = {
        {"staple", [](auto& p) { p.finisher.flags = FinisherFlag::Staple; },
         [&](auto&) { device.options.finishers = {}; }},
        {"trimmer", trims, [&](auto&) { device.options.finishers.Clear(Finisher::AnyTrimmer); }},
        {"trim width", [](auto& p) { p.job.pageLayout = PageLayout::Booklet; },
         [](auto& p) { p.model.output.foreEdgeTrim = 2540; }},
        {"binder", binds, [&](auto&) { device.options.finishers.Clear(Finisher::PerfectBinder); }},
        {"binding cover", binds, [](auto& p) { p.model.output.coverPaper = kLastFormPaper; }},
        {"cover source", covers, [](auto& p) { p.model.source.frontCoverSource = BinId::Tractor; }},
        {"inserted page", inserts, [](auto& p) { p.model.source.insertions[99].page = 10000; }},
        {"source",
         [](auto& p) {
             p.paperSource = {
                 .selection = PaperSelection::FirstLast, .firstPageBin = BinId::Cassette1, .lastPageBin = BinId::Auto};
         },
         [](auto& p) { p.paperSource.firstPageBin = BinId::Tractor; }},
        {"media", byType, [&](auto&) { device.options.availableMedia = {}; }},
        {"poster",
         [](auto& p) {
             p.job.pageLayout = PageLayout::Poster;
             p.job.printFlags.Clear(PrintFlag::TwoSided);
         },
         [&](auto&) { device.header.spoolMode = SpoolMode::Disabled; }},
        {"fixing boost beside a banner that the printer can feed",
         [](auto& p) {
             // The banner is fed by type from plain paper and must raise nothing, neither alone
             // nor with the fixing boost. Only the switch of the spool mode to Disabled makes the
             // combination fail.
             p.model.output.flags.Set(OutputFlag::FixingBoost);
             p.model.output.bannerFlags.Set(BannerFlag::On);
             p.model.output.bannerPaperFlags.Set(BannerPaperFlag::SelectByType);
             p.model.output.bannerMedia = MediaType::Plain;
         },
         [&](auto&) { device.header.spoolMode = SpoolMode::Disabled; }},
        {"secure watermark", [](auto& p) { p.model.output.flags.Set(OutputFlag::SecureWatermark); },
         [&](auto&) { device.options.options.Clear(DeviceOption::SecureWatermark); }},
        {"count", [](auto& p) { p.model.output.copiesPerShift = 9999; },
         [](auto& p) { p.model.output.copiesPerShift = 0; }},
    };
    for (const auto& [what, possible, impossible] : cases) {
        device = equipped;
        const auto profile = std::make_unique<FullDevmode>(working);
        possible(*profile);
        // The profile is judged before it is spoilt, so the message that follows can only come
        // from the second change and not from something that the sample lacked all along.
        EXPECT_THAT(EvaluateSheetState(bench.Context(), *profile, working), IsEmpty()) << what;
        impossible(*profile);
        // Exactly one message is expected, as the matcher refuses both an empty list and a second
        // entry.
        EXPECT_THAT(EvaluateSheetState(bench.Context(), *profile, working),
                    ElementsAre(MessageId::ProfileSettingsCorrected))
            << what;
    }
}

// Long paper goes in by hand, for the front cover as much as for the back one.
TEST(ProfileCheck, EveryCoverOfALongPaperIsFedByHand) {
    const TestPrinter printer(SamplePrinter::ColourProduction);
    PageBench bench(printer);
    // A reference to the row in the live list, so a length written to it is what the check sees.
    // The search is expected to succeed, since the result is used at once.
    PaperListRow& custom =
        *std::ranges::find(bench.Context().Core().GetPaperList(), PaperId::Custom, &PaperListRow::paperId);
    FullDevmode& working = bench.Settings();
    working.pub.dmPaperSize = DMPAPER_USER;
    working.job.printFlags.Clear(PrintFlag::OutputSizeDiffers);
    const auto profile = std::make_unique<FullDevmode>(working);
    SourcePart& covers = profile->model.source;
    covers.sheets = {SheetFlag::FrontCover, SheetFlag::BackCover};
    covers.backCoverSource = BinId::Manual;
    // Each call sets both the source of the front cover and the length of the paper, so the calls
    // do not depend on each other. The back cover is fed by hand throughout and leaves the front
    // cover to decide.
    const auto accepts = [&](BinId front, std::uint32_t length) {
        covers.frontCoverSource = front;
        custom.length = static_cast<int>(length);
        return CheckCoverSources(bench.Context(), *profile, working);
    };
    const std::uint32_t longPaper = GetCustomPaperLimits(bench.Context().GetModelNumber()).longPaperLength;
    // The limit itself already counts as long: one unit below it the inserter is accepted, at the
    // limit it is refused, and by hand the same length passes.
    EXPECT_TRUE(accepts(BinId::InserterUpper, longPaper - 1));
    EXPECT_FALSE(accepts(BinId::InserterUpper, longPaper));
    EXPECT_TRUE(accepts(BinId::Manual, longPaper));
}

TEST_F(ProfileApplying, CorrectionsAreMadeInTheProfile) {
    bench.User().GetCoreData()->header.spoolMode = SpoolMode::Disabled;
    working.job.operation = JobOperation::Hold;
    const auto profile = std::make_unique<FullDevmode>(working);
    profile->watermark.flags.Set(WatermarkFlag::On);
    profile->paperSource.selection = PaperSelection::FirstLast;
    profile->overlay.mode = OverlayMode::UseForm;
    profile->model.form.useLocation = FormLocation::Device;
    profile->model.output.mixedPaper = MixedPaperFlag::On;
    profile->model.output.mixedPaperSize = MixedPaperSize::A3A4;
    // Several settings are corrected under one common message, while the overlay has a message of
    // its own. The matcher also fixes their order.
    EXPECT_THAT(EvaluateSheetState(bench.Context(), *profile, working),
                ElementsAre(MessageId::ProfileSettingsCorrected, MessageId::ProfileOverlayUnavailable));
    // The evaluation writes its corrections into the profile that it is given, which is why the
    // tests hand it a copy.
    EXPECT_FALSE(profile->watermark.flags.Has(WatermarkFlag::On));
    EXPECT_EQ(profile->paperSource.selection, PaperSelection::AllPages);
    EXPECT_TRUE(profile->model.output.flags.Has(OutputFlag::MixedLongEdgeOutput));
}

TEST(ProfileCheck, APaperTypeThatIsToldBesideTheSourceIsMatchedToThePaper) {
    const TestPrinter printer(SamplePrinter::Mono);
    PageBench bench(printer);
    // The messages are ignored here; what counts is the paper type that the evaluation leaves in
    // the profile.
    const auto mediaAfter = [&](PaperId paper, MediaType media) -> MediaType {
        const auto profile = std::make_unique<FullDevmode>(bench.Settings());
        profile->job.outputSize.code = paper;
        profile->paperSource.mediaType = media;
        EvaluateSheetState(bench.Context(), *profile, bench.Settings());
        return profile->paperSource.mediaType;
    };
    EXPECT_EQ(mediaAfter(PaperId::A4, MediaType::Transparency), MediaType::Transparency);
    // Where a type is refused for a paper, the test asks only that it is replaced and leaves open
    // by what. For the envelope below it does name the result, as Plain has to become Envelope.
    EXPECT_NE(mediaAfter(PaperId::A3, MediaType::Transparency), MediaType::Transparency);
    EXPECT_EQ(mediaAfter(PaperId::EnvelopeDl, MediaType::Plain), MediaType::Envelope);
    EXPECT_NE(mediaAfter(PaperId::A4, MediaType::Envelope), MediaType::Envelope);
}

TEST(ProfileCheck, TheOutputTrayMustBeFittedAndTakeTheFinishing) {
    using F = Finisher;
    using enum OutputTray;
    // The last two fields are the expected answers without and with stapling. On 1001 with the
    // saddle unit and one stacker, the stacker tray can be used for plain output but not for
    // stapled sheets; with two stackers that tray cannot be used at all.
    const struct {
        ModelNumber model;
        Flags<Finisher> units;
        OutputTray tray;
        bool plain, stapled;
    } cases[] = {
        {1001, {}, UpperLeft, false, false},
        {1001, F::Saddle, UpperLeft, true, true},
        {1001, F::SaddleSecond, UpperLeft, false, false},
        {1001, {F::Saddle, F::Stacker}, Stacker, true, false},
        {1001, {F::Saddle, F::TwoStackers}, Stacker, false, false},
        {1036, F::TwoStackers, StackerBThenA, true, false},
        {1003, F::Staple, CInner, true, false},
        {1017, F::Staple, D, true, true},
        {1017, {F::InnerFinisher, F::CopyTray}, BRight, true, false},
        {1017, {F::InnerFinisher, F::CopyTray, F::OptionTray}, BRight, false, false},
        {1017, F::CopyTray, AInner, true, true},
        {1006, F::Saddle, BMiddle, true, true},
        {1048, F::Staple, D, true, true},
    };
    FullDevmode settings{};
    for (const auto& [model, units, tray, plain, stapled] : cases) {
        SCOPED_TRACE(Message() << model << ' ' << units.Raw() << ' ' << int{ToRaw(tray)});
        settings.model.output.outputTray = ToRaw(tray);
        // The settings are reused for all rows, so the staple flag is set or cleared explicitly in
        // each round.
        for (const bool staple : {false, true}) {
            settings.finisher.flags.Set(FinisherFlag::Staple, staple);
            EXPECT_EQ(IsOutputTrayPossible(model, {.finishers = units}, settings), staple ? stapled : plain);
        }
    }
}

}  // namespace
}  // namespace vms
