/*
 * Checks the requests for special pages: chapter pages, tab pages, covers, inserter trays and the
 * device codes of papers and sources. Lists of pages pass as arrays of 100 entries, in which
 * unused places are 0. Requests that other programs send go through DriverApi, while those of the
 * driver's own items go through RunPrinterClassCommandOnce. Several tests ask for a Count first
 * and size the buffer for List by it, since the handler gets no length.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include <gmock/gmock.h>

#include "appif/commands.h"
#include "base/text.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "psmodel/features/model_features.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/items/item_bench.h"
#include "support/sheets/page_bench.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/core_data.h"
#include "vocabulary/paper_id.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

using PageList = std::array<std::uint32_t, 100>;

// Covers the whole life of the list: set, read back, refused and reset.
TEST(ChapterPages, AreSortedWithoutRepeatsAndCounted) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer, true);
    // The 0 in the middle is skipped and does not end the list, since the 9 behind it is kept. The
    // second 3 is dropped, which leaves 3, 5, 9 and a count of 3.
    PageList pages{5, 3, 0, 3, 9};
    ASSERT_EQ(api.Request(Set, SdkId::ChapterPages, pages.data()), SdkResult::Done);
    PageList read{};
    ASSERT_EQ(api.Request(Get, SdkId::ChapterPages, read.data()), SdkResult::Done);
    EXPECT_THAT(std::span(read).first(4), ElementsAre(3, 5, 9, 0));
    const FullDevmode settings = api.Expanded();
    EXPECT_EQ(settings.model.source.insertionCount, 3);
    EXPECT_TRUE(settings.model.source.sheets.Has(SheetFlag::InsertionPaper));

    // Replaces the whole array, so 70000 is the only page in it. The list stored before must
    // survive the refusal.
    pages = {70000};
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::ChapterPages, pages.data()), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
    ASSERT_EQ(api.Request(Reset, SdkId::ChapterPages, nullptr), SdkResult::Done);
    EXPECT_EQ(api.Expanded().model.source.insertionCount, 0);
}

// A production printer and a devmode for the tests on covers and inserted pages that other
// programs ask for.
class ProductionPages : public testing::Test {
protected:
    TestPrinter printer{SamplePrinter::Production};
    DriverApi api{printer, true};
};

TEST_F(ProductionPages, ACoverSourceListStartsWithNoCover) {
    std::uint32_t count = 0;
    ASSERT_EQ(api.Request(Count, SdkId::FrontCoverSource, &count), SdkResult::Done);
    ASSERT_GT(count, 1U);
    // Sized by the Count above, which was also checked to offer at least one source besides the
    // leading entry for no cover.
    std::vector<std::uint32_t> sources(count);
    ASSERT_EQ(api.Request(List, SdkId::FrontCoverSource, sources.data()), SdkResult::Done);
    EXPECT_EQ(sources.front(), 0U);

    // The first entry after the 0, so it is a real source from the printer's own list and not a
    // number fixed in the test.
    std::uint32_t source = sources[1];
    ASSERT_EQ(api.Request(Set, SdkId::FrontCoverSource, &source), SdkResult::Done);
    EXPECT_TRUE(api.Expanded().model.source.sheets.Has(SheetFlag::FrontCover));
    std::uint32_t read = 0;
    ASSERT_EQ(api.Request(Get, SdkId::FrontCoverSource, &read), SdkResult::Done);
    EXPECT_EQ(read, sources[1]);
    // Setting 0 is a valid request that takes the cover off again. It is not treated as an unknown
    // source.
    source = 0;
    ASSERT_EQ(api.Request(Set, SdkId::FrontCoverSource, &source), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::FrontCoverSource, &read), SdkResult::Done);
    EXPECT_EQ(read, 0U);
    // A number that stands for no source. Unlike 0 it is refused, and the devmode stays as it was.
    source = 0xBAD;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::FrontCoverSource, &source), SdkResult::Refused);
    EXPECT_EQ(api.devmode, before);
}

// A perfectly bound book has no covers of this kind, so the rules take back any source that a request gives a cover:
// the request is refused, where it once answered done and the next reading dropped the cover.
TEST_F(ProductionPages, ACoverThatTheRulesWouldTakeBackIsRefused) {
    // Binding is switched on first, because it is what makes the rules take a cover back.
    std::uint32_t on = 1;
    ASSERT_EQ(api.Request(Set, SdkId::PerfectBinding, &on), SdkResult::Done);
    for (const SdkId id : {SdkId::FrontCoverSource, SdkId::BackCoverSource}) {
        std::uint32_t source = 1;
        const Bytes before = api.devmode;
        EXPECT_EQ(api.Request(Set, id, &source), SdkResult::Refused) << ToRaw(id);
        EXPECT_EQ(api.devmode, before);
        // A second caller starts from a copy of the devmode, so the source it reads comes from
        // what is stored there and not from state held by the first api.
        DriverApi other(printer);
        other.devmode = api.devmode;
        ASSERT_EQ(other.Request(Get, id, &source), SdkResult::Done);
        EXPECT_EQ(source, 0U);
    }
}

// One entry of the array that ChapterPageSources reads and writes. The handler sees it through a
// bare pointer, so the order and width of the two fields are part of the contract.
struct PageSource {
    std::uint32_t page;
    std::uint32_t source;
};
using PageSources = std::array<PageSource, 100>;

// While the printer spools the job itself, validation drops every inserted page, so no layer takes one, and it drops
// a page beyond the model's last.
TEST_F(ProductionPages, PagesThatTheNextReadingWouldDropAreRefused) {
    std::uint32_t inPrinter = 2;
    ASSERT_EQ(api.Request(Set, SdkId::SpoolSetting, &inPrinter), SdkResult::Done);
    // Page 5 from source 1. The same pair is refused while the printer spools and taken once the
    // setting is automatic.
    PageSources pairs{{{5, 1}}};
    PageList pages{5};
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::ChapterPageSources, pairs.data()), SdkResult::Refused);
    EXPECT_EQ(api.Request(Set, SdkId::TabPages, pages.data()), SdkResult::Refused);
    EXPECT_EQ(api.devmode, before);

    std::uint32_t automatic = 0;
    ASSERT_EQ(api.Request(Set, SdkId::SpoolSetting, &automatic), SdkResult::Done);
    // Nor a page beyond the last that the model inserts a sheet before.
    PageSources beyond{{{5, 1}, {10000, 1}}};
    // 9999 is the last page allowed and 10000 the first one beyond. One bad entry is enough to
    // refuse the list, although the entry before it is valid.
    PageList lastAndBeyond{9999, 10000};
    EXPECT_EQ(api.Request(Set, SdkId::ChapterPageSources, beyond.data()), SdkResult::NotSupported);
    EXPECT_EQ(api.Request(Set, SdkId::TabPages, lastAndBeyond.data()), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
    ASSERT_EQ(api.Request(Set, SdkId::ChapterPageSources, pairs.data()), SdkResult::Done);
    // Reads the stored pages through a second api, to show that they outlast the next reading and
    // are not dropped there.
    DriverApi other(printer);
    other.devmode = api.devmode;
    PageSources read{};
    ASSERT_EQ(other.Request(Get, SdkId::ChapterPageSources, read.data()), SdkResult::Done);
    EXPECT_EQ(read[0].page, 5U);
}

// The PostScript layer answers other programs; the driver's own items reach the printer-class handler.
TEST(ChapterPageSources, PagesZeroAndOneNeverTakeANeighboursSource) {
    // The bench gets the paper source item, and the requests below go to the handler with the
    // bench's context.
    ItemBench bench({.sample = SamplePrinter::Production});
    bench.Add(PCSvCB_PaperSource);
    const auto request = [&](SdkOpCode operation, void* data) {
        return RunPrinterClassCommandOnce(bench.Context(), operation, SdkId::ChapterPageSources, data);
    };
    std::uint32_t count = 0;
    ASSERT_EQ(request(Count, &count), SdkResult::Done);
    ASSERT_GT(count, 0U);
    // Sources for the pairs are taken from this list, so the test holds whatever trays the printer
    // has.
    std::vector<std::uint32_t> sources(count);
    ASSERT_EQ(request(List, sources.data()), SdkResult::Done);

    PageSources pairs{};
    // Pages 1 and 0 carry a source that does not exist and are passed over, so the request still
    // succeeds. Page 7 comes twice and is kept once. The answer lists 4 before 7, closes with a 0,
    // and the stored count is 2.
    pairs[0] = {1, 0xBAD};
    pairs[1] = {0, 0xBAD};
    pairs[2] = {7, sources.back()};
    pairs[3] = {4, sources.back()};
    pairs[4] = {7, sources.front()};
    ASSERT_EQ(request(Set, pairs.data()), SdkResult::Done);
    PageSources read{};
    ASSERT_EQ(request(Get, read.data()), SdkResult::Done);
    EXPECT_EQ(read[0].page, 4U);
    EXPECT_EQ(read[1].page, 7U);
    EXPECT_EQ(read[2].page, 0U);
    // Page 4 keeps the source that came with it, although sorting moved it from the fourth place
    // to the first.
    EXPECT_EQ(read[0].source, sources.back());
    EXPECT_EQ(bench.Settings().model.source.insertionCount, 2);

    // Without a page that can have a sheet before it, the source is looked for under 0.
    pairs = {};
    // Page 1 is alone in the list and cannot have a sheet before it. Its source is valid but does
    // not count.
    pairs[0] = {1, sources.back()};
    const FullDevmode before = bench.Settings();
    // The expected answer depends on the printer: Done if its list has a source 0, otherwise
    // Refused with the settings untouched.
    const bool sourceZero = std::ranges::count(sources, 0U) != 0;
    EXPECT_EQ(RunPrinterClassCommandOnce(bench.Context(), Set, SdkId::ChapterPageSources, pairs.data()),
              sourceZero ? SdkResult::Done : SdkResult::Refused);
    if (!sourceZero) EXPECT_TRUE(SameBytes(bench.Settings(), before));
}

TEST(InserterSource, AcceptsOnlyTheTraysThatAreInstalled) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer, true);
    std::uint32_t source = 0x10002;
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::InserterSource, &source), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
    std::uint32_t read = 0;
    ASSERT_EQ(api.Request(Get, SdkId::InserterSource, &read), SdkResult::Done);
    // Before any successful Set the answer is the default source of the public devmode.
    EXPECT_EQ(read, api.Expanded().pub.dmDefaultSource);
    // The request that was refused with 0x10002 is taken with 7, and the value reads back
    // unchanged.
    source = 7;
    ASSERT_EQ(api.Request(Set, SdkId::InserterSource, &source), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::InserterSource, &read), SdkResult::Done);
    EXPECT_EQ(read, 7U);
}

TEST(InserterSource, NamesTheInserterTrays) {
    TestPrinter printer(SamplePrinter::Production);
    TestContext context(printer);
    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        // Fits the insertion unit in both sets of core data. With it tray 0x10001 can be set but
        // 0x10002 cannot.
        coreData->options.finishers = Finisher::InsertionUnit;
    }
    // Returns the answer together with the value, since a Get writes into the copy held by the
    // lambda.
    const auto request = [&](SdkOpCode operation, std::uint32_t value) {
        const SdkResult answer =
            RunPrinterClassCommandOnce(context.Context(), operation, SdkId::InserterSource, &value);
        return std::pair{answer, value};
    };
    EXPECT_EQ(request(Set, 0x10002).first, SdkResult::NotSupported);
    EXPECT_EQ(request(Set, 0x10001).first, SdkResult::Done);
    EXPECT_EQ(request(Get, 0), std::pair(SdkResult::Done, 0x10001U));
}

// No sample printer lists the device codes, which the driver's own pages ask for. Each list writes the records that
// its count announces and nothing past them. The sources' codes come from the items of a printer with covers.
TEST(DeviceCodes, EveryListedPaperAndSourceHasARecordAndKnownOnesTheirCode) {
    // Mirrors the three 32-bit values that List writes for an entry. The third is expected to be 0
    // in each record.
    struct Record {
        std::uint32_t value, code, unused;
        bool operator==(const Record&) const = default;
    };
    const struct {
        SdkId request;
        SamplePrinter printer;
        // One entry of the list whose code is known, looked up by value because its position is
        // not fixed.
        std::uint32_t knownValue, knownCode;
    } cases[] = {
        {SdkId::PaperDeviceCodes, SamplePrinter::Colour, ToRaw(PaperId::A4), 2},
        {SdkId::SourceDeviceCodes, SamplePrinter::Production, ToRaw(BinId::Auto), 11},
    };
    for (const auto& [request, sample, knownValue, knownCode] : cases) {
        SCOPED_TRACE(testing::Message() << "request 0x" << std::hex << ToRaw(request));
        TestPrinter printer(sample);
        PageBench bench(printer);
        const auto run = [&](SdkOpCode operation, void* data) {
            return RunPrinterClassCommandOnce(bench.Context(), operation, request, data);
        };
        std::uint32_t count = 0;
        ASSERT_EQ(run(Count, &count), SdkResult::Done);
        ASSERT_GT(count, 0U);
        constexpr Record kUnwritten{0xFFFF, 0xFFFF, 0xFFFF};
        // One record more than announced, all filled with a marker. If List wrote past its count,
        // the last one would no longer match.
        std::vector<Record> records(count + 1, kUnwritten);
        ASSERT_EQ(run(List, records.data()), SdkResult::Done);
        EXPECT_EQ(records.back(), kUnwritten);
        // Takes the guard record away, so that the checks below see just what List wrote. Its
        // marker would fail the test for zero.
        records.pop_back();
        const auto known = std::ranges::find(records, knownValue, &Record::value);
        ASSERT_NE(known, records.end());
        EXPECT_EQ(known->code, knownCode);
        EXPECT_TRUE(std::ranges::all_of(records, [](const Record& r) { return r.unused == 0; }));
    }
}

// On a model without a choice of covers, the front cover from the inserter is a switch.
TEST(FrontCover, FromTheInserterIsOnOrOff) {
    // The switch applies to models without CoverChoice, so the test stops here if the model has
    // the feature.
    ASSERT_FALSE(TestModelFeature(1011, Feature::CoverChoice));
    TestPrinter printer(DescriptionForModel(1011));
    TestContext context(printer);
    const auto request = [&](SdkOpCode operation, std::uint32_t value) {
        const SdkResult answer = RunPrinterClassCommandOnce(context.Context(), operation, SdkId::FrontCover, &value);
        return std::pair{answer, value};
    };
    // The 9 passed in is replaced by 0, so the cover counts as off until a Set.
    EXPECT_EQ(request(Get, 9), std::pair(SdkResult::Done, 0U));
    EXPECT_EQ(request(Set, 1).first, SdkResult::Done);
    // Switching on stores the inserter as the source of the front cover, and the later readings
    // are judged by the settings.
    EXPECT_EQ(context.Settings().model.source.frontCoverSource, BinId::Inserter);
    EXPECT_EQ(request(Get, 9), std::pair(SdkResult::Done, 1U));
    EXPECT_EQ(request(Set, 2).first, SdkResult::NotSupported);
    EXPECT_EQ(request(Get, 9), std::pair(SdkResult::Done, 1U));
    // A cover that is printed on is no inserted one.
    context.Settings().model.source.frontCoverSides = PrintedSides{1};
    EXPECT_EQ(request(Get, 9), std::pair(SdkResult::Done, 0U));
    EXPECT_EQ(request(Reset, 0).first, SdkResult::Done);
    // The reset clears the cover flag and also moves the source away from the inserter, to
    // Cassette1.
    EXPECT_EQ(context.Settings().model.source.frontCoverSource, BinId::Cassette1);
    EXPECT_FALSE(context.Settings().model.source.sheets.Has(SheetFlag::FrontCover));
}

// Receives one tray from List through a bare pointer, so the fields must keep their order and
// sizes, including the last one, which is not read here.
struct NamedTray {
    std::uint32_t value;
    wchar_t name[32];
    std::uint32_t unused;
};

// Asks for the count and then the list, and returns as many trays as were counted. The expected
// answer applies to List alone, as Count must be Done in either case.
std::vector<NamedTray> ListTrays(TestContext& context, SdkId id, SdkResult expected = SdkResult::Done) {
    std::uint32_t count = 9;
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), Count, id, &count), SdkResult::Done);
    // Room for at least one tray, so List gets a real buffer even when the count is 0. The resize
    // below removes that spare entry again.
    std::vector<NamedTray> trays(std::max(count, 1U));
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), List, id, trays.data()), expected);
    trays.resize(count);
    return trays;
}

TEST(InserterTrays, FollowTheInstalledInserter) {
    TestPrinter printer(SamplePrinter::Production);
    TestContext context(printer);
    ASSERT_TRUE(TestModelFeature(ToRaw(SamplePrinter::Production), Feature::SdkInserterTrays));
    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        // Without an inserter the count is 0 and is answered, but the list itself is refused.
        coreData->options.finishers = {};
    }
    EXPECT_TRUE(ListTrays(context, SdkId::InserterTrays, SdkResult::Refused).empty());
    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        // The multi insertion unit brings three trays, with 0x10002 as the last, the one that the
        // plain insertion unit does not offer.
        coreData->options.finishers = Finisher::MultiInsertionUnit;
    }
    const auto trays = ListTrays(context, SdkId::InserterTrays);
    ASSERT_EQ(trays.size(), 3U);
    EXPECT_EQ(trays[2].value, 0x10002U);
    EXPECT_FALSE(FieldText(trays[2].name).empty());
}

TEST(InserterTrays, ModelsWithABinderNameTheirTraysByGroup) {
    TestPrinter printer(SamplePrinter::ColourProduction);
    TestContext context(printer);
    ASSERT_FALSE(TestModelFeature(ToRaw(SamplePrinter::ColourProduction), Feature::SdkInserterTrays));
    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        // Takes out just the binder and leaves the other finishers as they are. The lists read now
        // serve as the reference for the names.
        coreData->options.finishers.Clear(Finisher::PerfectBinder);
    }
    const auto own = ListTrays(context, SdkId::InserterTrays);
    ASSERT_EQ(own.size(), 2U);
    EXPECT_EQ(own[1].value, 0x10001U);
    const auto binder = ListTrays(context, SdkId::BindingInserterTrays);
    ASSERT_EQ(binder.size(), 2U);
    EXPECT_EQ(binder[0].value, 0x101F4U);
    // The binder's list has values of its own, but without a binder its first tray bears the same
    // name as the inserter's first tray.
    EXPECT_EQ(FieldText(binder[0].name), FieldText(own[0].name));

    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        // With the binder fitted the first inserter tray must be named differently from before.
        // Just the change is checked, not the wording.
        coreData->options.finishers.Set(Finisher::PerfectBinder);
    }
    EXPECT_NE(FieldText(ListTrays(context, SdkId::InserterTrays)[0].name), FieldText(own[0].name));
}

// The binder's trays are named only where a program can ask for chapter pages by source.
TEST(InserterTrays, TheBindersTraysNeedChapterPagesByRequest) {
    // Fixes the premise that the sample model lacks the feature, on which the refusal below rests.
    ASSERT_FALSE(TestModelFeature(ToRaw(SamplePrinter::Colour), Feature::SdkChapterPages));
    TestPrinter printer(SamplePrinter::Colour);
    TestContext context(printer);
    std::uint32_t count = 9;
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), Count, SdkId::BindingInserterTrays, &count),
              SdkResult::NotSupported);
    // A refused Count leaves the caller's variable alone, so it must not be used as a size without
    // checking the answer.
    EXPECT_EQ(count, 9U);
}

}  // namespace
}  // namespace vms::test
