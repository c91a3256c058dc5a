/*
 * Drives the paper source, source plan and paper type items and checks that several views of one
 * setting agree, which choices each list offers, and that a refused request changes nothing. Items
 * on a bench share its settings, so a choice made through one item is looked for in the others and
 * in the stored fields. The tests of paper types mostly start from a fixture that fixes the
 * described media, the installed media and the finishing, since all three decide what a list
 * holds. The last test compares two ways of working out the media filter without any item.
 */
#include "bench_tools.h"
#include "items/paper_source/source_items.h"
#include "items/paper_source/source_plan_item.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/paper_source/media_choices.h"
#include "pcitems/paper_source/page_source_items.h"
#include "pcitems/paper_source/paper_type_items.h"
#include "pcitems/paper_source/plan_item.h"
#include "psmodel/media/media_table.h"
#include "resources/common/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The main source is kept in the public part of the settings as a plain number, so it is turned
// back into a BinId for comparison.
BinId MainSource(ItemBench& bench) {
    return static_cast<BinId>(bench.Settings().pub.dmDefaultSource);
}

TEST(PaperSources, AllViewsOfTheMainSourceAgree) {
    ItemBench bench;
    auto& list = bench.Add(PCSvLB_PaperSource);
    auto& others = bench.Add(PCSvCB_OtherPageCover);
    auto& text = bench.Add(PCSvCB_TextPaperSource);

    // The change goes in through one item and is read from the other two without a new Init, so
    // each must have been brought up to date by the change itself. The second change goes the
    // other way, from the text item back to the list.
    bench.Change(list, "CASSETTE2");
    EXPECT_EQ(CurrentKeyword(others), "CASSETTE2");
    EXPECT_EQ(CurrentKeyword(text), "CASSETTE2");
    bench.Change(text, "MANUAL");
    EXPECT_EQ(CurrentKeyword(list), "MANUAL");
    EXPECT_EQ(MainSource(bench), BinId::Manual);
}

TEST(PaperSources, ThePreviewPicksTheTextPagesSourceAndSwitchesTheInserter) {
    ItemBench bench;
    auto& text = bench.Add(PCSvCB_TextPaperSource);
    auto& others = bench.Add(PCSvCB_OtherPage);
    bench.Add(PCSvCK_PaperInserter);
    // Starting from CASSETTE1 makes the first click below a real change; a click on the current
    // source answers false.
    bench.Change(text, "CASSETTE1");
    const auto click = [&](PreviewTarget target, PreviewClick where) {
        return bench.Manager().HandlePreviewAction(target, where);
    };

    // True means that the click changed something. The source is stored as the main one, so the
    // item for the other pages moves along with it.
    EXPECT_TRUE(click(PreviewTarget::TextPagesSource, {.value = ToRaw(BinId::Cassette2)}));
    EXPECT_EQ(MainSource(bench), BinId::Cassette2);
    EXPECT_EQ(CurrentKeyword(others), "CASSETTE2");
    EXPECT_FALSE(click(PreviewTarget::TextPagesSource, {.value = ToRaw(BinId::Cassette2)})) << "already chosen";
    EXPECT_FALSE(click(PreviewTarget::TextPagesSource, {.value = 999})) << "no such source";

    const Flags<PaperSourceFlag>& flags = bench.Settings().paperSource.flags;
    // Action 1 switches the inserter on and 0 switches it off. Another number such as 2 is refused
    // and leaves it as it was, which is why the flag is read again after the refusal.
    EXPECT_TRUE(click(PreviewTarget::Inserter, {.action = 1}));
    EXPECT_TRUE(flags.Has(PaperSourceFlag::Inserter));
    EXPECT_FALSE(click(PreviewTarget::Inserter, {.action = 2}));
    EXPECT_TRUE(flags.Has(PaperSourceFlag::Inserter));
    EXPECT_TRUE(click(PreviewTarget::Inserter, {.action = 0}));
    EXPECT_FALSE(flags.Has(PaperSourceFlag::Inserter));
}

