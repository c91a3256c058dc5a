/*
 * Checks the exceptions of a job, that is, page ranges with settings of their own, along with its
 * covers and inserted sheets. The first tests call the functions behind the list on a plain
 * FullDevmode, whose exception rows, source part and finishing flags decide which entries appear
 * and which actions are blocked. The later ones open the page itself, add or edit rows in the
 * sheet it opens, and read the stored rows after OK. There a row passes from the sheet to the
 * page's list and from there to the settings, so cancelling the sheet must leave no trace. The
 * detail dialogs are opened directly, after the editor's state has been set by hand.
 */
#include "dialogs/exceptions/exception_list.h"
#include "dialogs/open_dialog.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "support/core/sample_printers.h"
#include "tools/desktop/layout_check.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;
using Kind = ExceptionEntry::Kind;

// Fills the rows from index 0 in the order given. Each starts as a copy of the default record, so
// that only its pages differ from it, and rows beyond the ranges stay as they were. There must not
// be more ranges than the array has rows.
void SetRows(FullDevmode& devmode, std::initializer_list<ExceptionRange> ranges) {
    for (int index = 0; const ExceptionRange& range : ranges) {
        ExceptionRecord& row = devmode.model.exceptions[index++] = kDefaultExceptionRecord;
        row.firstPage = range.first;
        row.lastPage = range.last;
    }
}

TEST(ExceptionList, PutsInsertedSheetsBetweenTheRowsAndBoundsTheirCount) {
    FullDevmode devmode{};
    SetRows(devmode, {{3, 5}});
    SourcePart& source = devmode.model.source;
    source.sheets = {SheetFlag::FrontCover, SheetFlag::BackCover, SheetFlag::InsertionPaper};
    source.insertionCount = 3;
    source.insertions[0].page = 2;
    source.insertions[1].page = 3;
    source.insertions[2].page = 8;
    // Without the InsertSheet selection the three insertions are ignored, which leaves the two
    // covers and the one range.
    EXPECT_EQ(ListExceptionEntries(devmode).size(), 3U);

    devmode.paperSource.selection = PaperSelection::InsertSheet;
    // Entries are sorted by page between the covers: insertion 0 at page 2, the range from 3 to 5,
    // insertion 1 at page 3 and insertion 2 at page 8. On the shared page 3 the range comes before
    // the insertion.
    const std::vector<ExceptionEntry> expected{{Kind::FrontCover},   {Kind::Insertion, 0}, {Kind::Range, 0},
                                               {Kind::Insertion, 1}, {Kind::Insertion, 2}, {Kind::BackCover}};
    EXPECT_EQ(ListExceptionEntries(devmode), expected);

    // Grouping takes the covers out of the list, so the counts below consist of the one range and
    // the insertions.
    devmode.finisher.flags.Set(FinisherFlag::Group);
    source.insertionCount = 30000;
    // A stored count is not taken at its word: 30000 is cut to 100 insertions, which with the
    // range makes 101, and -1 counts as none.
    EXPECT_EQ(ListExceptionEntries(devmode).size(), 101U);
    source.insertionCount = -1;
    EXPECT_EQ(ListExceptionEntries(devmode).size(), 1U);

    source.insertions[0].sourceIndex = PaperSourceIndex(BinId::InserterUpper);
    // While the inserter has a feed, the sheet keeps its source. Without one it is moved to
    // Cassette1, since its tray is no longer there.
    RerouteInsertedSheets(devmode, {.inserterFeeds = 1});
    EXPECT_EQ(PaperSourceByIndex(source.insertions[0].sourceIndex), BinId::InserterUpper);
    RerouteInsertedSheets(devmode, {});
    EXPECT_EQ(PaperSourceByIndex(source.insertions[0].sourceIndex), BinId::Cassette1);
}

