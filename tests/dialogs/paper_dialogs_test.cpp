/*
 * Tests the dialogs about paper: inserted sheets, covers, paper sources, custom sizes and clear
 * toner, along with the rules beneath them. Rules such as ParsePageList, InsertionTable and
 * ParsePaperLength are called directly with small inputs. The dialogs are worked by scripts on an
 * ItemSheet, whose settings are prepared before a dialog opens and checked after it closes.
 * Several tests open the same dialog more than once on one sheet, so a later run starts from what
 * the earlier one stored. Direct window messages go through Perform, and pictures are compared as
 * pixels drawn on a canvas.
 */
#include <set>

#include "context/page_context.h"
#include "context/ui/bitmap_drawing.h"
#include "device/configuration/configuration.h"
#include "dialogs/item_sheet.h"
#include "dialogs/page_setup/custom_paper_rules.h"
#include "dialogs/paper/insertion_table.h"
#include "dialogs/paper/source_papers.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_table.h"
#include "resources/inserts/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "support/core/form_store.h"
#include "support/device/simulated_printer.h"
#include "support/import_hook.h"
#include "support/preview/canvas.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;

// One number for each entry in the table's order, so a page with two sheets appears twice.
std::vector<int> PagesOf(const InsertionTable& table) {
    std::vector<int> pages;
    for (const Insertion& entry : table.Entries()) pages.push_back(entry.page);
    return pages;
}

constexpr int kSourcePictureWidth = 19;
constexpr int kSourcePictureHeight = 16;

// Draws on a fresh canvas of the picture's size and returns the pixels, so that pictures from
// different image lists can be compared by value.
std::vector<COLORREF> Drawn(HIMAGELIST pictures, int index) {
    const Canvas canvas(kSourcePictureWidth, kSourcePictureHeight);
    ImageList_Draw(pictures, index, canvas.Dc(), 0, 0, ILD_NORMAL);
    return canvas.Pixels();
}

/// The picture beside a row of the source list.
std::vector<COLORREF> PictureOfRow(const Window& list, int row) {
    // Filled inside Perform and returned after it; the list is asked which picture the row has and
    // draws it from its own small image list.
    std::vector<COLORREF> pixels;
    Perform([&] {
        LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
        ListView_GetItem(list.Handle(), &item);
        pixels = Drawn(ListView_GetImageList(list.Handle(), LVSIL_SMALL), item.iImage);
    });
    return pixels;
}

// Loads the resource with the same width and transparent colour for each picture. The image list
// is freed on return, after the pixels have been copied out.
std::vector<COLORREF> PictureOf(DriverContext& context, UINT picture) {
    const UniqueImageList pictures(
        context.Resources().LoadImageList(picture, kSourcePictureWidth, 1, kTransparentColor));
    return Drawn(pictures.Get(), 0);
}

// The page is left unset, because InsertionTable::Add takes the pages from its runs and uses this
// sheet as the pattern for each of them.
Insertion Sheet(PrintedSides sides, std::uint8_t kind = 0, std::uint8_t source = 0) {
    Insertion sheet{.sourceIndex = source};
    sheet.SetSides(sides);
    sheet.SetKind(kind);
    return sheet;
}

// The pages must be in range by value, not by number of digits: 0003 is page 3, while 1000 is
// refused. Blanks may stand around a number or a dash but not part two numbers.
TEST(Insertions, PageLists) {
    EXPECT_THAT(ParsePageList(L"0003, 5 -7,10", false, false),
                testing::Optional(ElementsAre(PageRun{3, 3}, PageRun{5, 7}, PageRun{10, 10})));
    // The last two rows fail on their total: 2-102 is 101 pages, and 2-61 with 100-140 is 60 + 41
    // = 101, one more than the hundred insertions a table holds.
    for (const wchar_t* bad : {L"", L"0", L"1", L"5-3", L"3,,4", L"3-", L"3,", L"12a", L"1 2", L"2-3-4", L"1000",
                               L"2-102", L"2-61,100-140"}) {
        EXPECT_FALSE(ParsePageList(bad, false, false)) << WideToAnsiACP(bad);
    }
    // With both flags set, page 1 and a number of four digits are allowed; both were refused
    // above.
    EXPECT_TRUE(ParsePageList(L"1,9999", true, true));
}

TEST(Insertions, APageGetsOneSheetUnlessEachHasItsSource) {
    // Out of order and with page 5 twice, so that Add has to sort and merge. Page 1 is dropped as
    // well, since it gets no sheet from this kind.
    const PageRun runs[] = {{5, 5}, {1, 3}, {5, 5}};
    SourcePart source{};
    InsertionTable single(source, false);
    single.Add(runs, Sheet(PrintedSides::None));
    EXPECT_THAT(PagesOf(single), ElementsAre(2, 3, 5));

    // Built on the same SourcePart, so it starts with the sheets on pages 2, 3 and 5 that the
    // first table stored.
    InsertionTable several(source, true);
    EXPECT_TRUE(several.CanPlace(runs, PrintedSides::None));
    // Page 3 already has a sheet that is not printed, and one that is printed on its front cannot
    // join it. The last check of this test is the reverse case, on page 1.
    EXPECT_FALSE(several.CanPlace(std::array{PageRun{3, 4}}, PrintedSides::Front));
    // Page 2 now has two sheets. The new source also reaches sheets that were there before: page 5
    // was added with source 0 and ends with source 4.
    several.Add(std::array{PageRun{1, 2}}, Sheet(PrintedSides::Front, Insertion::kWithSource, 4));
    EXPECT_THAT(PagesOf(several), ElementsAre(1, 2, 2, 3, 5));
    EXPECT_EQ(several.Entries().back().sourceIndex, 4);
    EXPECT_FALSE(several.CanPlace(std::array{PageRun{1, 1}}, PrintedSides::None));
}