TEST(PaperSources, TransparenciesAndInterleavesHaveFewerSources) {
    ItemBench office;
    // A stored source that the list lacks gives way to the first listed one, in the job too.
    office.Settings().paperSource.transparencyBin = BinId::Cassette1;
    // The order matters: MANUAL stands first, so it is what replaces the stored cassette as soon
    // as the item is added.
    EXPECT_THAT(Keywords(office.Add(PCSvCB_Transparency)), ElementsAre("MANUAL", "CASSETTE2"));
    EXPECT_EQ(office.Settings().paperSource.transparencyBin, BinId::Manual);

    // Models are found by their features rather than by number. The manual feed is in the
    // interleaf list for the first of these models and missing for the second.
    ItemBench separate({.model = ModelWith({Feature::SelectByPaperType, Feature::TransparencySource})});
    EXPECT_THAT(Keywords(separate.Add(PCSvCB_Interleaf)), Contains("MANUAL"));
    ItemBench byHand({.model = ModelWith({}, {Feature::TransparencySource})});
    EXPECT_THAT(Keywords(byHand.Add(PCSvCB_Interleaf)), Not(Contains("MANUAL")));
}

TEST(PaperSources, ChoosingByTypeAndBackRestoresTheSource) {
    ItemBench bench;
    auto& list = bench.Add(PCSvLB_PaperSource);
    auto& method = bench.Add(PCSvRB_PaperMethod);
    // The test leaves by-type selection off and picks CASSETTE2, so there is a source worth
    // restoring later.
    bench.Change(method, "PAPERSELECTION");
    bench.Change(list, "CASSETTE2");

    // The value 1 selects by type. The choice is kept in two places, the public source and the
    // SelectByType flag, and both have to change together.
    EXPECT_EQ(bench.Set(SdkId::PaperMethod, 1), SdkResult::Done);
    EXPECT_EQ(MainSource(bench), BinId::ByMediaType);
    EXPECT_TRUE(bench.Settings().model.source.flags.Has(SourceFlag::SelectByType));
    // The answer is not used. The call stands here because comparing with the driver's defaults
    // must not disturb the source that the item remembers for the way back.
    method.MatchesSource(CmSvSource::DriverDefaults);
    EXPECT_EQ(bench.Reset(SdkId::PaperMethod), SdkResult::Done);
    // The reset brings back the source that was in use before, not just the first in the list.
    EXPECT_EQ(MainSource(bench), BinId::Cassette2);

    // A plan with added covers cannot be combined with selection by type, so the request is
    // refused.
    bench.Settings().paperSource.selection = PaperSelection::AddCover;
    EXPECT_EQ(bench.Set(SdkId::PaperMethod, 1), SdkResult::Refused);
}

TEST(PaperSources, AJobThatCameByTypeGoesBackToTheDefaultSource) {
    ItemBench bench({.describe = [](DeviceDescription& printer) { printer.features.defaultBin = BinId::Cassette1; }});
    // The job selects by type before any item exists, so no item has seen an earlier source to go
    // back to. The printer's default bin, CASSETTE1, has to serve instead.
    bench.Settings().pub.dmDefaultSource = static_cast<short>(BinId::ByMediaType);
    bench.Settings().model.source.flags.Set(SourceFlag::SelectByType);
    auto& list = bench.Add(PCSvLB_PaperSource);
    bench.Change(bench.Add(PCSvRB_PaperMethod), "PAPERSELECTION");
    EXPECT_EQ(MainSource(bench), BinId::Cassette1);
    EXPECT_EQ(CurrentKeyword(list), "CASSETTE1");
}

