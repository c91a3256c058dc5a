/*
 * Sends SDK requests to the driver and checks both the result code and the settings left behind.
 * The first five tests go through DriverApi, whose DEVMODE bytes carry over from one request to
 * the next; the last two prepare core data or settings by hand and run single commands on that
 * context. A request passes an untyped buffer whose layout depends on its id and operation, so
 * lists are first sized by a Count or Size request. ASSERT guards the steps on which later ones
 * rely.
 */
#include <gmock/gmock.h>

#include "appif/commands.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/request_answers.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/items/item_bench.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

TEST(PostScriptRequests, AnyRequestClearsTheMarkOfASheetOpenedForAProgram) {
    TestPrinter printer;
    // The mark is put in by the set-up callback, before any request, so its absence later can only
    // come from the request below, which concerns another setting.
    DriverApi api(printer, false, [](FullDevmode& devmode) {
        devmode.model.application.flags.Set(ApplicationFlag::OpenedByApplication);
    });
    std::uint32_t on = 1;
    ASSERT_EQ(api.Request(Set, SdkId::MetafileSpooling, &on), SdkResult::Done);
    EXPECT_FALSE(api.Expanded().model.application.flags.Has(ApplicationFlag::OpenedByApplication));
    EXPECT_TRUE(api.Expanded().job.renderFlags.Has({RenderFlag::MetafileSpooling, RenderFlag::SpoolSwitch}));
}

TEST(PostScriptRequests, SmoothingCountsTheOtherWayAndIsFixedAtTheFineResolution) {
    TestPrinter printer;
    DriverApi api(printer, true);
    std::uint32_t value = 0;
    ASSERT_EQ(api.Request(Set, SdkId::Smoothing, &value), SdkResult::Done);
    // The program's 0 is stored as raw 2, so the Get below has to turn the value back rather than
    // copy it.
    EXPECT_EQ(api.Expanded().model.output.smoothing.Raw(), 2);
    // 9 is a filler: if Get reported Done without writing, the check for 0 would fail.
    value = 9;
    ASSERT_EQ(api.Request(Get, SdkId::Smoothing, &value), SdkResult::Done);
    EXPECT_EQ(value, 0U);

    api.Change([](FullDevmode& devmode) { devmode.model.ps.resolution = 1200; });
    // Taken after the resolution change, so the comparison covers the two refused requests only.
    // Comparing all the bytes also catches a change in a setting that nobody thought to name.
    const Bytes before = api.devmode;
    value = 1;
    EXPECT_EQ(api.Request(Set, SdkId::Smoothing, &value), SdkResult::Refused);
    EXPECT_EQ(api.Request(Reset, SdkId::Smoothing, nullptr), SdkResult::Refused);
    EXPECT_EQ(api.devmode, before);
}

TEST(PostScriptRequests, ChaptersAreStoredByPageEachWithItsOwnSource) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    std::uint32_t count = 0;
    ASSERT_EQ(api.Request(Count, SdkId::ChapterPageSources, &count), SdkResult::Done);
    // Two different sources are needed to tell whether each page kept its own.
    ASSERT_GE(count, 2U);
    std::vector<std::uint32_t> sources(count);
    ASSERT_EQ(api.Request(List, SdkId::ChapterPageSources, sources.data()), SdkResult::Done);

    // Pages 0 and 1 start no chapter; they must not shift the sources of the others.
    std::uint32_t pairs[200] = {5, sources[0], 1, sources[1], 3, sources[1]};
    // The buffer holds page and source in turn, in any page order, and its unused rest is zero.
    // Here page 1 is dropped and pages 5 and 3 are stored as 3 and 5.
    ASSERT_EQ(api.Request(Set, SdkId::ChapterPageSources, pairs), SdkResult::Done);
    const SourcePart stored = api.Expanded().model.source;
    EXPECT_EQ(stored.insertionCount, 2);
    EXPECT_EQ(stored.insertions[0].page, 3);
    EXPECT_EQ(stored.insertions[1].page, 5);
    // Sorted by page, the sources given are sources[1] for pages 1 and 3 and sources[0] for page
    // 5. Dropping page 1 but not its source would leave both chapters with sources[1], which this
    // catches.
    EXPECT_NE(stored.insertions[0].sourceIndex, stored.insertions[1].sourceIndex);
    EXPECT_EQ(api.Expanded().paperSource.selection, PaperSelection::InsertSheet);

    std::uint32_t read[200] = {};
    ASSERT_EQ(api.Request(Get, SdkId::ChapterPageSources, read), SdkResult::Done);
    EXPECT_THAT(std::span(read).first(4), ElementsAre(3, sources[1], 5, sources[0]));

    const Bytes before = api.devmode;
    // The page is acceptable, so the refusal rests on a source number that the printer doesn't
    // list.
    std::uint32_t unknown[200] = {7, 0xBAD};
    EXPECT_EQ(api.Request(Set, SdkId::ChapterPageSources, unknown), SdkResult::Refused);
    EXPECT_EQ(api.devmode, before);
}

