/*
 * Exercises the driver's cover, inserted sheet, tab shift and tab paper items on a test bench and
 * checks what they leave in the settings. A typical test builds an ItemBench, changes its
 * Settings() or Options(), adds the items it needs and then reaches them through a keyword
 * question (Answer), a request by SdkId (Set, Get, Reset, List) or the controls of an ItemDialog.
 * These ways in work on the same settings, so a reference to model.source taken at the start shows
 * each later change. Where a dialog is used, its items are added before it is built. Tests that
 * replace a Windows function gather what it was called with in static variables.
 */
#include "bench_tools.h"
#include "pcitems/inserts/cover_items.h"
#include "pcitems/inserts/insert_position_items.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/inserts/tab_items.h"
#include "pcitems/paper_source/plan_item.h"
#include "pcitems/request_utility.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/inserts/ids.h"
#include "resources/paper_source/ids.h"
#include "support/guarded_buffer.h"
#include "support/import_hook.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The page is a plain member, while kind and sides go through setters because they share the one
// byte sidesAndKind. In the conflicts expected below, kind 0 is reported as an insert, 1 as a
// chapter and 2 as a tab.
Insertion Sheet(std::uint8_t kind, std::uint16_t page, PrintedSides sides = PrintedSides::Front) {
    Insertion sheet{.page = page};
    sheet.SetKind(kind);
    sheet.SetSides(sides);
    return sheet;
}

TEST(Covers, ConflictWithPrintedSheetsOnTheirPages) {
    using enum PrintedSides;
    // A row that leaves out conflict holds an empty optional, which means that no conflict is
    // expected.
    struct Case {
        Insertion first, second;
        PrintedSides cover;
        std::optional<MessageId> conflict;
    };
    // The printed side and the page decide together. An insert on page 2 conflicts with a cover
    // printed on both sides but not with one printed on the front alone, and on page 1 it does not
    // conflict at all. A tab on page 1 already conflicts with a printed back. Sheets with no
    // printed side are passed over, so in the last two rows the result has to come from the second
    // insertion.
    const Case cases[] = {
        {Sheet(0, 2), {}, Both, MessageId::InsertConflictsWithCover},
        {Sheet(1, 2), {}, Both, MessageId::ChapterConflictsWithCover},
        {Sheet(0, 2), {}, Front},
        {Sheet(0, 1), {}, Both},
        {Sheet(1, 2, None), {}, Both},
        {Sheet(2, 1), {}, Back, MessageId::TabConflictsWithCover},
        {Sheet(2, 1), {}, None},
        {Sheet(2, 1, None), Sheet(2, 2), Both, MessageId::TabConflictsWithCover},
        {Sheet(2, 1, None), Sheet(2, 2), Front},
    };
    const auto job = std::make_unique<FullDevmode>();
    for (const Case& test : cases) {
        // One job serves all rows, so both insertions are written each time. An empty second sheet
        // thereby replaces the one left by an earlier row.
        job->model.source.insertions[0] = test.first;
        job->model.source.insertions[1] = test.second;
        job->paperSource.selection = PaperSelection::InsertSheet;
        // The pointer difference is the index of the row, which tells failures apart.
        EXPECT_EQ(FindCoverConflict(*job, test.cover), test.conflict) << &test - cases;
        // The same sheets count only while inserting is selected. With all pages on one paper even
        // the conflicting rows must find nothing.
        job->paperSource.selection = PaperSelection::AllPages;
        EXPECT_FALSE(FindCoverConflict(*job, test.cover));
    }
}

