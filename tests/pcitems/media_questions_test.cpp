/*
 * Checks the items that answer questions about media, paper sources, job operations and the
 * calling program. Each test sets up a bench with a chosen printer, media and job settings, then
 * asks through an item's verbs (Act), through requests by SdkId, or through the PCSDKUTL functions
 * directly. Most answers are a plain yes or no, so the tests change one setting between two
 * questions to show which one tips the result. The fixture MediaChecks supplies a bench with a
 * configuration, and TableBench supplies one with the source table and the forms it refers to.
 */
#include "bench_tools.h"
#include "device/configuration/configuration.h"
#include "items/background/table_items.h"
#include "pcitems/background/application_item.h"
#include "pcitems/background/media_check_items.h"
#include "pcitems/background/source_table_item.h"
#include "pcitems/band/job_operation_items.h"
#include "pcitems/request_utility.h"
#include "psmodel/media/media_table.h"
#include "resources/common/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

TEST(JobOperations, DependOnWhatThePrinterCanKeep) {
    // A new bench is built for each call, so no list is influenced by the printer before it.
    const auto listOf = [](const BenchOptions& options) {
        ItemBench bench(options);
        return Keywords(bench.Add(PCSvCB_JobOperation));
    };
    EXPECT_THAT(listOf({.model = ModelWith({Feature::Mailbox, Feature::HoldQueue})}),
                ElementsAre("PRINT", "HOLD", "SECURED", "STORE", "PROMOTE", "FOLIAMIXER"));
    // Storage without a mailbox still allows secured and stored jobs, but HOLD and PROMOTE
    // disappear.
    EXPECT_THAT(listOf({.model = ModelWith({Feature::PrinterStorage}, {Feature::Mailbox})}),
                ElementsAre("PRINT", "SECURED", "STORE", "FOLIAMIXER"));
    EXPECT_THAT(
        listOf(
            {.model = ModelWith({Feature::Mailbox, Feature::HardDisk}, {Feature::HoldQueue}),
             .describe = [](DeviceDescription& printer) { printer.features.storageState = FeatureSwitch::Disabled; }}),
        ElementsAre("PRINT", "FOLIAMIXER"));
}

TEST(JobOperations, OtherProgramsSeeTheUsableOnes) {
    ItemBench bench({.sample = SamplePrinter::Production});
    ChoiceOf(bench.Add(PCSvCB_JobOperation), "STORE").selectable = false;
    // The numbers follow the order of the list, not their size: 7 stands second because it is
    // Hold. The missing 3 is STORE, which was made unselectable and is therefore refused below.
    EXPECT_THAT(bench.List(SdkId::JobOperation), testing::Optional(ElementsAre(0u, 7u, 5u, 6u, 1u)));
    EXPECT_EQ(bench.Set(SdkId::JobOperation, 3), SdkResult::Refused);
    EXPECT_EQ(bench.Set(SdkId::JobOperation, 7), SdkResult::Done);
    EXPECT_EQ(bench.Settings().job.operation, JobOperation::Hold);
    std::uint32_t list[8]{};
    EXPECT_EQ(bench.Request(SdkOpCode::List, SdkId::JobIsProof, list), SdkResult::NotSupported);

    const ItemDialog dialog(bench);
    // The last argument is a position in the list, not a request number. Position 1 finds a text
    // about releasing, and position 6 yields an empty one.
    EXPECT_THAT(JobOperationTooltipText(bench.Context(), dialog.Handle(), IDC_JOB_OPERATION, 1),
                testing::HasSubstr(L"release"));
    EXPECT_EQ(JobOperationTooltipText(bench.Context(), dialog.Handle(), IDC_JOB_OPERATION, 6), L"");
}

TEST(CallingProgram, LeavesItsFlagsOnlyWhenItIsKnown) {
    ItemBench bench;
    auto& item = bench.Add(PCSvMulti_SettingForApps);
    Flags<ApplicationFlag>& flags = bench.Settings().model.application.flags;
    EXPECT_EQ(bench.Set(SdkId::SettingForApps, 1), SdkResult::Done);
    // An unknown number is turned down and leaves the flag set by the request before it.
    EXPECT_EQ(bench.Set(SdkId::SettingForApps, 7), SdkResult::NotSupported);
    EXPECT_EQ(flags, ApplicationFlag::CustomBindingSizes);
    EXPECT_EQ(bench.Set(SdkId::SettingForApps, 5), SdkResult::Done);
    // The flags are compared as a whole, so this also shows that a new program's flag replaces the
    // previous one and is not added to it.
    EXPECT_EQ(flags, ApplicationFlag::DirectPrint);
    // The same question is asked twice, and only the flag set in between turns the answer to yes.
    EXPECT_FALSE(ItemBench::Act(item, {"EXEC_SDKOPENDOCPROP"}));
    flags.Set(ApplicationFlag::OpenedByApplication);
    EXPECT_TRUE(ItemBench::Act(item, {"EXEC_SDKOPENDOCPROP"}));
}