TEST(PostScriptRequests, SelectedMailboxesStayWithinThePrinter) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    std::uint32_t size = 0;
    ASSERT_EQ(api.Request(Size, SdkId::SelectedMailBoxes, &size), SdkResult::Done);
    // The size is in bytes and each box takes one 32-bit number, so 40 bytes would mean 10 boxes.
    const std::uint32_t boxes = size / 4;
    ASSERT_GT(boxes, 0U);
    std::uint32_t store = 3;
    ASSERT_EQ(api.Request(Set, SdkId::JobOperation, &store), SdkResult::Done);

    // The other slots hold the same filler in both Set requests, so the first slot alone decides
    // between NotSupported and Done.
    std::vector<std::uint32_t> wanted(boxes, 0xFFFFFFFF);
    wanted[0] = 255;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::SelectedMailBoxes, wanted.data()), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);

    // Boxes count from zero, making this the highest number accepted: 9 where there are 10.
    wanted[0] = boxes - 1;
    ASSERT_EQ(api.Request(Set, SdkId::SelectedMailBoxes, wanted.data()), SdkResult::Done);
    // One slot more than the driver announced, filled with 7, shows whether Get writes too far.
    std::vector<std::uint32_t> read(boxes + 1, 7);
    ASSERT_EQ(api.Request(Get, SdkId::SelectedMailBoxes, read.data()), SdkResult::Done);
    EXPECT_EQ(read[0], boxes - 1);
    EXPECT_EQ(read[boxes], 7U);  // nothing beyond the size
}

TEST(PostScriptRequests, TheHoldQueueNameIsCheckedBeforeItIsStored) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    // The text has exactly 30 characters and fits the 32-character field with its terminator, so
    // the refusal comes from a limit on the name and not from an overrun.
    struct {
        std::uint32_t state = 1;
        wchar_t name[32] = L"thirty characters are too many";
    } record;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::HoldQueueName, &record), SdkResult::Failed);
    EXPECT_EQ(api.devmode, before);
    // Only the start of the field is overwritten; the tail of the longer text stays behind the
    // terminator and must not count towards the length.
    std::wcscpy(record.name, L"Reports");
    ASSERT_EQ(api.Request(Set, SdkId::HoldQueueName, &record), SdkResult::Done);
    EXPECT_STREQ(api.Expanded().model.destination.holdName, L"Reports");
}