// Starts from a state that already collides, a printed tab on page 1 with cover sides set to both,
// but with the cover itself still to be chosen. That way both turning the cover on and changing
// its side can be seen to trigger the check.
TEST(Covers, ASideThatCollidesIsReportedAndUndone) {
    ItemBench bench;
    SourcePart& source = bench.Settings().model.source;
    bench.Settings().paperSource.selection = PaperSelection::InsertSheet;
    source.insertions[0] = Sheet(2, 1);
    source.frontCoverSides = PrintedSides::Both;
    bench.Add(PCSvCB_CoverSettings);
    bench.Add(PCSvCB_FrontPrintSide);
    ItemDialog dialog(bench);
    // The replacement for MessageBoxW has to be a plain function pointer, so its lambda cannot
    // capture and the counter must be static. It is reset by hand because a static keeps its value
    // when the test is repeated in one process.
    static int shown;
    shown = 0;
    // The comma expression counts the call and then returns IDOK, so no real box waits for a
    // click.
    const ImportHook box(nullptr, "MessageBoxW", +[](HWND, LPCWSTR, LPCWSTR, UINT) { return ++shown, IDOK; });

    dialog.Control(IDC_COVER_SETTINGS).Select(L"Front Cover");
    EXPECT_EQ(shown, 1);
    // The cover stays chosen after the message. What gives way is its printed side, which drops
    // from both to none.
    EXPECT_EQ(source.sheets & kCoverFlags, SheetFlag::FrontCover);
    EXPECT_EQ(dialog.Control(IDC_FRONT_PRINT_SIDE).SelectedEntry(), L"None");

    // A printed back collides with a tab on page 1, as in the table of the test above, so a second
    // message appears and the side returns to none. Settings and control are both checked because
    // they must not drift apart.
    dialog.Control(IDC_FRONT_PRINT_SIDE).Select(L"Back Side");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(source.frontCoverSides, PrintedSides::None);
    EXPECT_EQ(dialog.Control(IDC_FRONT_PRINT_SIDE).SelectedEntry(), L"None");
}

TEST(Covers, BothSidesShowTheSamePictures) {
    ItemBench bench;
    auto& front = bench.Add(PCSvCB_FrontPrintSide);
    auto& back = bench.Add(PCSvCB_BackPrintSide);
    for (const std::string_view side : {"NONE", "FRONT", "BACK", "BOTH"}) {
        EXPECT_EQ(ChoiceOf(back, side).images, ChoiceOf(front, side).images) << side;
    }
    // Comparing the two lists would also succeed if both held the same wrong pictures, so two of
    // the second images are pinned to their resources.
    EXPECT_EQ(ChoiceOf(back, "NONE").images[1], IDB_SIDE_NONE_MASK);
    EXPECT_EQ(ChoiceOf(back, "BACK").images[1], IDB_SIDE_BACK_MASK);
}

TEST(Covers, AOneSidedBoundJobPrintsOnlyTheirFronts) {
    ItemBench bench;
    FullDevmode& job = bench.Settings();
    SourcePart& source = job.model.source;
    auto& front = bench.Add(PCSvCB_FrontPrintSide);
    // Both sides are set to Both before each request, so a Front left by the previous call cannot
    // pass for a new result. The request must be answered even when it changes nothing, and
    // although it goes to the front item alone it resets the back cover as well.
    const auto resetGivesFronts = [&] {
        source.frontCoverSides = source.backCoverSides = PrintedSides::Both;
        EXPECT_NE(Answer(front, {"RESET"}), "fails");
        return source.frontCoverSides == PrintedSides::Front && source.backCoverSides == PrintedSides::Front;
    };
    // The public duplex field and the private two-sided flag must both say one-sided. Further down
    // each of them is switched alone, and either is enough to leave the covers as they are.
    job.pub.dmDuplex = DMDUP_SIMPLEX;
    job.job.printFlags.Clear(PrintFlag::TwoSided);
    job.layout.bindingLocation = BindingLocation::ShortTopRight;
    // With a binding on the short edge a margin of 0 still leads to fronts only. On the long left
    // edge below, a margin of 0 does not, and 5 mm does.
    job.layout.bindingMarginMm = 0;
    EXPECT_TRUE(resetGivesFronts()) << "the first request acts too";
    EXPECT_TRUE(resetGivesFronts()) << "and so does each that follows; the rules choose when to ask";
    job.layout.bindingLocation = BindingLocation::ShortBottomLeft;
    EXPECT_TRUE(resetGivesFronts());
    job.layout.bindingLocation = BindingLocation::LongLeftTop;
    EXPECT_FALSE(resetGivesFronts());
    job.layout.bindingMarginMm = 5;
    EXPECT_TRUE(resetGivesFronts());

    // The long-edge binding with its 5 mm margin stays in force from here on, so each refusal
    // below is due to the one setting just changed.
    job.pub.dmDuplex = DMDUP_VERTICAL;
    EXPECT_FALSE(resetGivesFronts());
    job.pub.dmDuplex = DMDUP_SIMPLEX;
    job.job.printFlags.Set(PrintFlag::TwoSided);
    EXPECT_FALSE(resetGivesFronts());
    job.job.printFlags.Clear(PrintFlag::TwoSided);
    bench.User().GetCoreData()->header.spoolMode = SpoolMode::Disabled;
    EXPECT_FALSE(resetGivesFronts()) << "the device lays the job out";
    // The layout by the device stops only the reset of the sides. The paper question is still
    // answered.
    EXPECT_NE(Answer(front, {"CHECKPAPER"}), "fails");
}