class MediaChecks : public testing::Test {
protected:
    // Replaces the set of media the printer has on hand. The set is emptied first, since AddMedia
    // only adds to it.
    void InstallOnly(MediaType media) {
        bench.Options().availableMedia = {};
        AddMedia(bench.Options().availableMedia, media);
    }
    SourcePart& Source() { return bench.Settings().model.source; }

    ItemBench bench{{.sample = SamplePrinter::Production, .prepare = AddConfiguration}};
};

TEST_F(MediaChecks, SomeAvailableMediumMustAllowTheFunction) {
    auto& available = bench.Add(PCSvOnOff_AvailableMedia);
    InstallOnly(MediaType::Transparency);
    // The job's medium has to be a transparency too. It counts as available, so plain paper there
    // would allow the functions by itself.
    Source().otherPages.media = MediaType::Transparency;
    for (const char* verb : {"DUPLEX", "STAPLE", "PUNCH", "INTERLEAF"})
        EXPECT_FALSE(ItemBench::Act(available, {verb})) << verb;

    // The job's own paper counts as being there.
    Source().otherPages.media = MediaType::Plain;
    for (const char* verb : {"DUPLEX", "STAPLE", "PUNCH", "INTERLEAF"})
        EXPECT_TRUE(ItemBench::Act(available, {verb})) << verb;
    // Plain paper is not enough for every function: laminating is still ruled out.
    EXPECT_FALSE(ItemBench::Act(available, {"LAMINATE"}));
}

TEST_F(MediaChecks, TabPaperAloneRulesOutGrouping) {
    auto& available = bench.Add(PCSvOnOff_AvailableMedia);
    auto& onlyTabs = bench.Add(PCSvOnOff_IndexTab);
    InstallOnly(MediaType::Tab1);
    // The installed and the chosen medium are two different tab papers, so the check must
    // recognise tab paper in general and not one particular type.
    Source().otherPages.media = MediaType::Tab2;
    EXPECT_TRUE(ItemBench::Act(available, {"STAPLE"}));
    EXPECT_FALSE(ItemBench::Act(available, {"STAPLEGROUP"}));
    EXPECT_TRUE(ItemBench::Act(onlyTabs, {}));

    bench.Settings().paperSource.selection = PaperSelection::AddCover;
    EXPECT_FALSE(ItemBench::Act(onlyTabs, {})) << "the cover is plain";
    // The cover is taken away again, so the next refusal can come only from the plain paper added
    // to the available media.
    bench.Settings().paperSource.selection = PaperSelection::AllPages;
    AddMedia(bench.Options().availableMedia, MediaType::Plain);
    EXPECT_FALSE(ItemBench::Act(onlyTabs, {}));
}

TEST_F(MediaChecks, EachKindOfPageIsJudgedByItsOwnMedium) {
    auto& check = bench.Add(PCSv_NonGUICheckMediaLibrary);
    // Each kind of page gets its own medium. The other pages keep what the bench set up, and COVER
    // is answered from the first page's medium.
    Source().firstPage = {kStandardMedia, MediaType::Transparency};
    Source().secondPage = {9, MediaType::Plain};
    Source().lastPage = {kStandardMedia, MediaType::Tab1};
    EXPECT_TRUE(ItemBench::Act(check, {"COVER", "TRANSPARENCY"}));
    EXPECT_FALSE(ItemBench::Act(check, {"FIRST", "TWOSIDED"}));
    EXPECT_TRUE(ItemBench::Act(check, {"OTHER", "TWOSIDED"}));
    // Plain paper could be printed on both sides, but brand 9 is not in the library, and a medium
    // that cannot be found there counts as unsuitable.
    EXPECT_FALSE(ItemBench::Act(check, {"SECOND", "TWOSIDED"})) << "the library lacks it";
    EXPECT_TRUE(ItemBench::Act(check, {"LAST", "INDEXTAB"}));
    EXPECT_FALSE(ItemBench::Act(check, {"LAST", "STAPLEGROUP"}));

    // SHIFT is more than a question: its result is recorded in the settings. A no sets
    // MediaForbidsShift and a yes clears it again, so the order of these checks matters.
    EXPECT_FALSE(ItemBench::Act(check, {"FIRST", "SHIFT"}));
    EXPECT_TRUE(Source().flags.Has(SourceFlag::MediaForbidsShift));
    EXPECT_TRUE(ItemBench::Act(check, {"OTHER", "SHIFT"}));
    EXPECT_FALSE(Source().flags.Has(SourceFlag::MediaForbidsShift));
}