TEST(Insertions, ACoverAndAFullTableRefuse) {
    SourcePart source{.sheets = SheetFlag::FrontCover, .frontCoverSides = PrintedSides::Both};
    InsertionTable table(source, true);
    // Exactly a hundred pages, so the Add that succeeds below fills the table.
    const PageRun second[] = {{2, 101}};
    EXPECT_EQ(table.Add(second, Sheet(PrintedSides::Front, 1)), MessageId::ChapterConflictsWithCover);
    EXPECT_EQ(table.Add(second, Sheet(PrintedSides::None)), std::nullopt);
    // A count beyond the array, written straight into the settings as a damaged job might have it.
    // Add must refuse, and the count is brought back to the maximum.
    source.insertionCount = 3000;
    EXPECT_EQ(table.Add(second, Sheet(PrintedSides::None)), MessageId::TooManyInsertions);
    EXPECT_EQ(source.insertionCount, kMaxInsertions);
}

// The tabs of a set come from one source, but a refused Add changes none of them.
TEST(Insertions, TabsAddedTakeEveryTabToTheirSourceUnlessRefused) {
    constexpr std::uint8_t kTab = 2;
    const auto sources = [](const InsertionTable& table) {
        std::set<int> indices;
        for (const Insertion& entry : table.Entries()) indices.insert(entry.sourceIndex);
        return indices;
    };
    SourcePart source{};
    InsertionTable table(source, false);
    // The tabs on pages 2 to 4 start with source 1. Adding page 9 from source 4 takes them along,
    // so a single source remains.
    table.Add(std::array{PageRun{2, 4}}, Sheet(PrintedSides::None, kTab, 1));
    EXPECT_EQ(table.Add(std::array{PageRun{9, 9}}, Sheet(PrintedSides::None, kTab, 4)), std::nullopt);
    EXPECT_THAT(sources(table), ElementsAre(4));

    // Pages 10 to 105 are 96 sheets; with the three and the one before them they make the hundred
    // that fill the table.
    table.Add(std::array{PageRun{10, 105}}, Sheet(PrintedSides::None, kTab, 4));
    ASSERT_EQ(table.Entries().size(), kMaxInsertions);
    // There is no room for page 200, so source 6 must not have reached the tabs already stored.
    EXPECT_EQ(table.Add(std::array{PageRun{200, 200}}, Sheet(PrintedSides::None, kTab, 6)),
              MessageId::TooManyInsertions);
    EXPECT_THAT(sources(table), ElementsAre(4));
}