TEST(Covers, ASourceIsReplacedOnlyWhenItCannotFeedTheSheet) {
    ItemBench bench({.describe = [](DeviceDescription& printer) {
        // Cassette 1 is left with A4 alone and cassette 2 with A3 alone, so the paper named in a
        // question decides which of the two can serve.
        printer.features.options.sourceUnits.units.clear();
        for (BinEntry& bin : printer.features.bins) {
            if (bin.id == BinId::Cassette1) bin.papers = {PaperId::A4};
            if (bin.id == BinId::Cassette2) bin.papers = {PaperId::A3};
        }
    }});
    SourcePart& source = bench.Settings().model.source;
    source.frontCoverSource = source.backCoverSource = BinId::Cassette1;
    auto& front = bench.Add(PCSvCB_FrontCoverSource);
    auto& back = bench.Add(PCSvCB_BackCoverSource);
    EXPECT_THAT(Keywords(front), Not(Contains("AUTO")));

    // CHECKPAPER answers with the present source while that can feed the paper, and
    // INIT_CHECKPAPER fails in the same situation because nothing has to change. For A3, cassette
    // 1 will not do and cassette 2 is named. NOPAPER gives no reason to move, and USER301, which
    // neither cassette holds, ends at the manual feed.
    EXPECT_EQ(Answer(front, {"CHECKPAPER", "A4"}), "CASSETTE1");
    EXPECT_EQ(Answer(front, {"INIT_CHECKPAPER", "A4"}), "fails");
    EXPECT_EQ(Answer(front, {"INIT_CHECKPAPER", "A3"}), "CASSETTE2");
    EXPECT_EQ(Answer(front, {"CHECKPAPER", "NOPAPER"}), "CASSETTE1");
    EXPECT_EQ(Answer(front, {"CHANGEPAPER", "USER301"}), "MANUAL");

    // In a booklet laid out by the device the front cover needs a larger sheet than the page:
    // asked about A4, it names cassette 2, which holds only A3. The back cover, asked the same,
    // stays with cassette 1.
    bench.Settings().job.pageLayout = PageLayout::Booklet;
    bench.User().GetCoreData()->header.spoolMode = SpoolMode::Disabled;
    EXPECT_EQ(Answer(front, {"CHECKPAPER", "A4"}), "CASSETTE2");
    EXPECT_EQ(Answer(back, {"CHECKPAPER", "A4"}), "CASSETTE1");
    // The answers above are only proposals. The stored front source is still the one set at the
    // start.
    EXPECT_EQ(source.frontCoverSource, BinId::Cassette1);

    // A source that the list no longer has gives way to the first, in the settings too.
    source.backCoverSource = BinId::Tractor;
    // The rest of the test means something only if the list really lacks this source, so it stops
    // here otherwise.
    ASSERT_EQ(back.FindValue(BinId::Tractor), nullptr);
    // Loading succeeds despite the unknown value, because the item falls back to its first choice
    // and writes that choice into the settings.
    EXPECT_TRUE(back.LoadValue(bench.Settings()));
    EXPECT_EQ(back.Current(), back.ChoiceAt(0));
    EXPECT_EQ(ToRaw(source.backCoverSource), back.ChoiceAt(0)->value);
}