TEST(PaperSources, DefaultsAlsoResetCoversAndInsertions) {
    ItemBench bench;
    bench.Add(PCSvPB_PaperDefault);
    // A row far down the table is marked, so a reset that clears only the first insertions would
    // be noticed.
    bench.Settings().model.source.insertions[99].page = 7;
    ItemDialog dialog(bench);
    dialog.Control(IDC_DEFAULTS).Click();
    EXPECT_EQ(bench.Settings().model.source.insertions[99].page, 0);
    // The reset must also report itself to the dialog as a change, not only write to the settings.
    EXPECT_TRUE(dialog.TakeChanged());
}

TEST(SourcePlans, EachKeepsOnlyTheSheetsThatItCanHave) {
    ItemBench bench({.sample = SamplePrinter::Production});
    auto& plan = bench.Add(PCSvCB_PaperSelection);
    auto& kind = bench.Add(PCSvCB_InsertingSheet);
    SourcePart& source = bench.Settings().model.source;
    source.sheets = {SheetFlag::FrontCover, SheetFlag::PrintOnTabPaper};

    // Inserting sheets keeps the front cover, drops printing on tab paper and adds the insertion
    // paper, which the item for the kind of sheet then shows.
    bench.Change(plan, "INSERTSHEET");
    EXPECT_EQ(source.sheets, Flags({SheetFlag::FrontCover, SheetFlag::InsertionPaper}));
    EXPECT_EQ(CurrentKeyword(kind), "INSERTIONPAPER");

    // With selection by type on and tab paper chosen for the other pages, the return to ALLPAGES
    // sets the tab flag again from that medium. The front cover has survived both changes.
    source.flags.Set(SourceFlag::SelectByType);
    source.otherPages = {kStandardMedia, MediaType::Tab1};
    bench.Change(plan, "ALLPAGES");
    EXPECT_EQ(source.sheets, Flags({SheetFlag::FrontCover, SheetFlag::PrintOnTabPaper}));
    // Transparencies allow none of these sheets, so the front cover goes too.
    bench.Change(plan, "TRANSPARENCY");
    EXPECT_TRUE(source.sheets.None());
}

TEST(SourcePlans, ARequestIsTakenWholeOrNotAtAll) {
    ItemBench bench({.model = ModelWith({Feature::InsertSheets}, {Feature::HostRendering})});
    bench.Add(PCSvCB_PaperSelection);
    bench.Add(PCSvLB_PaperSource);
    bench.Add(CmSvCB_FirstPage);
    bench.Add(PCSvCB_OtherPage);
    bench.Add(CmSvCB_LastPage);
    bench.Add(PCSvCB_TextPaperSource);
    // The record is passed by value, so each call sends a fresh one, and members that are not
    // named take their defaults.
    const auto set = [&](SdkSourcePlan record) {
        return bench.Request(SdkOpCode::Set, SdkId::PaperSelection, &record);
    };
    // The copy is taken after all the items are added, so that it differs from the settings only
    // if a request writes something.
    const auto before = std::make_unique<FullDevmode>(bench.Settings());

    // The first and other bins are good and only the last one is not. An item that stored the bins
    // one by one would already have changed two of them when it met the bad one.
    EXPECT_EQ(
        set({.plan = SdkPlan::FirstLast, .first = BinId::Manual, .other = BinId::Cassette1, .last = BinId::Tractor}),
        SdkResult::NotSupported);
    EXPECT_EQ(set({.plan = SdkPlan::InsertSheet, .other = BinId::Tractor}), SdkResult::NotSupported);
    // A plan number outside the known ones is refused like a bad bin.
    EXPECT_EQ(set({.plan = SdkPlan{6}}), SdkResult::NotSupported);
    // One comparison covers the three refusals above, since a change by any of them would still
    // show here.
    EXPECT_TRUE(SameBytes(bench.Settings(), *before));

    // This is the first request again with another last bin, so that bin alone was the reason for
    // the refusal.
    EXPECT_EQ(
        set({.plan = SdkPlan::FirstLast, .first = BinId::Manual, .other = BinId::Cassette1, .last = BinId::Cassette2}),
        SdkResult::Done);
    EXPECT_EQ(bench.Settings().paperSource.firstPageBin, BinId::Manual);
    EXPECT_EQ(bench.Settings().paperSource.lastPageBin, BinId::Cassette2);

    // For inserted sheets the bin in question is the other one; first and last are left out and
    // the request is still accepted. Reading it back gives the same plan and bin.
    EXPECT_EQ(set({.plan = SdkPlan::InsertSheet, .other = BinId::Cassette2}), SdkResult::Done);
    SdkSourcePlan read{};
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkId::PaperSelection, &read), SdkResult::Done);
    EXPECT_EQ(read.plan, SdkPlan::InsertSheet);
    EXPECT_EQ(read.other, BinId::Cassette2);

    // The reset covers the plan and the main source together, as both were set by the same
    // request.
    EXPECT_EQ(bench.Reset(SdkId::PaperSelection), SdkResult::Done);
    EXPECT_EQ(bench.Settings().paperSource.selection, PaperSelection::AllPages);
    EXPECT_EQ(bench.Settings().pub.dmDefaultSource, bench.Defaults().pub.dmDefaultSource);
}