TEST_F(MediaChecks, ServeTheRequestsOfOtherPrograms) {
    DriverContext& context = bench.Context();
    Source().otherPages.media = MediaType::Transparency;
    // Without SelectByType the chosen medium is not held against the function, so saddle stitching
    // passes even with a transparency. With the flag set the same medium rules it out.
    Source().flags.Clear(SourceFlag::SelectByType);
    EXPECT_TRUE(PCSDKUTL::CheckSelectedMedia(context, MediaQuery::SaddleStitch));
    Source().flags.Set(SourceFlag::SelectByType);
    EXPECT_FALSE(PCSDKUTL::CheckSelectedMedia(context, MediaQuery::SaddleStitch));

    FullDevmode& job = bench.Settings();
    // The film is judged for a one-sided job. In the test above, two-sided printing on a
    // transparency is refused.
    job.job.printFlags.Clear(PrintFlag::TwoSided);
    const MediaRecord& film = *FindStandardMedia(1001, MediaType::Transparency);
    EXPECT_TRUE(PCSDKUTL::Evaluate(context, film, job, SdkId::JobMedia));
    EXPECT_FALSE(PCSDKUTL::Evaluate(context, film, job, SdkId::BookletFold));
    // Once the job is set to print on transparencies, plain paper no longer qualifies as its
    // medium.
    job.paperSource.selection = PaperSelection::Transparency;
    EXPECT_FALSE(PCSDKUTL::Evaluate(context, *FindStandardMedia(1001, MediaType::Plain), job, SdkId::JobMedia));
}

// Other programs know a medium by its name, so of the media that share it the first of each list is asked.
TEST(SelectedMedium, IsJudgedByTheFirstMediumOfItsName) {
    // The weights 80 and 400 lie on either side of the folding limit of 300, and the second row
    // swaps them to show that the order decides, not the mere presence of a light medium.
    const struct {
        std::uint16_t first, second;  // g/m2; the finisher folds up to 300
        bool passes;
    } cases[] = {{80, 400, true}, {400, 80, false}};
    for (const auto [first, second, passes] : cases) {
        SCOPED_TRACE(first);
        ItemBench bench(
            {.sample = SamplePrinter::Production, .prepare = [&](TestPrinter& printer, UserData& user) {
                 // Both records share brand and name and differ only in id and weight, so a search
                 // by name cannot tell them apart.
                 const auto heavy = [](std::uint16_t id, std::uint16_t weight) {
                     MediaRecord record{.brandId = 7,
                                        .media = MediaType{id},
                                        .weight = weight,
                                        .surface = MediaSurface::Uncoated,
                                        .form = MediaForm::Sheet};
                     std::ranges::copy(std::string_view("Heavy"), record.name.begin());
                     return record;
                 };
                 // The list must be stored before the configuration is added, so that the
                 // configuration's library contains it. A failed assertion here leaves only this
                 // lambda, and the later check for two brand media catches that case.
                 ASSERT_TRUE(
                     MediaLibrary(user.Context()).StoreMediaListToPrinter({heavy(301, first), heavy(302, second)}));
                 AddConfiguration(printer, user);
             }});
        SourcePart& source = bench.Settings().model.source;
        source.flags.Set(SourceFlag::SelectByType);
        // The job selects the second medium, 302, yet the verdict follows the first one of that
        // name: with 80 first it passes although 302 weighs 400, and with 400 first it fails
        // although 302 weighs 80.
        source.otherPages = {7, MediaType{302}};
        ASSERT_EQ(bench.User().GetConfiguration()->GetMediaLibrary().GetBrandMedia().size(), 2U);
        EXPECT_EQ(PCSDKUTL::CheckSelectedMedia(bench.Context(), MediaQuery::SaddleStitch), passes);
    }
}