TEST(InsertedSheets, TheInsertersTraysFollowTheBins) {
    ItemBench threeTrays({.sample = SamplePrinter::Production});
    threeTrays.Options().finishers = Finisher::MultiInsertionUnit;
    auto& sources = threeTrays.Add(PCSvCB_PaperSource);
    EXPECT_THAT(Keywords(sources), IsSupersetOf({"CASSETTE1", "INSERTIONUNIT1", "INSERTIONUNIT3"}));
    EXPECT_EQ(ChoiceOf(sources, "INSERTIONUNIT3").sdkValue, 0x10002);

    ItemBench oneTray({.sample = SamplePrinter::Production, .model = 1008});
    oneTray.Options().finishers = Finisher::InsertionUnit;
    // Even with a feed count of 0 the front cover is offered the inserter's tray, while the back
    // cover is not.
    oneTray.Options().inserterFeeds = 0;
    EXPECT_THAT(Keywords(oneTray.Add(PCSvCB_FrontCoverSource)), Contains("INSERTIONUNIT"));
    EXPECT_THAT(Keywords(oneTray.Add(PCSvCB_BackCoverSource)), Not(Contains("INSERTIONUNIT")));

    // Beside a binder the rules judge the trays, but the simple inserter's tray is there only where it is fitted.
    ItemBench binder({.sample = SamplePrinter::ColourProduction});
    binder.Options().finishers = {Finisher::PerfectBinder, Finisher::MultiInsertionUnit};
    for (const ComboItem* row : {&PCSvCB_FrontCoverSource, &PCSvCB_BackCoverSource}) {
        EXPECT_THAT(Keywords(binder.Add(*row)),
                    testing::AllOf(Contains("INSERTIONUNIT1"), Not(Contains("INSERTIONUNIT"))))
            << row->key;
    }
}

TEST(InsertedSheets, SourceListsTakeEveryBin) {
    // Being constexpr, the number can be used in the lambda below without a capture, and it
    // converts to size_t in braces without a narrowing error.
    constexpr int kManyBins = 110;
    ItemBench bench({.sample = SamplePrinter::Production, .describe = [](DeviceDescription& printer) {
                         for (int bin = 0; bin < kManyBins; ++bin) {
                             // The added bins all share one id and differ only in name, so a list
                             // that merged equal ids or had a fixed capacity would come out too
                             // short.
                             printer.features.bins.push_back({.name = L"Tray " + std::to_wstring(bin),
                                                              .id = BinId::FormSource,
                                                              .papers = {PaperId::A4}});
                         }
                     }});
    bench.Options().finishers = Finisher::MultiInsertionUnit;
    for (const ComboItem* row : {&PCSvCB_PaperSource, &PCSvCB_FrontCoverSource, &PCSvCB_BackCoverSource}) {
        const std::vector<std::string> keywords = Keywords(bench.Add(*row));
        // Strictly more than 110 is required, since the printer's own bins and the inserter's
        // trays stand beside the added ones.
        EXPECT_GT(keywords.size(), size_t{kManyBins}) << row->key;
        EXPECT_THAT(keywords, IsSupersetOf({"FORMSOURCE", "INSERTIONUNIT3"})) << row->key;
    }
}