TEST(InsertedSheets, AreAddedDeletedAndClearedWithTheirKind) {
    ItemSheet sheet(SamplePrinter::Production);
    // The dialog is about inserted sheets, so the job has to select them before it opens.
    sheet.Settings().paperSource.selection = PaperSelection::InsertSheet;
    sheet.Work(DialogKind::InsertingSheet, [](const Window& dialog) {
        // An unfinished range keeps Add disabled, so it cannot be clicked until the list of pages
        // is complete.
        dialog.Control(IDC_INSERTION_PAGES).Type(L"9-");
        EXPECT_FALSE(dialog.Control(IDC_INSERTION_ADD).IsEnabled());
        dialog.Control(IDC_INSERTION_PAGES).Type(L"9,3-4");
        dialog.Control(IDC_INSERTION_ADD).Click();
        // The rows are in page order, 3, 4 and 9, whatever the order typed. Row 1 is page 4, which
        // leaves 3 and 9 for the second dialog.
        dialog.Control(IDC_INSERTIONS).Select(1);
        dialog.Control(IDC_INSERTION_DELETE).Click();
        dialog.Control(IDOK).Click();
    });
    sheet.Work(DialogKind::InsertingSheet, [](const Window& dialog) {
        EXPECT_THAT(dialog.Control(IDC_INSERTIONS).Entries(), ElementsAre(L"3", L"9"));
        // Another kind of sheet empties the list, but only within the dialog: after Cancel the job
        // still has its two insertions.
        dialog.Control(IDC_INSERT_SHEET).Select(1);
        EXPECT_THAT(dialog.Control(IDC_INSERTIONS).Entries(), ElementsAre());
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_EQ(sheet.Settings().model.source.insertionCount, 2);

    // Pages that were refused stay typed, to be mended.
    InsertionTable(sheet.Settings().model.source, true).Add(std::array{PageRun{2, 101}}, Sheet(PrintedSides::None));
    sheet.Work(DialogKind::InsertingSheet, [&](const Window& dialog) {
        // The pages added just before leave no room, so even a single one is refused. The text
        // must survive the refusal.
        dialog.Control(IDC_INSERTION_PAGES).Type(L"200");
        sheet.ExpectRefusal(dialog, MessageId::TooManyInsertions, IDC_INSERTION_PAGES, IDC_INSERTION_ADD);
        EXPECT_EQ(dialog.Control(IDC_INSERTION_PAGES).Text(), L"200");
        dialog.Control(IDCANCEL).Click();
    });
}

// The media library greys its own choices for a user who may not change settings, so it stays open to look at.
TEST(InsertedSheets, WithoutPermissionTheTableIsLockedButTheMediaCanBeLookedAt) {
    ItemSheet sheet(SamplePrinter::Production);
    sheet.Settings().paperSource.selection = PaperSelection::InsertSheet;
    // Takes only the bits within the mask, so other sheet flags of the job keep their values.
    sheet.Settings().model.source.sheets.CopyFrom(SheetFlag::IndexPaper, kInsertedSheetFlags);
    // Set before the dialog opens, which then has to come up with its controls already locked.
    sheet.User().SetPermission(Permission::SelectOnly);
    sheet.Work(DialogKind::InsertingSheet, [](const Window& dialog) {
        for (const int id : {IDC_INSERTIONS, IDC_INSERTION_PAGES, IDC_INSERTION_ADD, IDC_INSERT_MEDIA})
            EXPECT_FALSE(dialog.Control(id).IsEnabled()) << id;
        EXPECT_TRUE(dialog.Control(IDC_INSERT_MEDIA_BUTTON).IsEnabled());
        dialog.Control(IDCANCEL).Click();
    });
}

TEST(Covers, CloseWithoutADeviceConfiguration) {
    ItemSheet sheet(SamplePrinter::Production);
    CreateItemManager(sheet.User());
    UserDataMembers& members = sheet.User().Members();
    // These three are taken away after the sheet was built, so the dialog has to open and close
    // again without them.
    members.identityQuery = nullptr;
    members.mediaQuestions = nullptr;
    members.configuration = nullptr;
    WorkDialog(sheet.sheet, DialogKind::FrontAndBackCover, [](const Window& dialog) {
        dialog.Control(IDCANCEL).Click();
        EXPECT_FALSE(dialog.Exists());
    });
}

TEST(Covers, ShowTheJobsCoversWithTheirOwnPictures) {
    // Static, like the next, because the hook needs a plain function pointer and a lambda that
    // captures cannot become one.
    static std::vector<UINT> loaded;
    static decltype(&LoadBitmapW) original;
    const ImportHook hook(
        nullptr, "LoadBitmapW", +[](HINSTANCE module, LPCWSTR name) {
            // Resources are asked for by number here, and the number travels in the pointer's
            // place.
            loaded.push_back(static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
            return original(module, name);
        });
    // Has to be set before the first dialog opens: the hook calls through this pointer and would
    // otherwise jump to null.
    original = hook.Original<decltype(LoadBitmapW)>();

    // Walks upwards from 1001 to the first model that has the feature, or lacks it, as asked. The
    // tests then do not depend on a particular model, but the loop ends only if such a model
    // exists.
    const auto modelWhere = [](bool choice) {
        ModelNumber model = 1001;
        while (TestModelFeature(model, Feature::CoverChoice) != choice) ++model;
        return model;
    };
    for (const bool choice : {false, true}) {
        ItemSheet sheet(modelWhere(choice));
        sheet.Settings().model.source.sheets = SheetFlag::BackCover;
        sheet.Work(DialogKind::FrontAndBackCover, [&](const Window& dialog) {
            const Canvas canvas;
            std::set<UINT> drawn;
            // On the dialog's thread, so that no paint of another control comes between.
            Perform([&] {
                // Drops what was loaded while the dialog opened and painted itself, so that only
                // the two requests below are counted.
                loaded.clear();
                for (const int id : {IDC_FRONT_COVER_PICTURE, IDC_BACK_COVER_PICTURE}) {
                    // Lives on the stack, which is enough because SendMessageW returns only after
                    // the dialog has drawn.
                    const DRAWITEMSTRUCT item{.CtlType = ODT_STATIC,
                                              .CtlID = static_cast<UINT>(id),
                                              .itemAction = ODA_DRAWENTIRE,
                                              .hwndItem = dialog.Control(id).Handle(),
                                              .hDC = canvas.Dc(),
                                              .rcItem = {0, 0, 40, 40}};
                    SendMessageW(dialog.Handle(), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
                }
                drawn.insert(loaded.begin(), loaded.end());
            });
            // With the choice, the front picture shows which covers the job has.
            const std::set<UINT> front = choice ? std::set<UINT>{IDB_COVER_PREVIEW_BACK, IDB_COVER_PREVIEW_BACK_MASK}
                                                : std::set<UINT>{IDB_COVER_PREVIEW_FRONT, IDB_COVER_PREVIEW_FRONT_MASK};
            // Without the choice four bitmaps are expected, a picture and a mask for each cover.
            // With it the front picture is that of the back cover, so the set shrinks to two.
            std::set<UINT> shown = front;
            shown.insert({IDB_COVER_PREVIEW_BACK, IDB_COVER_PREVIEW_BACK_MASK});
            EXPECT_EQ(drawn, shown) << choice;
            dialog.Control(IDCANCEL).Click();
        });
    }
}

TEST(PaperSources, KeepTheirPaperAndAtLeastOneMedium) {
    ItemSheet sheet;
    PsOptionBlock& options = sheet.Options();
    // The media start as the device reports them, which is why changing them by hand has to be
    // confirmed below.
    options.mediaFromDevice = 1;
    // With a single medium available, clearing the selection leaves nothing, and the dialog has to
    // restore one.
    if (const auto plain = FindMediaIndex(MediaType::Plain)) options.availableMedia.SetSingleMediaBit(*plain);
    // Makes the same changes each time and leaves by the button given, then returns the paper that
    // the source has in the bin list. Comparing Cancel with OK shows when the change is stored.
    const auto choose = [&](int button) {
        std::wstring source;
        sheet.Work(DialogKind::PaperSourceSettings, [&](const Window& dialog) {
            dialog.Control(IDC_SOURCE_LIST).Select(1);
            // The bin list is searched by this name afterwards, because its order need not be that
            // of the dialog's rows.
            source = dialog.Control(IDC_SOURCE_NAME).Text();
            dialog.Control(IDC_SOURCE_PAPER).Select(L"Executive");
            const Window media = dialog.Control(IDC_AVAILABLE_MEDIA);
            Perform([&] {
                // Index -1 with FALSE clears every row. A list box does not notify its parent of a
                // selection set by message, so LBN_SELCHANGE is sent by hand.
                SendMessageW(media.Handle(), LB_SETSEL, FALSE, -1);
                SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(media.Id(), LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(media.Handle()));
            });
            sheet.ExpectMessage(MessageId::ConfirmMediaChange, IDYES);
            sheet.ExpectMessage(MessageId::NoMediaTypeSelected);
            EXPECT_EQ(SendMessageW(media.Handle(), LB_GETSELCOUNT, 0, 0), 1);
            dialog.Control(button).Click();
        });
        const auto bins = sheet.sheet.Context().Core().GetBinList();
        // The result is used without a check, so the name shown in the dialog must be in the bin
        // list.
        return std::ranges::find(bins, source, [](const BinListRow& bin) { return FieldText(bin.name); })->paperId;
    };
    EXPECT_NE(choose(IDCANCEL), PaperId::Executive);
    // The confirmed change of media is undone by Cancel as well, not just the paper.
    EXPECT_EQ(options.mediaFromDevice, 1U);
    EXPECT_EQ(choose(IDOK), PaperId::Executive);
    EXPECT_EQ(options.sources[1].paper, PaperId::Executive);
}

TEST(PaperSources, TheSwitchOfASourceSaysThatItChoosesAutomaticSelection) {
    ItemSheet sheet;
    sheet.Work(DialogKind::PaperSourceSettings, [](const Window& dialog) {
        // The ampersand belongs to the text: it marks the access key.
        EXPECT_EQ(dialog.Control(IDC_SOURCE_AUTO_SELECT).Text(), L"&Use for automatic selection");
        dialog.Control(IDCANCEL).Click();
    });
}

// The row pictures whether the source is used for automatic selection, as the switch says and OK stores.
TEST(PaperSources, TheRowOfASourcePicturesItsAutomaticSelection) {
    ItemSheet sheet;
    DriverContext& context = sheet.sheet.Context();
    const auto used = PictureOf(context, IDB_SOURCE_AUTO_SELECT);
    const auto unused = PictureOf(context, IDB_SOURCE_NOT_AUTO_SELECT);
    // If both pictures were alike, the comparisons of the rows below would prove nothing.
    ASSERT_NE(used, unused);
    const auto storedAfter = [&](bool chosen) {
        sheet.Work(DialogKind::PaperSourceSettings, [&](const Window& dialog) {
            const Window list = dialog.Control(IDC_SOURCE_LIST);
            list.Select(1);
            // A paper that fits both ways leaves the choice to the user.
            dialog.Control(IDC_SOURCE_PAPER).Select(L"Executive");
            const Window box = dialog.Control(IDC_SOURCE_AUTO_SELECT);
            ASSERT_TRUE(box.IsEnabled());
            // Clicks only when the box is not yet as wanted, so the test does not rest on its
            // initial state.
            if (box.IsChecked() != chosen) box.Click();
            EXPECT_EQ(PictureOfRow(list, 1), chosen ? used : unused);
            // This click and the one after cancel each other out. The row must follow both, and OK
            // then stores the state that was asked for.
            box.Click();
            EXPECT_EQ(PictureOfRow(list, 1), chosen ? unused : used);
            box.Click();
            dialog.Control(IDOK).Click();
        });
        return sheet.Options().sources[1].autoSelection;
    };
    EXPECT_EQ(storedAfter(true), AutoSelection::On);
    EXPECT_EQ(storedAfter(false), AutoSelection::Off);
}

// Where the feed tables say nothing of a paper, a source is used for automatic selection once the user has looked at
// it, and not before. Where they want it used, it is from the start.
TEST(PaperSources, ASourceThatTheFeedTablesDoNotKnowKeepsItsChoiceUntilItIsShown) {
    const auto isCassette = [](BinId bin) {
        return IsOneOf(bin, {BinId::Cassette1, BinId::Cassette2, BinId::Cassette3, BinId::Cassette4});
    };
    ItemSheet sheet;
    // Stores the printer's sources first, since the loop below picks out the cassettes by their
    // bins.
    sheet.Work(DialogKind::PaperSourceSettings, [](const Window& dialog) { dialog.Control(IDOK).Click(); });
    for (SourceSetting& source : sheet.Options().sources) {
        if (!isCassette(source.bin)) continue;
        source.paper = source.bin == BinId::Cassette3 ? PaperId::A3 : PaperId::JapanesePostcard;
        // Secures the premise: the feed tables must want A3 from cassette 3 and say nothing of the
        // postcard, or the results below would mean something else.
        ASSERT_EQ(GetFeedChoice(1017, source.paper, source.bin),
                  source.paper == PaperId::A3 ? FeedChoice::ShortEdge : FeedChoice::None);
        // Every cassette starts switched off, so each one found on later was turned on by the
        // dialog.
        source.autoSelection = AutoSelection::Off;
    }
    // Opens the dialog, lets `look` visit sources, presses OK and lists the cassettes now in use,
    // in the order of the settings.
    const auto usedAfter = [&](const std::function<void(const Window&)>& look) {
        sheet.Work(DialogKind::PaperSourceSettings, [&](const Window& dialog) {
            look(dialog);
            dialog.Control(IDOK).Click();
        });
        std::vector<BinId> used;
        for (const SourceSetting& source : sheet.Options().sources) {
            if (isCassette(source.bin) && source.autoSelection == AutoSelection::On) used.push_back(source.bin);
        }
        return used;
    };
    // No source is selected here, and yet cassette 3 is switched on, because the feed tables want
    // it.
    EXPECT_THAT(usedAfter([](const Window&) {}), ElementsAre(BinId::Cassette3));
    // Runs on the result of the call before, so cassette 3 is still on; showing Drawer 2 adds
    // cassette 2 and none of the other postcard sources.
    EXPECT_THAT(usedAfter([](const Window& dialog) { dialog.Control(IDC_SOURCE_LIST).Select(L"Drawer 2"); }),
                ElementsAre(BinId::Cassette2, BinId::Cassette3));
}

TEST(PaperSources, AreKeptUpToTheRowsOfTheSettings) {
    // Taken from the array itself, so the test follows if the settings get more or fewer rows.
    static constexpr size_t kRows = std::size(PsOptionBlock{}.sources);
    DeviceDescription description = DescriptionForModel(1017);
    // Twenty more bins than the model has, each with its own letter for a name. What does not fit
    // into the rows must be left out, not written past them.
    for (int bin = 0; bin < 20; ++bin) {
        description.features.bins.push_back({.name = std::wstring(40, static_cast<wchar_t>(L'a' + bin)),
                                             .id = BinId::FormSource,
                                             .papers = {PaperId::A4}});
    }
    ItemSheet sheet(description);
    sheet.Work(DialogKind::PaperSourceSettings, [](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_SOURCE_LIST).Entries().size(), kRows);
        dialog.Control(IDOK).Click();
    });
    const SourceSetting& last = sheet.Options().sources[kRows - 1];
    // The forty letters are cut to the field's size less one, which leaves room for the
    // terminator.
    EXPECT_EQ(FieldText(last.name).size(), std::size(last.name) - 1);
}

TEST(PaperSources, AnEnvelopeFeederTakesOnlyItsOwnPapers) {
    DeviceDescription description = DescriptionForModel(1017);
    // The unit's feeder takes one paper only, so A4 can be allowed only by a source that the
    // feeder does not occupy.
    description.features.options.sourceUnits.units = {{L"4", {{L"Feeder", BinId::Envelope, {PaperId::EnvelopeDl}}}}};
    PsOptionBlock options{.feeders = Feeder::EnvelopeFeeder};
    const auto takes = [&](PaperId paper) {
        // Adds two truth values, so 1 means that exactly one of the two cassettes takes the paper.
        // The test does not say which, only that the envelope and A4 each find one.
        return IsPaperAllowedInSource(description, options, BinId::Cassette1, paper) +
               IsPaperAllowedInSource(description, options, BinId::Cassette2, paper);
    };
    EXPECT_EQ(takes(PaperId::EnvelopeDl), 1);
    EXPECT_EQ(takes(PaperId::A4), 1);
}

TEST(CustomPaper, ALimitTypedInInchesIsTheLimit) {
    // Lengths are in tenths of a millimetre, so the upper limit is 297.0 mm.
    const LengthRange range{1000, 2970};
    // 297.09 mm is 2970.9 tenths; the rest is cut off and the limit met. 297.1 mm is 2971 and too
    // long.
    EXPECT_EQ(ParsePaperLength(L"297,09", L',', false, range), 2970U);
    EXPECT_EQ(ParsePaperLength(L"297.1", L'.', false, range), std::nullopt);
    // 17.01 inches times 254 is 4320.54 tenths, cut to 4320. The limit written in inches with two
    // decimals is thus accepted again.
    EXPECT_EQ(ParsePaperLength(L"17.01", L'.', true, {1000, 4320}), 4320U);
    EXPECT_EQ(ParsePaperLength(L"1200", L'.', false, {1000, 12000}), 12000U);
}

TEST(CustomPaper, IsSavedReplacedAndDeletedUnlessInUse) {
    // Made before the sheet, so that its forms are among the papers from the start.
    FormStore forms;
    forms.Add(L"Card", 1500, 2200);
    forms.Add(L"Menu", 1600, 2900);
    ItemSheet sheet;
    CoreInstance& core = sheet.sheet.Context().Core();
    // This is the paper named Menu, which is why its deletion is refused below.
    ASSERT_TRUE(core.SetPaper(sheet.Settings().job.pageSize, PaperId{301}));
    sheet.Settings().model.preferences.units = UnitFlag::Millimetres;
    // A size may bring any number of advice boxes, or none, so all that are up are answered before
    // the script goes on.
    const auto dismissAdvice = [] {
        while (TopWindow().IsMessageBox()) AnswerMessageBox(IDOK);
    };
    WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_CUSTOM_SAVE).IsEnabled());
        EXPECT_FALSE(dialog.Control(IDC_CUSTOM_DELETE).IsEnabled());
        // The name of a standard paper cannot be given to a custom one.
        dialog.Control(IDC_CUSTOM_NAME).Type(L"A4");
        sheet.ExpectRefusal(dialog, MessageId::PaperNameRejected, IDC_CUSTOM_NAME, IDC_CUSTOM_SAVE);
        dialog.Control(IDC_CUSTOM_NAME).Type(L" Flyer ");
        // The width is judged when the unit is switched, not just on saving. The refused switch is
        // taken back, so millimetres stay checked.
        dialog.Control(IDC_CUSTOM_WIDTH).Type(L"9999");
        sheet.ExpectRefusal(dialog, MessageId::PaperSizeOutOfRange, IDC_CUSTOM_WIDTH, IDC_CUSTOM_INCHES);
        EXPECT_TRUE(dialog.Control(IDC_CUSTOM_MILLIMETERS).IsChecked());
        dialog.Control(IDC_CUSTOM_WIDTH).Type(L"250");
        // 250 by 240 is refused because the length is below the width; 260.5 then passes.
        dialog.Control(IDC_CUSTOM_LENGTH).Type(L"240");
        sheet.ExpectRefusal(dialog, MessageId::PaperLengthBelowWidth, IDC_CUSTOM_LENGTH, IDC_CUSTOM_SAVE);
        dialog.Control(IDC_CUSTOM_LENGTH).Type(L"260.5");
        dialog.Control(IDC_CUSTOM_SAVE).Click();
        dismissAdvice();
        const Window list = dialog.Control(IDC_CUSTOM_LIST);
        // The blanks typed around the name are gone.
        EXPECT_EQ(list.SelectedEntry(), L"Flyer (Custom)");

        list.Select(L"Menu (Custom)");
        dialog.Control(IDC_CUSTOM_DELETE).Click();
        sheet.ExpectMessage(MessageId::PaperInUse);
        // A paper in use cannot be deleted but may be overwritten. The job's page follows: a width
        // of 170 mm gives the extent of 1700 checked below.
        dialog.Control(IDC_CUSTOM_WIDTH).Type(L"170");
        dialog.Control(IDC_CUSTOM_SAVE).Click();
        sheet.ExpectMessage(MessageId::ConfirmOverwritePaper, IDYES);
        dismissAdvice();
        list.Select(L"Card (Custom)");
        dialog.Control(IDC_CUSTOM_DELETE).Click();
        sheet.ExpectMessage(MessageId::ConfirmDeletePaper, IDYES);
        // Saving and deleting take effect at once, so Cancel does not bring Card back.
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_EQ(forms.Find(L"Card"), nullptr);
    const PaperRecord& page = sheet.Settings().job.pageSize;
    EXPECT_EQ(FieldText(FindPaper(core.GetPaperList(), page.id)->displayName), L"Menu");
    EXPECT_EQ(page.extent, (PaperExtent{1700, 2900}));

    // The papers of a book are in use too, and follow their forms by name when a delete numbers the forms anew.
    const auto formNamed = [&](std::wstring_view name) {
        for (const PaperListRow& paper : core.GetPaperList()) {
            if (FieldText(paper.displayName) == name) return paper.paperId;
        }
        return PaperId::None;
    };
    // The one with the lower number is deleted, so that the other can move up. Deleting the higher
    // one would leave the numbers as they are and test nothing.
    const bool menuFirst = ToRaw(formNamed(L"Menu")) < ToRaw(formNamed(L"Flyer"));
    const std::wstring first = menuFirst ? L"Menu" : L"Flyer";
    const std::wstring last = menuFirst ? L"Flyer" : L"Menu";
    // Frees both custom papers from the job's own page, so only the papers of the book can still
    // count as use.
    ASSERT_TRUE(core.SetPaper(sheet.Settings().job.pageSize, PaperId::A4));
    sheet.Settings().job.outputSize.id = PaperId::A4;
    OutputPart& output = sheet.Settings().model.output;
    output.coverPaper = formNamed(first);
    output.bodyPaper = output.finishedPaper = formNamed(last);
    // Takes the message that the delete must bring. A confirmation is answered with Yes, so the
    // paper goes; the refusal is merely acknowledged.
    const auto deleteFirst = [&](MessageId answer) {
        WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
            dialog.Control(IDC_CUSTOM_LIST).Select(first + L" (Custom)");
            dialog.Control(IDC_CUSTOM_DELETE).Click();
            sheet.ExpectMessage(answer, answer == MessageId::ConfirmDeletePaper ? IDYES : IDOK);
            dialog.Control(IDCANCEL).Click();
        });
    };
    // Refused on account of the cover alone, the only part of the book that has this paper. Once
    // the cover is A4 the delete goes through.
    deleteFirst(MessageId::PaperInUse);
    output.coverPaper = PaperId::A4;
    deleteFirst(MessageId::ConfirmDeletePaper);
    EXPECT_EQ(forms.Find(first), nullptr);
    // Both numbers must still lead to the paper of the same name after the delete.
    for (const PaperId used : {output.bodyPaper, output.finishedPaper}) {
        const PaperListRow* paper = FindPaper(core.GetPaperList(), used);
        ASSERT_TRUE(paper);
        EXPECT_EQ(FieldText(paper->displayName), last);
    }
}