TEST(ExceptionList, TheJobsLayoutAndPaperDecideWhatCanBeAdded) {
    // One case is a change to an empty devmode and the three answers expected after it: whether
    // adding, the cover rows and the insertion dialog are blocked.
    struct Case {
        std::function<void(FullDevmode&)> change;
        bool addBlocked, coversBlocked, insertionsBlocked;
    };
    // Returns a change that occupies the first count rows. Giving a row a first page other than
    // zero is enough to make it count as used. The number is captured by value because the inner
    // lambda outlives the call.
    const auto rows = [](int count) {
        return [count](FullDevmode& devmode) {
            for (int row = 0; row < count; ++row) devmode.model.exceptions[row].firstPage = row + 1;
        };
    };
    const Case cases[] = {
        {[](FullDevmode&) {}, false, false, true},
        {[](FullDevmode& d) { d.job.pageLayout = PageLayout::Nup; }, true, false, true},
        {[](FullDevmode& d) { d.job.pageLayout = PageLayout::Poster; }, true, true, true},
        {[](FullDevmode& d) { d.job.pageLayout = PageLayout::Booklet; }, true, false, true},
        {[](FullDevmode& d) {
             // A booklet by itself blocks adding, but one made in the application does not.
             d.job.pageLayout = PageLayout::Booklet;
             d.model.output.finishing.Set(FinishingFlag::BookletInApplication);
         },
         false, false, true},
        {[](FullDevmode& d) { d.paperSource.selection = PaperSelection::FirstLast; }, true, false, true},
        {[](FullDevmode& d) { d.paperSource.selection = PaperSelection::Transparency; }, true, true, true},
        {[](FullDevmode& d) { d.paperSource.selection = PaperSelection::InsertSheet; }, false, false, false},
        {[](FullDevmode& d) { d.finisher.flags.Set(FinisherFlag::Group); }, false, true, true},
        {[](FullDevmode& d) {
             // InsertSheet alone blocks none of the three. A subset of pages then blocks the
             // covers and the insertions, while ranges can still be added.
             d.paperSource.selection = PaperSelection::InsertSheet;
             d.model.jobOptions.subsetPages[0] = 1;
         },
         false, true, true},
        {rows(kMaxExceptionRows - 1), false, false, true},
        {rows(kMaxExceptionRows), true, false, true},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the index of the case, which tells the
        // failures apart.
        SCOPED_TRACE(&c - cases);
        FullDevmode devmode{};
        c.change(devmode);
        EXPECT_EQ(IsAddBlocked(devmode), c.addBlocked);
        EXPECT_EQ(AreCoverRowsBlocked(devmode), c.coversBlocked);
        EXPECT_EQ(IsInsertionDialogBlocked(devmode), c.insertionsBlocked);
    }
}

TEST(ExceptionList, OnlyRowsAlikeAreEditedAndOnlyNeighboursMerged) {
    FullDevmode devmode{};
    SetRows(devmode, {{1, 3}, {4, 6}, {8, 9}, {10, 10}});
    // Row 3 adjoins row 2, as page 10 follows 9, but now differs from it in its settings.
    devmode.model.exceptions[3].printing = ExceptionPrinting::TwoSided;
    const auto select = [&](std::vector<ExceptionEntry> entries) {
        return AnalyzeExceptionSelection(devmode, entries);
    };

    // Pages 1 to 3 and 4 to 6 meet without a gap and are set alike, so they can become 1 to 6. A
    // single row has nothing to merge with.
    EXPECT_EQ(select({{Kind::Range, 0}, {Kind::Range, 1}}).merged, (ExceptionRange{1, 6}));
    EXPECT_FALSE(select({{Kind::Range, 0}}).merged);
    // Page 7 lies between these two. Being alike they can be edited together under a common range
    // text, but they cannot be merged.
    const ExceptionSelection apart = select({{Kind::Range, 1}, {Kind::Range, 2}});
    EXPECT_EQ(apart.rangeText, L"4-6, 8-9");
    EXPECT_FALSE(apart.merged);
    // Neighbouring rows with different settings are still reported as selected, but without a
    // range text and without a merged range.
    const ExceptionSelection different = select({{Kind::Range, 2}, {Kind::Range, 3}});
    EXPECT_THAT(different.rows, ElementsAre(2, 3));
    EXPECT_TRUE(different.rangeText.empty() && !different.merged);
    // A cover in the selection leaves no rows at all, not even the range selected with it.
    EXPECT_TRUE(select({{Kind::Range, 0}, {Kind::BackCover}}).rows.empty());
}