TEST(InsertedSheets, TheSourceFollowsThePaperOrStays) {
    ItemBench bench({.describe = [](DeviceDescription& printer) {
        printer.features.options.sourceUnits.units.clear();
        // No bin feeds anything but A4, so a request for A3 can be met only by a source that is
        // not bound to these papers, which turns out to be the manual feed.
        for (BinEntry& bin : printer.features.bins) bin.papers = {PaperId::A4};
    }});
    bench.Settings().model.source.sheets = {};
    Insertion& first = bench.Settings().model.source.insertions[0];
    first = Sheet(0, 0);
    auto& kind = bench.Add(PCSvCB_InsertingSheet);
    auto& sources = bench.Add(PCSvCB_PaperSource);

    EXPECT_EQ(Answer(sources, {"CHECKPAPER", "A4"}), "CASSETTE1");
    EXPECT_EQ(CurrentKeyword(kind), "INSERTIONPAPER");

    // A copy is taken because the list is cut down to one entry next and has to be put back
    // afterwards.
    const std::vector<CmSvChoice> all(sources.Choices().begin(), sources.Choices().end());
    sources.SetChoices({ChoiceOf(sources, "CASSETTE1")});
    // With cassette 1 as the only choice there is nothing to change to. The request fails and the
    // sheet keeps its source.
    EXPECT_EQ(Answer(sources, {"CHANGEPAPER", "A3"}), "fails");
    EXPECT_EQ(PaperSourceByIndex(first.sourceIndex), BinId::Cassette1);

    sources.SetChoices(all);
    EXPECT_EQ(Answer(sources, {"CHANGEPAPER", "A3"}), "MANUAL");
    // CHANGEPAPER writes its result into the sheet, which stores an index instead of a bin id,
    // hence the translation through PaperSourceByIndex.
    EXPECT_EQ(PaperSourceByIndex(first.sourceIndex), BinId::Manual);
}

TEST(InsertedSheets, ARequestedSourceMakesAllOfThemTabs) {
    ItemBench bench;
    bench.Add(PCSvCB_PaperSelection);
    auto& kind = bench.Add(PCSvCB_InsertingSheet);
    auto& sources = bench.Add(PCSvCB_PaperSource);
    SourcePart& source = bench.Settings().model.source;
    // All entries start as inserts printed on both sides at page 3, so a successful request shows
    // both what it rewrites and what it leaves alone.
    std::ranges::fill(source.insertions, Sheet(0, 3, PrintedSides::Both));
    // The whole settings are kept for a byte comparison, since a request that is turned down must
    // not have changed anything on the way.
    const auto before = std::make_unique<FullDevmode>(bench.Settings());

    ChoiceOf(sources, "CASSETTE2").selectable = false;
    // The two refusals differ: a source that is listed but not selectable gives Refused, while
    // Cassette10 gives NotSupported.
    EXPECT_EQ(bench.Set(SdkId::InsertPaperSource, BinId::Cassette2), SdkResult::Refused);
    EXPECT_EQ(bench.Set(SdkId::InsertPaperSource, BinId::Cassette10), SdkResult::NotSupported);
    EXPECT_TRUE(SameBytes(bench.Settings(), *before));

    const BinId bin = BinId::Manual;
    EXPECT_EQ(bench.Set(SdkId::InsertPaperSource, bin), SdkResult::Done);
    EXPECT_EQ(bench.Get(SdkId::InsertPaperSource), ToRaw(bin));
    EXPECT_EQ(bench.Settings().paperSource.selection, PaperSelection::InsertSheet);
    EXPECT_EQ(source.sheets, SheetFlag::IndexPaper);
    EXPECT_EQ(CurrentKeyword(kind), "INDEXPAPER");
    // The last of the hundred entries is checked to show that the change reaches the whole array.
    // Sides and kind change together in their shared byte, the source is replaced, and the page
    // stays 3.
    EXPECT_EQ(source.insertions[99].sidesAndKind, 0x21);
    EXPECT_EQ(source.insertions[99].page, 3);
    EXPECT_EQ(PaperSourceByIndex(source.insertions[99].sourceIndex), bin);
}