class TableBench {
public:
    explicit TableBench(const BenchOptions& options) : bench(options) {
        // The source table takes paper names as keywords, and this list links them to paper ids.
        // NOPAPER is left out of it.
        static constexpr Choice kForms[] = {{"A3", PaperId::A3},
                                            {"A4", PaperId::A4},
                                            {"A5", PaperId::A5},
                                            {"COM10", PaperId::Envelope10},
                                            {"USER", PaperId::Custom}};
        bench.Add(CmSvMulti_FormTable2).SetChoices(kForms);
    }
    bool Feeds(std::string_view source, std::string_view paper) {
        // Only whether there is an answer counts. Its text is ignored.
        return ItemBench::Act(table, {"CHECKPAPERSIZE", source, paper}).has_value();
    }

    // The bench must stay declared before the table, because members are initialised in this order
    // and the table is added to the bench. The forms follow in the constructor's body, before any
    // question is asked.
    ItemBench bench;
    CmSvMulti& table = bench.Add(PCSvMulti_PaperSourceTable);
};

TEST(SourceTable, KnowsWhichPapersASourceFeeds) {
    TableBench sources({.prepare = [](TestPrinter&, UserData& user) {
        user.GetCoreData()->options.feeders = Feeder::CassetteUnit;
        // The list of bins is requested again after the feeder is fitted, so that it can include
        // the cassettes that come with the unit.
        user.Context().Core().GetBinList(true);
    }});
    EXPECT_TRUE(sources.Feeds("CASSETTE1", "A4"));
    EXPECT_TRUE(sources.Feeds("CASSETTE3", "A4")) << "of the fitted cassette unit";
    EXPECT_FALSE(sources.Feeds("CASSETTE2", "COM10"));
    EXPECT_FALSE(sources.Feeds("CASSETTE9", "A4"));
    EXPECT_FALSE(sources.Feeds("CASSETTE1", "NOPAPER"));

    // Fitting the envelope feeder changes what cassette 2 takes: COM10 is now accepted and A4 is
    // not.
    sources.bench.Options().feeders.Set(Feeder::EnvelopeFeeder);
    EXPECT_TRUE(sources.Feeds("CASSETTE2", "COM10"));
    EXPECT_FALSE(sources.Feeds("CASSETTE2", "A4"));
}

TEST(SourceTable, KnowsTheInsertersPapers) {
    TableBench sources({.sample = SamplePrinter::ColourProduction});
    EXPECT_TRUE(sources.Feeds("INSERTIONUNIT1", "A4"));
    EXPECT_FALSE(sources.Feeds("INSERTIONUNIT1", "A3"));
    EXPECT_TRUE(sources.Feeds("INSERTIONUNIT2", "A3"));
    EXPECT_FALSE(sources.Feeds("INSERTIONUNIT", "A4"));

    // The booklet is laid out by the device here, so the sheet fed is twice the page. A4 pages
    // need A3, which the first tray does not take, while A5 pages need A4, which it does.
    sources.bench.Settings().job.pageLayout = PageLayout::Booklet;
    sources.bench.Settings().model.application.flags.Set(ApplicationFlag::DirectPrint);
    sources.bench.User().GetCoreData()->header.spoolMode = SpoolMode::Disabled;
    EXPECT_FALSE(sources.Feeds("INSERTIONUNIT1", "A4")) << "a booklet of A4 pages is fed as A3";
    EXPECT_TRUE(sources.Feeds("INSERTIONUNIT1", "A5"));
}

TEST(SourceTable, NamesThePaperInASource) {
    TableBench sources({});
    // Goes through the table's second key, which looks up the paper of the given source. An empty
    // result becomes "none".
    const auto paperIn = [&](const CmSvChoice& source) {
        const auto paper = sources.table.FindSecondKey("PaperSize")->get(sources.table, source);
        return paper ? paper->text : "none";
    };
    // The loop takes references because the change has to reach the bin list itself.
    for (BinListRow& bin : sources.bench.Context().Core().GetBinList()) bin.paperId = PaperId::Gbt16K;
    const CmSvChoice& drawer = ChoiceOf(sources.table, "CASSETTE1");
    sources.bench.Options().functions = {};
    EXPECT_EQ(paperIn(drawer), "GBT_16K");
    // Only the device function changes between the two checks. The same 16K paper is then named by
    // the keyword for the local size.
    sources.bench.Options().functions = DeviceFunction::LocalPaperSizes;
    EXPECT_EQ(paperIn(drawer), "LOCALSTANDARED");
    // This choice is made up on the spot for a source that yields no paper, which shows that the
    // lookup goes by the choice's value.
    EXPECT_EQ(paperIn({.value = ToRaw(BinId::Tractor)}), "none");
}

}  // namespace
}  // namespace vms::test