// GoogleTest builds this fixture anew for each test, so every test starts with its own printer and
// without rows from another. The page works on the settings of open, which can therefore be read
// after Work has returned.
class ExceptionPage : public testing::Test {
protected:
    // Relies on the click having opened the sheet by the time TopWindow is asked. Otherwise the
    // caller would get whatever window is on top.
    static Window OpenSheet(const Window& page, int button) {
        page.Control(button).Click();
        return TopWindow();
    }
    // Adds through the sheet as a user would. The number is an index into the printing list, not a
    // stored value, and one call can create several rows when the text names several ranges.
    static void Add(const Window& page, std::wstring_view pages, int printing) {
        const Window sheet = OpenSheet(page, IDC_EX_ADD);
        sheet.Control(IDC_EX_RANGE).Type(pages);
        sheet.Control(IDC_EX_PRINTING).Select(printing);
        sheet.Control(IDOK).Click();
    }
    DialogOutcome Work(const OpenPrinter::Script& script) {
        return open.WorkPage(DialogKind::ExceptionSettings, script);
    }

    OpenPrinter open;
};

TEST_F(ExceptionPage, RangesAreSplitEditedMergedAndDeleted) {
    Work([&](const Window& page) {
        const Window list = page.Control(IDC_EX_LIST);
        EXPECT_FALSE(page.Control(IDC_EX_DELETE).IsEnabled());
        // Gives two rows, 1-10 and 20-20. The next call puts 3-5 into the first of them, which
        // splits it into 1-2 and 6-10 around the new row.
        Add(page, L"1-10, 20", 1);
        Add(page, L"3-5", 2);
        EXPECT_THAT(list.Entries(), ElementsAre(L"1-2", L"3-5", L"6-10", L"20-20"));

        list.Select(1);
        // An edited row marks the profile changed, as does every other change of the list.
        Perform([&] { open.Settings().job.generalFlags.Clear(GeneralFlag::ProfileModified); });
        const Window sheet = OpenSheet(page, IDC_EX_EDIT);
        EXPECT_EQ(sheet.Control(IDC_EX_RANGE).Text(), L"3-5");
        EXPECT_EQ(sheet.Control(IDC_EX_PRINTING).SelectedIndex(), 2);
        // Gives the middle row the same printing as its neighbours again, since only rows that are
        // alike can be merged.
        sheet.Control(IDC_EX_PRINTING).Select(1);
        EXPECT_EQ(sheet.ShowPage(L"Quality").Control(IDC_EX_QUALITY_RANGE).Text(), L"3-5");
        sheet.Control(IDOK).Click();
        Perform([&] { EXPECT_TRUE(open.Settings().job.generalFlags.Has(GeneralFlag::ProfileModified)); });

        Perform([&] {
            // Selects three rows by changing just their selected state. Together they cover 1-2,
            // 3-5 and 6-10 without a gap and merge into 1-10.
            for (const int row : {0, 1, 2}) ListView_SetItemState(list.Handle(), row, LVIS_SELECTED, LVIS_SELECTED);
        });
        page.Control(IDC_EX_MERGE).Click();
        // The answer No comes first. The list is checked at the start of each round, so the second
        // round proves that No deleted nothing before Yes removes the row 20-20.
        for (const int answer : {IDNO, IDYES}) {
            EXPECT_THAT(list.Entries(), ElementsAre(L"1-10", L"20-20"));
            list.Select(1);
            page.Control(IDC_EX_DELETE).Click();
            AnswerMessageBox(answer);
        }
        page.Control(IDOK).Click();
    });
    // The count is one of rows and not of the ten pages. It is asserted because the lines below
    // read the first row.
    ASSERT_EQ(CountExceptionPages(open.Settings()), 1);
    EXPECT_EQ(open.Settings().model.exceptions[0].lastPage, 10);
    EXPECT_EQ(DescribeExceptionEntry(open.Context(), open.Settings(), {Kind::Range, 0}).settings,
              open.Context().LoadResourceString(IDS_ONE_SIDED));
}