TEST(InsertedSheets, DoneWalksThroughTheHundredPositions) {
    ItemBench bench;
    auto& positions = bench.Add(PCSvLB_InsertPosition);
    bench.Add(PCSvDGT_InsertPageLocation);
    bench.Add(PCSvPB_Done);
    const std::vector<std::string> keywords = Keywords(positions);
    // Positions count from 0, so each ordinal is one above its index: 11 is the twelfth and 99 the
    // hundredth.
    EXPECT_THAT((std::array{keywords[11], keywords[39], keywords[98], keywords[99]}),
                ElementsAre("TWELFTH", "FORTIETH", "NINETYNINTH", "ONEHUNDREDTH"));

    ItemDialog dialog(bench);
    // Index 98 is the 99th position. The first click on Done moves to the 100th, and the second
    // wraps round to index 0.
    dialog.Control(IDC_INSERT_LOCATION).Select(98);
    dialog.Control(IDC_INSERT_DONE).Click();
    EXPECT_EQ(dialog.Control(IDC_INSERT_LOCATION_NAME).Text(), L"100th");
    dialog.Control(IDC_INSERT_DONE).Click();
    EXPECT_EQ(dialog.Control(IDC_INSERT_LOCATION).SelectedIndex(), 0);

    // After the page is changed with the spin button at the first position, Done stays there
    // instead of moving to the second.
    dialog.Spin(IDC_INSERT_PAGE_SPIN, true);
    dialog.Control(IDC_INSERT_DONE).Click();
    EXPECT_EQ(positions.CurrentIndex(), 0u);
}

TEST(InsertedSheets, EachPositionShowsThePageOfItsSheet) {
    ItemBench bench;
    bench.Settings().model.source.insertions[3].page = 17;
    auto& positions = bench.Add(PCSvLB_InsertPosition);
    const ItemDialog dialog(bench);

    // Static for the same reason as the message counter above: the replacement for DrawTextW
    // cannot capture.
    static std::vector<std::wstring> drawn;
    const ImportHook texts(
        nullptr, "DrawTextW", +[](HDC, LPCWSTR text, int, LPRECT, UINT) -> int {
            // The text is copied into a string of its own, since the pointer need not stay valid
            // after the call returns.
            drawn.emplace_back(text);
            return 1;
        });
    // A memory device context is enough, because the text is intercepted and the pixels do not
    // matter.
    const HDC canvas = CreateCompatibleDC(nullptr);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_LISTBOX;
    draw.CtlID = IDC_INSERT_LOCATION;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = dialog.Control(IDC_INSERT_LOCATION).Handle();
    draw.hDC = canvas;
    draw.rcItem = {0, 0, 200, 16};
    // Imitates the message that Windows sends for one row of an owner-drawn list. The item data is
    // fetched from the list itself, as the system would supply it, and the collected texts are
    // cleared first so that each call returns its own row.
    const auto rowTexts = [&](UINT row) {
        drawn.clear();
        draw.itemID = row;
        draw.itemData = SendMessageW(draw.hwndItem, LB_GETITEMDATA, row, 0);
        EXPECT_TRUE(positions.DrawItem(draw));
        return drawn;
    };
    // Row 3 is the fourth position and also draws its page 17. Row 4 has no page and draws its
    // name alone.
    EXPECT_THAT(rowTexts(3), ElementsAre(L"4th", L"17"));
    EXPECT_THAT(rowTexts(4), ElementsAre(L"5th")) << "no page yet";
    DeleteDC(canvas);
}

TEST(TabShift, IsClampedInMillimetresAndRefusedInInches) {
    ItemBench bench;
    SourcePart& source = bench.Settings().model.source;
    source.createdTabShiftUnit = ShiftUnit::Millimetres;
    bench.Add(PCSvDGT_IndexPaperShiftWidth);
    bench.Add(PCSvRB_IndexPaperShiftUnit);
    ItemDialog dialog(bench);
    const desktop::Window width = dialog.Control(IDC_TAB_CREATE_SHIFT_WIDTH);

    // The shift is stored in tenths of a millimetre, so the limit of 25.4 mm is 254. Typing 30 is
    // brought down to that limit, and a further step upwards stays there.
    width.Type(L"30");
    EXPECT_EQ(source.createdTabShift, 254);
    dialog.Spin(IDC_TAB_CREATE_SHIFT_WIDTH_SPIN, true);
    EXPECT_EQ(width.Text(), L"25.4");

    // Changing the unit converts the display: 254 tenths of a millimetre are exactly 1.00 inch,
    // and the range text follows.
    dialog.Control(IDC_TAB_CREATE_UNIT_INCH).Click();
    EXPECT_EQ(width.Text(), L"1.00");
    EXPECT_EQ(dialog.Control(IDC_TAB_CREATE_SHIFT_WIDTH_RANGE).Text(), L"in. (0.00 to 1.00)");
    // Half an inch is 12.7 mm, stored as 127. Typing 2 exceeds the limit of 1.00, but in inches
    // the entry is ignored and 127 stays instead of being clamped.
    width.Type(L"0.5");
    EXPECT_EQ(source.createdTabShift, 127);
    width.Type(L"2");
    EXPECT_EQ(source.createdTabShift, 127);
    width.Type(L"x");
    // After text that is not a number, a step downwards ends at 0 and does not count on from the
    // 127 stored before.
    dialog.Spin(IDC_TAB_CREATE_SHIFT_WIDTH_SPIN, false);
    EXPECT_EQ(source.createdTabShift, 0);
}