// The advice on a size is worth reading whatever becomes of the name.
TEST(CustomPaper, TheSizesAdviceComesBeforeTheNameIsJudged) {
    FormStore forms;
    forms.Add(L"Card", 1500, 2200);
    // Kept in the store's own unit, to compare with the width after the overwrite has been
    // declined.
    const LONG cardWidth = forms.Find(L"Card")->size.cx;
    ItemSheet sheet(1006);
    sheet.Settings().model.preferences.units = UnitFlag::Millimetres;
    WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
        dialog.Control(IDC_CUSTOM_WIDTH).Type(L"100");
        dialog.Control(IDC_CUSTOM_LENGTH).Type(L"150");
        dialog.Control(IDC_CUSTOM_NAME).Type(L"A4");
        dialog.Control(IDC_CUSTOM_SAVE).Click();
        // Two messages in this order, and no third: the advice on feeding, then the refusal of the
        // name.
        sheet.ExpectMessage(MessageId::CustomSizeNeedsManualFeed);
        sheet.ExpectMessage(MessageId::PaperNameRejected);
        EXPECT_FALSE(TopWindow().IsMessageBox());

        // This name is a custom paper already, so the second message asks about overwriting. The
        // answer No must leave the stored form with its old width.
        dialog.Control(IDC_CUSTOM_NAME).Type(L"Card");
        dialog.Control(IDC_CUSTOM_SAVE).Click();
        sheet.ExpectMessage(MessageId::CustomSizeNeedsManualFeed);
        sheet.ExpectMessage(MessageId::ConfirmOverwritePaper, IDNO);
        EXPECT_FALSE(TopWindow().IsMessageBox());
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_EQ(forms.Find(L"Card")->size.cx, cardWidth);
}