// Starts each test from one printer with known media. The bench is a member and so exists before
// the constructor's body runs, but items are added by the tests, after the settings that filter
// their lists are in place.
class PaperTypes : public testing::Test {
protected:
    PaperTypes() {
        bench.Settings().job.printFlags.Clear(PrintFlag::TwoSided);
        // The assignment replaces all finishing flags, so only sorting is on, whatever the sample
        // printer began with.
        bench.Settings().finisher.flags = FinisherFlag::Sort;
        bench.Options().finishers = Finisher::SaddleSecond;
        Install({MediaType::Plain, MediaType::Transparency, MediaType::Tab1});
    }

    void Install(std::initializer_list<MediaType> media) {
        // The set is emptied first, so a call replaces the installed media rather than adding to
        // them.
        bench.Options().availableMedia = {};
        for (const MediaType medium : media) AddMedia(bench.Options().availableMedia, medium);
    }
    SourcePart& Source() { return bench.Settings().model.source; }

    ItemBench bench{{.sample = SamplePrinter::Production, .describe = [](DeviceDescription& printer) {
                         // The lists show the media in this order, not in the order of
                         // installation. Labels is described but not installed by any of the
                         // tests, so it must not turn up in a list.
                         printer.features.mediaTypes = {{L"Tab", MediaType::Tab1},
                                                        {L"Plain", MediaType::Plain},
                                                        {L"Film", MediaType::Transparency},
                                                        {L"Labels", MediaType::Labels}};
                     }}};
};

TEST_F(PaperTypes, FollowTheFinishingThatTheRulesReport) {
    Source().firstPage.media = MediaType::Transparency;
    auto& first = bench.Add(PCSvCB_FirstPageType);
    EXPECT_THAT(Keywords(first), ElementsAre("INDEXTAB", "PLANE", "TRANSPARENCY"));

    // The verb filters the list by the finishing named in its arguments and answers with the
    // keyword that is then current. Tab paper drops out here, while the stored transparency
    // remains.
    EXPECT_EQ(Answer(first, {"REFRESH", "FINIMETHOD", "OFF"}), "TRANSPARENCY");
    EXPECT_THAT(Keywords(first), ElementsAre("PLANE", "TRANSPARENCY"));
    // Stapled groups leave only plain paper. The stored medium is no longer in the list, so it is
    // replaced in the settings as well as on screen.
    EXPECT_EQ(Answer(first, {"REFRESH", "FINIMETHOD", "STAPLEGROUP"}), "PLANE");
    EXPECT_THAT(Keywords(first), ElementsAre("PLANE"));
    EXPECT_EQ(Source().firstPage.media, MediaType::Plain);

    // The shortened list lasts only until the items start afresh; then it is made from the
    // settings again and has its three media back.
    bench.Manager().ReinitializeAll();
    EXPECT_EQ(first.Choices().size(), 3u);
}