TEST(TabShift, RequestsCheckFirst) {
    ItemBench bench({.sample = SamplePrinter::Production});
    SourcePart& source = bench.Settings().model.source;
    source.insertedTabShiftUnit = ShiftUnit::Inches;
    source.insertions[0] = Sheet(2, 0);
    bench.Options().functions.Set(DeviceFunction::TabShift);
    bench.Add(PCSvDGT_ShiftWidth);
    // The item for the kind of sheet has not been added yet, so the request is refused although
    // the first sheet is already a tab.
    EXPECT_EQ(bench.Set(SdkId::InsertShiftWidth, 1000), SdkResult::Refused) << "tabs cannot be chosen";

    bench.Add(PCSvCB_InsertingSheet);
    bench.Add(PCSvRB_TabInsertShift);
    bench.Add(PCSvCB_TabInsertPaper);
    // The tab paper and the shift exclude each other. The paper is refused until the value 2 turns
    // the shift off, and from then on it is the width that is refused.
    EXPECT_EQ(bench.Set(SdkId::TabInsertPaper, 1), SdkResult::Refused) << "the shift is on";
    EXPECT_EQ(bench.Set(SdkId::TabInsertShift, 2), SdkResult::Done);
    EXPECT_EQ(bench.Reset(SdkId::TabInsertPaper), SdkResult::Done);
    EXPECT_EQ(source.insertedTabPaper, PaperId::Letter);
    EXPECT_EQ(bench.Set(SdkId::InsertShiftWidth, 1000), SdkResult::Refused) << "the shift is off";
    // A width of 3000 gives NotSupported even while the shift is off, where 1000 gave Refused, so
    // the range is judged before the state.
    EXPECT_EQ(bench.Set(SdkId::InsertShiftWidth, 3000), SdkResult::NotSupported);
    EXPECT_EQ(source.insertedTabShiftUnit, ShiftUnit::Inches);

    // Unlike Set, Reset works while the shift is off. It turns the shift on again, restores 127,
    // which is 12.7 mm, and changes the unit from inches to millimetres.
    EXPECT_EQ(bench.Reset(SdkId::InsertShiftWidth), SdkResult::Done);
    EXPECT_FALSE(source.flags.Has(SourceFlag::InsertedTabNotShifted));
    EXPECT_EQ(source.insertedTabShift, 127);
    EXPECT_EQ(source.insertedTabShiftUnit, ShiftUnit::Millimetres);
    // The last digit is lost in storing: 1005 is accepted and reads back as 1000.
    EXPECT_EQ(bench.Set(SdkId::InsertShiftWidth, 1005), SdkResult::Done);
    EXPECT_EQ(bench.Get(SdkId::InsertShiftWidth), 1000u);
}

TEST(TabShift, AnUnchosenUnitFollowsTheLanguage) {
    ItemBench bench;
    bench.Settings().model.source.insertedTabShiftUnit = ShiftUnit::Unset;
    // The preference is set before the item is added, because the unit is settled without any
    // further request and is also written into the settings.
    bench.User().SetShowsInches(true);
    EXPECT_EQ(CurrentKeyword(bench.Add(PCSvRB_ShiftUnit)), "SHIFTUNITINCH");
    EXPECT_EQ(bench.Settings().model.source.insertedTabShiftUnit, ShiftUnit::Inches);
}