// The settings column reaches the list's edge, and beyond it only as far as a text needs.
TEST_F(ExceptionPage, TheListScrollsSidewaysOnlyForALongText) {
    Work([&](const Window& page) {
        const Window list = page.Control(IDC_EX_LIST);
        const auto columnsWidth = [&] {
            int width = 0;
            Perform([&] {
                for (int column = 0; column < 3; ++column) width += ListView_GetColumnWidth(list.Handle(), column);
            });
            return width;
        };
        RECT area{};
        Perform([&] { GetClientRect(list.Handle(), &area); });
        // With an empty list the three columns fill the client area exactly, so there is nothing
        // to scroll sideways.
        EXPECT_EQ(columnsWidth(), area.right);

        Add(page, L"3-5", 2);
        int needed = 0;
        Perform([&] {
            wchar_t text[512]{};
            ListView_GetItemText(list.Handle(), 0, 2, text, std::size(text));
            needed = ListView_GetStringWidth(list.Handle(), text);
            // The settings column has to be at least as wide as its text, even if the columns
            // together then go beyond the edge.
            EXPECT_GE(ListView_GetColumnWidth(list.Handle(), 2), needed);
        });
        // An empty text would have a width of zero and make the comparison above meaningless.
        EXPECT_GT(needed, 0);
        EXPECT_GE(columnsWidth(), area.right);
    });
}

TEST_F(ExceptionPage, BadRangesAreRefusedAndACancelledSheetLeavesNothing) {
    std::wstring tooMany = L"1";
    // Builds "1,2,3" and so on up to 101, each page a range of its own, which is more than the
    // sheet accepts.
    for (int page = 2; page <= 101; ++page) tooMany += L"," + std::to_wstring(page);
    const DialogOutcome outcome = Work([&](const Window& page) {
        Window sheet = OpenSheet(page, IDC_EX_ADD);
        for (const std::wstring& text : {std::wstring(), std::wstring(L"5-"), tooMany}) {
            // Sets the text directly, since the empty string offers nothing to type. A refusal
            // leaves the sheet open, so one sheet serves for all three texts and for the valid
            // range after them.
            Perform([&] { SetWindowTextW(sheet.Control(IDC_EX_RANGE).Handle(), text.c_str()); });
            OpenPrinter::ExpectRefusal(sheet, IDC_EX_RANGE);
        }
        sheet.Control(IDC_EX_RANGE).Type(L"7");
        sheet.Control(IDC_EX_PRINTING).Select(2);
        // Moves to another page of the sheet first, so that Cancel also has to discard what the
        // page just left had taken over.
        sheet.ShowPage(L"Color");
        sheet.Control(IDCANCEL).Click();
        EXPECT_TRUE(page.Control(IDC_EX_LIST).Entries().empty());

        sheet = OpenSheet(page, IDC_EX_ADD);
        // The new sheet starts from the first entry and not from the choice made in the cancelled
        // one.
        EXPECT_EQ(sheet.Control(IDC_EX_PRINTING).SelectedIndex(), 0);
        sheet.Control(IDCANCEL).Click();
        page.Control(IDOK).Click();
    });
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_EQ(CountExceptionPages(open.Settings()), 0);
}