TEST(CustomPaper, NameAndSizeShareTheListButTheScrollBarsRoom) {
    ItemSheet sheet;
    WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
        const ListColumns columns = ColumnsOf(dialog.Control(IDC_CUSTOM_LIST));
        const int room = GetSystemMetrics(SM_CYVTHUMB);
        // Half of what remains beside the scroll bar, rounded up. With a width of 200 and a room
        // of 17 the name gets 184 / 2 = 92 and the size 200 - 92 - 17 = 91.
        const int name = (columns.clientWidth - room + 1) / 2;
        EXPECT_THAT(columns.widths, ElementsAre(name, columns.clientWidth - name - room));
        // A mark's room before each name, and no mark in it.
        Perform([&] {
            const HWND list = dialog.Control(IDC_CUSTOM_LIST).Handle();
            int width = 0;
            int height = 0;
            ImageList_GetIconSize(ListView_GetImageList(list, LVSIL_SMALL), &width, &height);
            EXPECT_EQ(width, 6);
            // Without a row the loop below would pass without checking anything.
            ASSERT_GT(ListView_GetItemCount(list), 0);
            for (int row = 0; row < ListView_GetItemCount(list); ++row) {
                LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
                ListView_GetItem(list, &item);
                // The 6 pixels are only an indent: each row has to say that it has no picture.
                EXPECT_EQ(item.iImage, I_IMAGENONE) << row;
            }
        });
        dialog.Control(IDCANCEL).Click();
    });
}