TEST(TabPaper, NoMoreNamesAreWrittenThanCounted) {
    ItemBench bench({.model = ModelWith({}, {Feature::MediaLibrary}), .describe = [](DeviceDescription& printer) {
                         printer.features.mediaTypes = {{L"Plain", MediaType::Plain},
                                                        {L"Light Tab", MediaType::Tab1},
                                                        {L"Heavy Tab", MediaType::Tab2}};
                     }});
    bench.Settings().model.source.tabPaper.media = kFirstTabPaper;
    // Two of the three media are tab papers. With the second made unselectable, just number 0 may
    // be listed and just one name written.
    ChoiceOf(bench.Add(PCSvCB_IndexPaperType), "INDEXTAB_2").selectable = false;
    EXPECT_THAT(bench.List(SdkId::IndexPaperType), testing::Optional(ElementsAre(0u)));

    // The buffer has room for exactly one name, so writing a name for the unselectable paper too
    // would run past its end.
    const GuardedBuffer guarded(kTabPaperNameSize);
    void* name = guarded.Last(kTabPaperNameSize).data();
    EXPECT_EQ(bench.Request(SdkOpCode::List, SdkId::IndexPaperTypeNames, name), SdkResult::Done);
    EXPECT_STREQ(static_cast<const wchar_t*>(name), L"Light Tab");
    // The refused request must not switch the job to another paper selection as a side effect.
    EXPECT_EQ(bench.Set(SdkId::IndexPaperType, 1), SdkResult::Refused);
    EXPECT_EQ(bench.Settings().paperSource.selection, PaperSelection::AllPages);
}

// A caller that goes by the number alone, whatever the answer, reads no papers where there are none.
TEST(TabPaper, TheLibrarysNumberIsClearedBeforeAnyAnswer) {
    const struct {
        BenchOptions options;
        SdkOpCode operation;
        SdkResult answer;
    } cases[] = {
        {{.sample = SamplePrinter::Production}, SdkOpCode::Count, SdkResult::Failed},
        {{.sample = SamplePrinter::Production,
          .describe = [](DeviceDescription& printer) { printer.features.mediaSupported = DeviceFlag::False; },
          .prepare = AddConfiguration},
         SdkOpCode::List,
         SdkResult::Refused},
    };
    for (const auto& [options, operation, answer] : cases) {
        SCOPED_TRACE(ToRaw(answer));
        ItemBench bench(options);
        // Starts at a value other than 0, so that the check below proves the number was written
        // even though the request itself fails or is refused.
        std::uint32_t count = 7;
        EXPECT_EQ(PCSDKUTL::QueryValue(bench.Context(), SdkId::IndexPaperType, operation, &count), answer);
        EXPECT_EQ(count, 0U);
    }
}

TEST(TabPaper, AModelWithALibraryAnswersFromThat) {
    ItemBench bench({.sample = SamplePrinter::Production, .prepare = AddConfiguration});
    MediaSelection& paper = bench.Settings().model.source.tabPaper;
    // Starts from a medium of brand 7, so that the request below shows the brand being replaced
    // too: number 1 selects the second tab paper among the standard media.
    paper = {7, MediaType::Tab1};
    bench.Add(PCSvCB_IndexPaperType);
    EXPECT_THAT(bench.List(SdkId::IndexPaperType), testing::Optional(ElementsAre(0u, 1u)));

    EXPECT_EQ(bench.Set(SdkId::IndexPaperType, 1), SdkResult::Done);
    EXPECT_EQ(paper, (MediaSelection{kStandardMedia, kSecondTabPaper}));
    EXPECT_EQ(bench.Get(SdkId::IndexPaperType), 1u);
    // With labels as the current medium, Reset answers NotSupported.
    paper.media = MediaType::Labels;
    EXPECT_EQ(bench.Reset(SdkId::IndexPaperType), SdkResult::NotSupported);
}

}  // namespace
}  // namespace vms::test