// Where the job's Color page lacks a row, so does an exception's, and the rows below it move up.
TEST(ExceptionColorPage, ShowsTheRowsOfTheJobsColorPageWithoutGaps) {
    // Returns the whole rectangle, in screen coordinates, so that controls with different parents
    // can be compared.
    const auto topOf = [](const Window& control) {
        RECT rect{};
        Perform([&] { GetWindowRect(control.Handle(), &rect); });
        return rect;
    };
    const auto shown = [](const Window& page, std::initializer_list<int> lists) {
        std::vector<int> visible;
        for (const int list : lists) {
            // Reads the control's own style bit. IsWindowVisible would also depend on the windows
            // around it. The ids are kept in the order given, so the first and last of the result
            // are the top and bottom rows shown.
            if (GetWindowLongW(page.Control(list).Handle(), GWL_STYLE) & WS_VISIBLE) visible.push_back(list);
        }
        return visible;
    };
    // The sample printer lacks matching by device link, which the shared rules allow.
    DeviceDescription withDeviceLinks = DescriptionForModel(1017);
    for (const std::string_view setting :
         {"PSColor$RGBMatching(ICC)", "PSColor$CMYKMatching(ICC)", "PSColor$RGBInput(_)", "PSColor$CMYKInput(_)",
          "Exception$RGBMatching(SAMEJOB)", "Exception$CMYKMatching(SAMEJOB)", "Exception$RGBInput(SAMEJOB)",
          "Exception$CMYKInput(SAMEJOB)"}) {
        std::string& rules = withDeviceLinks.ruleData.ruleText;
        const size_t found = rules.find(std::string(setting) + " :- unsupported.");
        // If the rule text no longer contains such a line, the test stops here instead of running
        // with a description that was not changed.
        ASSERT_NE(found, rules.npos) << setting;
        // Removes the rule up to the line break, which stays. What is erased is the statement that
        // the setting is unsupported, and so the setting becomes available.
        rules.erase(found, rules.find('\n', found) - found);
    }
    // The numbers are the rows expected for RGB and CMYK: 3 and 2 as the printer comes, and all 5
    // and 4 listed below once the rules are removed.
    const std::pair<DeviceDescription, std::pair<size_t, size_t>> cases[] = {{DescriptionForModel(1017), {3, 2}},
                                                                             {withDeviceLinks, {5, 4}}};
    for (const auto& [description, rows] : cases) {
        SCOPED_TRACE(rows.first);
        OpenPrinter open(description);
        open.WorkPage(DialogKind::ExceptionSettings, [&](const Window& page) {
            page.Control(IDC_EX_ADD).Click();
            const Window sheet = TopWindow();
            sheet.Control(IDC_EX_RANGE).Type(L"1");
            const Window color = sheet.ShowPage(L"Color");
            const std::vector<int> rgb = shown(color, {IDC_EX_RGB_MATCHING, IDC_EX_SOURCE_PROFILE, IDC_EX_RGB_INPUT,
                                                       IDC_EX_RGB_PURE_BLACK, IDC_EX_MATCHING_METHOD});
            const std::vector<int> cmyk = shown(
                color, {IDC_EX_CMYK_MATCHING, IDC_EX_SIMULATION_PROFILE, IDC_EX_CMYK_INPUT, IDC_EX_CMYK_PURE_BLACK});
            EXPECT_EQ(rgb.size(), rows.first);
            EXPECT_EQ(cmyk.size(), rows.second);
            // A hidden row keeps the template's place, which the first row shown takes.
            EXPECT_EQ(topOf(color.Control(rgb.front())).top, topOf(color.Control(IDC_EX_RGB_MATCHING)).top);
            EXPECT_EQ(topOf(color.Control(cmyk.front())).top, topOf(color.Control(IDC_EX_CMYK_MATCHING)).top);
            const LONG boxBottom = topOf(color.Control(IDC_EX_RGB_DATA_GROUP)).bottom;
            // Both boxes end at the same height. It follows the RGB rows, the longer column in
            // both cases, and lies less than 20 pixels below the last of them.
            EXPECT_EQ(boxBottom, topOf(color.Control(IDC_EX_CMYK_DATA_GROUP)).bottom);
            EXPECT_GT(boxBottom, topOf(color.Control(rgb.back())).bottom);
            EXPECT_LT(boxBottom, topOf(color.Control(rgb.back())).bottom + 20);
            EXPECT_THAT(desktop::CheckLayout(color.Handle()), testing::IsEmpty());
            sheet.Control(IDCANCEL).Click();
        });
    }
}