TEST(CustomPaper, ThirtyAreEnough) {
    FormStore forms;
    // Each form is a tenth of a millimetre longer than the one before, so no two have the same
    // size.
    for (int i = 0; i < kMaxCustomPapers; ++i) forms.Add(L"Size " + std::to_wstring(i), 1500, 2200 + i);
    ItemSheet sheet;
    WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
        dialog.Control(IDC_CUSTOM_NAME).Type(L"One more");
        dialog.Control(IDC_CUSTOM_SAVE).Click();
        ExpectMessageAbout(L"up to 30");
        // The name that could not be saved is still typed, so OK asks before discarding it. No
        // returns to the dialog.
        dialog.Control(IDOK).Click();
        sheet.ExpectMessage(MessageId::ConfirmDiscardPaper, IDNO);
        EXPECT_TRUE(dialog.Exists());
    });
}

TEST(CustomPaper, LongPaperTooNarrowToFeedIsRefusedInEitherUnit) {
    DeviceDescription description = DescriptionForModel(1058);
    // Raised so that the length typed below is within the limits. Only the width can then be the
    // reason for the refusal.
    description.features.customSizes.front().maxSize = {.width = 3300, .length = 12000};
    ItemSheet sheet(description);
    sheet.Options().functions.Set(DeviceFunction::LongPaper);
    for (const bool inches : {false, true}) {
        SCOPED_TRACE(inches);
        sheet.Settings().model.preferences.units = inches ? UnitFlag::Inches : UnitFlag::Millimetres;
        WorkDialog(sheet.sheet, DialogKind::UserDefinedPaper, [&](const Window& dialog) {
            // Both rounds type nearly the same paper: 8 inches are 203.2 mm and 20 inches are 508
            // mm. Only the unit named in the message differs.
            dialog.Control(IDC_CUSTOM_NAME).Type(L"Banner");
            dialog.Control(IDC_CUSTOM_WIDTH).Type(inches ? L"8" : L"203");
            dialog.Control(IDC_CUSTOM_LENGTH).Type(inches ? L"20" : L"508");
            sheet.ExpectRefusal(dialog, inches ? MessageId::LongPaperWidthInches : MessageId::LongPaperWidthMillimeters,
                                IDC_CUSTOM_WIDTH, IDC_CUSTOM_SAVE);
            dialog.Control(IDCANCEL).Click();
        });
    }
}