TEST_F(PaperTypes, OfferPlainPaperWhenNothingIsInstalled) {
    Install({});
    auto& interleaf = bench.Add(PCSvCB_InterleafType);
    // The list is never left empty: with no media installed it still offers plain paper.
    EXPECT_THAT(Keywords(interleaf), ElementsAre("PLANE"));
    EXPECT_TRUE(ItemBench::Act(interleaf, {"NONELIST"}));
    // The verb looks at the installed media each time, so its answer changes without the list
    // being made again.
    Install({MediaType::Plain});
    EXPECT_FALSE(ItemBench::Act(interleaf, {"NONELIST"}));
}

TEST_F(PaperTypes, AViewWithAShorterListDoesNotUndoTheChoice) {
    auto& all = bench.Add(PCSvLB_PaperSourceType);
    auto& others = bench.Add(PCSvCB_OtherPageType);
    auto& stapled = bench.Add(PCSvCB_TextPaperType);
    // This cuts the list of this one view down to plain paper, so it cannot show the tab paper
    // chosen below.
    ItemBench::Act(stapled, {"REFRESH", "FINIMETHOD", "STAPLEGROUP"});
    Source().flags.Set(SourceFlag::SelectByType);

    bench.Change(all, "INDEXTAB");
    // All three items show the medium of the other pages. The short view must not write its own
    // plain paper back over the new choice when it is refreshed.
    EXPECT_EQ(Source().otherPages.media, MediaType::Tab1);
    EXPECT_EQ(CurrentKeyword(others), "INDEXTAB");
    EXPECT_TRUE(Source().sheets.Has(SheetFlag::PrintOnTabPaper));

    // The verb puts plain paper in place of the tab paper and answers true because something
    // changed. The second call, on another view, finds the medium already plain and answers false.
    EXPECT_TRUE(ItemBench::Act(others, {"INDEXSTORE"}));
    EXPECT_EQ(Source().otherPages.media, MediaType::Plain);
    EXPECT_FALSE(ItemBench::Act(stapled, {"INDEXSTORE"}));
}

TEST_F(PaperTypes, OtherProgramsUsePublicNumbers) {
    bench.Add(PCSvCB_PaperType);
    // The public number 3 stands for transparencies. The medium is stored in two fields, and both
    // must follow.
    EXPECT_EQ(bench.Set(SdkId::PaperType, 3), SdkResult::Done);
    EXPECT_EQ(Source().otherPages.media, MediaType::Transparency);
    EXPECT_EQ(bench.Settings().paperSource.mediaType, MediaType::Transparency) << "which the item loads from";
    EXPECT_EQ(bench.Set(SdkId::PaperType, 11), SdkResult::NotSupported);
    EXPECT_EQ(bench.Reset(SdkId::PaperType), SdkResult::Done);
    EXPECT_EQ(bench.Get(SdkId::PaperType), 1u);

    // This size calls for heavy paper, which the fixture does not install, so the reset has no
    // medium to go to and fails.
    bench.Settings().job.outputSize.code = PaperId::QuadrupleJapanesePostcard;
    EXPECT_EQ(bench.Reset(SdkId::PaperType), SdkResult::Failed) << "it asks for heavy paper";
    // Public numbers depend on the model: the same medium is 14 on one and 6 on the other.
    EXPECT_EQ(GetPublicMediaNumber(1001, MediaType::Heavy2), 14);
    EXPECT_EQ(GetPublicMediaNumber(49, MediaType::Heavy2), 6);
}

// The description may name a medium at more length than the list shows.
TEST(PaperTypeNames, AreCutToThirtyOneCharacters) {
    ItemBench bench({.sample = SamplePrinter::Production, .describe = [](DeviceDescription& printer) {
                         printer.features.mediaTypes = {{std::wstring(40, L'P'), MediaType::Plain}};
                     }});
    auto& type = bench.Add(PCSvCB_PaperType);
    // The next line reads the first choice, so the test must stop if the list is empty.
    ASSERT_EQ(type.Choices().size(), 1u);
    EXPECT_EQ(type.TextOf(type.Choices()[0]), std::wstring(31, L'P'));
}