// The lists of a few choices have entries as tall as the print style's, and cover nothing that stands below them.
TEST(ExceptionSheet, ShortListsHaveTallEntriesThatCoverNothing) {
    constexpr int kTallEntry = 33;
    OpenPrinter open(SamplePrinter::ColourProduction);
    // The height is given before scaling and compared after it, so the check does not depend on
    // the resolution of the display.
    const LRESULT tall = open.User().ScaleByDisplayY(kTallEntry);
    const auto expectTall = [&](const Window& window, std::initializer_list<int> lists) {
        for (const int id : lists) {
            const Window list = window.Control(id);
            EXPECT_TRUE(list.IsVisible()) << id;
            Perform([&] {
                // Index 0 asks for the height of a list entry, while the client area below shows
                // that the closed field is tall enough for one as well.
                EXPECT_EQ(SendMessageW(list.Handle(), CB_GETITEMHEIGHT, 0, 0), tall) << id;
                RECT field{};
                GetClientRect(list.Handle(), &field);
                EXPECT_GE(field.bottom, tall) << id;
            });
        }
        EXPECT_THAT(desktop::CheckLayout(window.Handle()), testing::IsEmpty());
    };
    open.WorkPage(DialogKind::ExceptionSettings, [&](const Window& page) {
        page.Control(IDC_EX_ADD).Click();
        const Window sheet = TopWindow();
        expectTall(sheet.CurrentPage(), {IDC_EX_SELECT_BY});
        sheet.Control(IDC_EX_RANGE).Type(L"1");
        expectTall(sheet.ShowPage(L"Quality"),
                   {IDC_EX_RESOLUTION, IDC_EX_ADVANCED_SMOOTHING, IDC_EX_SHARPNESS, IDC_EX_DENSITY_FINE});
        expectTall(sheet.ShowPage(L"Color"), {IDC_EX_COLOR_MODE});
        sheet.Control(IDCANCEL).Click();
        page.Control(IDCANCEL).Click();
    });
    // This dialog is opened without the exception sheet, so the state it works on is prepared
    // here, with the shift on.
    open.User().GetException()->subDialog.drawingShift = ToRaw(ExceptionSwitch::On);
    open.Work(DialogKind::ExceptionFinishingAdvanced,
              [&](const Window& dialog) { expectTall(dialog, {IDC_EX_DRAWING_SHIFT}); });
}

TEST_F(ExceptionPage, DetailDialogsCheckTheirNumbers) {
    S3Exception& editor = *open.User().GetException();
    editor.subDialog.drawingShift = ToRaw(ExceptionSwitch::On);
    open.Work(DialogKind::ExceptionFinishingAdvanced, [](const Window& dialog) {
        // 51 lies just outside the range and 5.5 is not a whole number. The limit itself is
        // accepted below, with -50.
        for (const wchar_t* text : {L"51", L"5.5"}) {
            dialog.Control(IDC_EX_BACK_TOP).Type(text);
            OpenPrinter::ExpectRefusal(dialog, IDC_EX_BACK_TOP);
        }
        dialog.Control(IDC_EX_BACK_TOP).Type(L"-50");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(editor.current.shiftBackTop, -50);

    editor.subDialog.halftoneFrequencySetting = ExceptionScreenSetting::Specified;
    open.Work(DialogKind::ExceptionHalftoneCustom, [](const Window& dialog) {
        // The second is 40.4 in 16 bits.
        for (const wchar_t* text : {L"39.9", L"6594"}) {
            dialog.Control(IDC_EX_HALFTONE_FREQ).Type(text);
            // The frequency is kept in tenths, so 6594 becomes 65940. Less 65536 that is 404,
            // which would pass as 40.4 if the number were cut to 16 bits before the check.
            OpenPrinter::ExpectRefusal(dialog, IDC_EX_HALFTONE_FREQ);
        }
        dialog.Control(IDC_EX_HALFTONE_FREQ).Type(L"150.0");
        dialog.Control(IDOK).Click();
    });
    // 150.0 is stored as 1500, in tenths.
    EXPECT_EQ(editor.current.halftoneFrequency, 1500);
}

}  // namespace
}  // namespace vms::test