// A model's chapter abilities depend on its inserter; the PostScript models with abilities bit 8 have trays of their
// own.
TEST(PostScriptRequests, ChapterAbilitiesAndInserterTraysFollowTheModelAndItsInserter) {
    // Each row pairs a model and inserter with the expected answers. Model 1001 reports 15 with
    // either inserter and 7 without one, losing bit 8; for 1006 only InsertionUnit gives 15. Trays
    // are expected in just the rows whose abilities include bit 8.
    const struct {
        ModelNumber model;
        Flags<Finisher> inserter;
        std::uint32_t abilities;
        std::optional<std::uint32_t> trays;  ///< what the PostScript layer lists; nothing where it leaves them
    } cases[] = {
        {1001, Finisher::MultiInsertionUnit, 15, 3},
        {1001, Finisher::InsertionUnit, 15, 2},
        {1001, {}, 7, std::nullopt},
        {1003, Finisher::InsertionUnit, 3, std::nullopt},
        {1006, Finisher::InsertionUnit, 15, 2},
        {1006, Finisher::MultiInsertionUnit, 7, std::nullopt},
        {1024, Finisher::InsertionUnit, 7, std::nullopt},
        {1042, {}, 3, std::nullopt},
        {1010, Finisher::InsertionUnit, 4, std::nullopt},
    };
    for (const auto& [model, inserter, abilities, trays] : cases) {
        SCOPED_TRACE(model);
        TestPrinter printer(DescriptionForModel(model));
        TestContext context(printer);
        // The user and the driver context each hand out a core data record; both get the same
        // inserter so that they can't disagree. The assignment replaces the whole set, removing
        // other finishers the description brought.
        for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
            coreData->options.finishers = inserter;
        }
        std::uint32_t value = 0;
        ASSERT_EQ(RunSdkCommandOnce(context.Context(), Get, SdkId::InsertionCapabilities, &value), SdkResult::Done);
        EXPECT_EQ(value, abilities);
        // An empty value means that the tray list goes unchecked, not that it is expected to be
        // empty.
        if (!trays) continue;
        std::uint32_t count = 0;
        ASSERT_EQ(RunSdkCommandOnce(context.Context(), Count, SdkId::InserterTrays, &count), SdkResult::Done);
        ASSERT_EQ(count, *trays);
        std::vector<SdkNamedChoice> rows(count);
        ASSERT_EQ(RunSdkCommandOnce(context.Context(), List, SdkId::InserterTrays, rows.data()), SdkResult::Done);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Values and numbers both rise with the row: three trays give 0x10000 to 0x10002 and
            // 292 to 294.
            EXPECT_EQ(rows[i].sdkValue, 0x10000 + i);
            EXPECT_EQ(rows[i].reserved, 292 + i);
            EXPECT_NE(rows[i].name[0], L'\0');
        }
    }
}

// The printer-class layer refuses inserted sheets to a job of mixed papers; other programs reach the PostScript one.
TEST(PostScriptRequests, AMixedPaperJobTakesInsertedSheetsFromOtherPrograms) {
    ItemBench bench({.sample = SamplePrinter::Production});
    bench.Add(PCSvCB_InsertingSheet);
    bench.Add(PCSvCB_PaperSource);
    bench.Settings().model.output.mixedPaper = MixedPaperFlag::On;
    // Tab pages are plain page numbers without sources, zero in the unused rest. They are given
    // out of order, so page 2 must come first once stored.
    std::uint32_t pages[100] = {6, 2};
    EXPECT_EQ(RunPrinterClassCommandOnce(bench.Context(), Set, SdkId::TabPages, pages), SdkResult::Refused);
    ASSERT_EQ(RunSdkCommandOnce(bench.Context(), Set, SdkId::TabPages, pages), SdkResult::Done);
    // A reference into the live settings, not a copy, so the last check sees what the refused
    // reset left.
    const SourcePart& source = bench.Settings().model.source;
    EXPECT_EQ(source.insertionCount, 2);
    EXPECT_EQ(source.insertions[0].page, 2);
    EXPECT_TRUE(source.sheets.Has(SheetFlag::IndexPaper));
    // A reset asks as the printer-class layer does.
    EXPECT_EQ(RunSdkCommandOnce(bench.Context(), Reset, SdkId::TabPages, nullptr), SdkResult::Refused);
    EXPECT_EQ(source.insertionCount, 2);
}

}  // namespace
}  // namespace vms::test