TEST(PaperTypesOfAPrinterWithoutMedia, ChangeNothing) {
    ItemBench bench(
        {.describe = [](DeviceDescription& printer) { printer.features.mediaSupported = DeviceFlag::False; }});
    // The copy is made before the items are added, so adding them must leave the settings alone
    // too.
    const auto before = std::make_unique<FullDevmode>(bench.Settings());
    auto& first = bench.Add(PCSvCB_FirstPageType);
    auto& job = bench.Add(PCSvCB_PaperType);
    // Both calls have to answer false, which says that nothing was stored.
    EXPECT_FALSE(first.StoreValue(bench.Settings()) || job.StoreValue(bench.Settings()));
    EXPECT_FALSE(ItemBench::Act(first, {"REFRESH", "FOLD", "OFF"}) || ItemBench::Act(first, {"INDEXSTORE"}));
    EXPECT_EQ(bench.Set(SdkId::PaperType, 1), SdkResult::NotSupported);
    EXPECT_EQ(bench.Reset(SdkId::PaperType), SdkResult::NotSupported);
    EXPECT_TRUE(SameBytes(bench.Settings(), *before));
}

// The filter can be worked out from the settings or from the words that a rule passes while a
// change is still under way. Both ways must give the same flags, or a list would depend on which
// one was used last.
TEST(MediaFilterFlags, TheRulesWordsAgreeWithTheSettings) {
    struct Case {
        std::string_view key, value;
        // A plain function pointer is enough because the lambdas capture nothing, and it lets the
        // table be constexpr.
        void (*set)(FullDevmode&);
    };
    constexpr Case kCases[] = {
        {"PRINTING", "TWOSIDED", [](FullDevmode& job) { job.job.printFlags.Set(PrintFlag::TwoSided); }},
        {"PRINTING", "BINDINGONE", [](FullDevmode& job) { job.model.output.flags.Set(OutputFlag::PerfectBinding); }},
        {"ROTATE", "ON", [](FullDevmode& job) { job.finisher.flags.Set(FinisherFlag::Rotate); }},
        {"FINIMETHOD", "STAPLEGROUP",
         [](FullDevmode& job) { job.finisher.flags = {FinisherFlag::Staple, FinisherFlag::Group}; }},
        {"PUNCH", "HOLEM", [](FullDevmode& job) { job.model.output.punch = PunchKind::MultiHole; }},
        {"CENTERFOLD", "FOLDONLY", [](FullDevmode& job) { job.model.output.finishing.Set(FinishingFlag::CentreFold); }},
        {"MIXEDPAPER", "ON", [](FullDevmode& job) { job.model.output.mixedPaper.Set(MixedPaperFlag::On); }},
        {"FOLD", "CFOLD", [](FullDevmode& job) { job.model.output.flags.Set(OutputFlag::CFold); }},
        {"PAGELAYOUT", "NUP_2PAGES", [](FullDevmode& job) { job.job.pageLayout = PageLayout::Nup; }},
    };
    for (const auto& [key, value, set] : kCases) {
        // The settings start out as all zeros, which yields the single flag FinishingOff.
        const auto job = std::make_unique<FullDevmode>();
        MediaFilterFlags reported = ComputeMediaFilterFlags(*job);
        EXPECT_EQ(reported, MediaFilter::FinishingOff);
        ApplyMediaFilterArgument(key, value, reported);
        set(*job);
        // The whole sets are compared, so a word that adds its own flag but leaves another one
        // stale is caught as well.
        EXPECT_EQ(reported, ComputeMediaFilterFlags(*job)) << key;
    }
}

}  // namespace
}  // namespace vms::test