/// The dialog comes with no template of its own.
void WorkClearToner(ItemSheet& sheet, const DialogScript& script) {
    sheet.User().Members().findDialogClass = FindDialogClass;
    // The dialog expects what a property sheet would hand it: a PROPSHEETPAGEW whose lParam leads
    // to the page's context. Both locals must live until the dialog has ended, since they are
    // passed by address.
    PageContext page{.context = &sheet.sheet.Context(), .devmode = &sheet.Settings(), .mode = PageMode::Modal};
    const PROPSHEETPAGEW parameter{.lParam = reinterpret_cast<LPARAM>(&page)};
    Drive(
        [&] {
            DialogBoxParamW(GetModuleHandleW(nullptr), L"CLEAR_TONER", nullptr, GetDialogProc(DialogKind::ClearToner),
                            reinterpret_cast<LPARAM>(&parameter));
        },
        [&] { script(TopWindow()); });
}

TEST(ClearToner, ListsThePrintersFormsAndKeepsTheChosenOne) {
    ItemSheet sheet;
    // Longer than a form's name can be; the list shows the first 32 characters.
    const std::wstring longName(40, L'n');
    Equip(sheet.printer, "form \"Invoice\" id=12 date=2026-09-02 time=16:05\n form \"" + std::string(40, 'n') +
                             "\" id=14 date=2026-10-01 time=8:00");
    WorkClearToner(sheet, [&](const Window& dialog) {
        const Window list = dialog.Control(IDC_CLEAR_TONER_LIST);
        // The list is hidden at first. Mode 2 disables it, and mode 4 brings it up in place of the
        // edit for the name.
        EXPECT_FALSE(list.IsVisible());
        dialog.Control(IDC_CLEAR_TONER_MODE_2).Click();
        EXPECT_FALSE(list.IsEnabled());
        dialog.Control(IDC_CLEAR_TONER_MODE_4).Click();
        EXPECT_FALSE(dialog.Control(IDC_CLEAR_TONER_NAME).IsVisible());
        EXPECT_THAT(list.Entries(), testing::Contains(longName.substr(0, 32)));
        list.Select(L"Invoice");
    });
    const FormPart& form = sheet.Settings().model.form;
    // The number and the month come from the printer's record of Invoice, so the selection stored
    // more than the text of the row.
    EXPECT_EQ(form.id, 12U);
    EXPECT_EQ(form.time.month, 9);
    EXPECT_EQ(FieldText(form.name), L"Invoice");
}

// Enter in the name's edit ends the dialog with the name typed.
TEST(ClearToner, TakesTheTypedNameOnEnter) {
    ItemSheet sheet;
    WorkClearToner(sheet, [&](const Window& dialog) {
        // This mode takes its form from the edit, so no list from a printer is needed here.
        dialog.Control(IDC_CLEAR_TONER_MODE_2).Click();
        const Window name = dialog.Control(IDC_CLEAR_TONER_NAME);
        name.Type(L"Letterhead");
        name.PressKey(VK_RETURN);
        EXPECT_FALSE(dialog.Exists());
    });
    EXPECT_EQ(FieldText(sheet.Settings().model.form.name), L"Letterhead");
}

}  // namespace
}  // namespace vms::test
