#include <gmock/gmock.h>

#include <bit>
#include <random>

#include "preview/device/device_previews.h"
#include "preview/main_pages/device_menu.h"
#include "preview/main_pages/sheet_view.h"
#include "preview/main_pages/tray_tip.h"
#include "preview/printer/exception_preview.h"
#include "preview/printer/quality_preview.h"
#include "printer_preview_bench.h"
#include "resources/common/ids.h"
#include "resources/device_preview/ids.h"
#include "support/preview/canvas.h"

namespace vms {
namespace {

using test::PrinterPreviewBench;
using testing::ElementsAre;
using enum PaperSelection;
using enum ViewMode;

int CountSpots(const CmBasicPreview& preview, Flags<HotSpotFlag> flags) {
    return static_cast<int>(
        std::ranges::count_if(preview.GetHotSpots(), [&](const auto& spot) { return spot.flags.Has(flags); }));
}

constexpr Flags<HotSpotFlag> kTray = {HotSpotFlag::Button, HotSpotFlag::PaperSource};

TEST(SheetView, ASourceViewGivesWayWhenThePlanLacksIt) {
    const struct {
        ViewMode mode;
        PaperSelection plan;
        ViewModeCheck expected;
    } kCases[] = {
        {OtherPagesSource, AddCover, {}},
        {OtherPagesSource, Transparency, {InterleafSource, IDCMD_VIEW_INTERLEAF}},
        {OtherPagesSource, InsertSheet, {TextPagesSource}},
        {LastPageSource, FirstLast, {}},
        {SecondPageSource, FirstLast, {OtherPagesSource, IDCMD_VIEW_OTHER_PAGES}},
        {CoverSource, InsertSheet, {TextPagesSource, IDCMD_VIEW_OTHER_PAGES}},
        {TransparencySource, Transparency, {}},
        {TransparencySource, AllPages, {OtherPagesSource, IDCMD_VIEW_OTHER_PAGES}},
        {TextPagesSource, AllPages, {OtherPagesSource}},
        {FirstPageSource, PaperSelection{9}, {None}},
    };
    FullDevmode job{};
    for (const auto& row : kCases) {
        job.paperSource.selection = row.plan;
        EXPECT_EQ(CheckViewMode(row.mode, DisplayMode::Device, job, false), row.expected) << &row - kCases;
    }
}

TEST(SheetView, TheSheetOffersWhatItsKindCanChange) {
    enum Kind { Plain = 0, Booklet = 1, Bound = 2, Mixed = 4, LayoutHotSpot = 8 };
    constexpr std::optional<ViewMode> kKeep;
    const struct {
        ViewMode mode;
        int kind;
        std::optional<ViewMode> expected;
    } kCases[] = {
        {None, Plain, Finishing},
        {None, Booklet, CenterFold},
        {None, Bound, kKeep},
        {Finishing, Plain, kKeep},
        {Finishing, Booklet | Mixed, None},
        {Finishing, Mixed | Bound, ViewMode::PageLayout},
        {Finishing, Bound, None},
        {ViewMode::PageLayout, Mixed, kKeep},
        {ViewMode::PageLayout, Booklet, Finishing},
        {ViewMode::PageLayout, Booklet | LayoutHotSpot, kKeep},
        {ViewMode::PageLayout, Booklet | Mixed, CenterFold},
        {CenterFold, Booklet, kKeep},
        {CenterFold, Mixed, Finishing},
        {CenterFold, Bound, None},
    };
    for (const auto& row : kCases) {
        FullDevmode job{};
        if (row.kind & Booklet) job.job.pageLayout = vms::PageLayout::Booklet;
        job.model.output.flags.Set(OutputFlag::PerfectBinding, row.kind & Bound);
        job.model.output.mixedPaper.Set(MixedPaperFlag::On, row.kind & Mixed);
        EXPECT_EQ(CheckViewMode(row.mode, DisplayMode::Sheet, job, row.kind & LayoutHotSpot).replacement, row.expected)
            << &row - kCases;
    }
}

TEST(PreviewFactory, MakesThePreviewOfTheKindAndModel) {
    const auto typeOf = [](PrinterPreviewBench& bench, DialogKind kind) -> const std::type_info& {
        const CmPreview* preview = bench.Show(kind);
        return preview ? typeid(*preview) : typeid(void);
    };
    {
        PrinterPreviewBench bench(1017);
        EXPECT_EQ(typeOf(bench, DialogKind::Finishing), typeid(PSBasic3Sheets_SubsetStpl));
        EXPECT_EQ(typeOf(bench, DialogKind::Quality), typeid(QualityPreview));
        EXPECT_EQ(typeOf(bench, DialogKind::Color), typeid(QualityPreview));
        EXPECT_EQ(typeOf(bench, DialogKind::DeviceSettings), typeid(PCDevicePreview));
        EXPECT_EQ(typeOf(bench, DialogKind::LayoutOptions), typeid(PCLayoutOptionPreview));
        EXPECT_EQ(typeOf(bench, DialogKind::Staple), typeid(PCStaplePreview));
        EXPECT_EQ(typeOf(bench, DialogKind::PopupDevicePreview), typeid(PCPopupDevPreview));
        EXPECT_EQ(typeOf(bench, DialogKind::ExceptionPage), typeid(S3ExceptionPreview));
        EXPECT_EQ(typeOf(bench, DialogKind::Gutter), typeid(void));
    }
    // Only some families staple in subsets; a neighbouring model of the same family may not.
    for (const auto& [model, subsets] :
         {std::pair(95, true), {1010, true}, {1019, false}, {1030, true}, {1062, true}, {1063, false}, {1011, false}}) {
        PrinterPreviewBench bench(model);
        EXPECT_EQ(typeOf(bench, DialogKind::PageSetup) == typeid(PSBasic3Sheets_SubsetStpl), subsets) << model;
    }
    PrinterPreviewBench universal(5001);
    EXPECT_EQ(typeOf(universal, DialogKind::DeviceSettings), typeid(void));
    EXPECT_EQ(typeOf(universal, DialogKind::PaperSource), typeid(PCModel3SheetsPreview));
    EXPECT_EQ(universal.Show(DialogKind::PaperSource)->GetDisplayMode(), DisplayMode::Sheet);
}

TEST(MainPagePreview, RemembersItsSheetViewForThePopup) {
    PrinterPreviewBench bench(1017);
    const std::uint16_t& remembered = bench.User().GetPdlData()->rememberedSheetView;
    bench.Settings().paperSource.selection = FirstLast;

    CmBasicPreview* preview = bench.Show(DialogKind::Finishing);
    EXPECT_EQ(remembered, IDCMD_VIEW_OTHER_PAGES);
    preview->SetViewMode(FirstPageSource);
    EXPECT_EQ(remembered, IDCMD_VIEW_FIRST_PAGE);
    EXPECT_EQ(preview->GetViewMode(), Finishing);

    SendMessageW(bench.Control(), WM_COMMAND, IDCMD_VIEW_LAST_PAGE, 0);
    EXPECT_EQ(preview->GetDisplayMode(), DisplayMode::Device);
    EXPECT_EQ(preview->GetViewMode(), LastPageSource);
    EXPECT_EQ(preview->GetHotSpots().back().cursor, UINT{IDCUR_LAST_OF_THREE});

    bench.Show(DialogKind::PopupDevicePreview);
    EXPECT_EQ(remembered, IDCMD_VIEW_LAST_PAGE);
    EXPECT_EQ(bench.Show(DialogKind::PaperSource)->GetViewMode(), OtherPagesSource);
    EXPECT_EQ(remembered, IDCMD_VIEW_OTHER_PAGES);
}

TEST(MainPagePreview, PaperChosenByTypeLeavesTheTraysWithoutCursorOrButton) {
    PrinterPreviewBench bench(1017);
    bench.Settings().model.source.flags.Clear(SourceFlag::SelectByType);
    CmBasicPreview* preview = bench.Show(DialogKind::PaperSource);
    const int trays = CountSpots(*preview, kTray);
    EXPECT_EQ(CountSpots(*preview, HotSpotFlag::PushButton), 1);

    bench.Settings().model.source.flags.Set(SourceFlag::SelectByType);
    preview->UpdateView();
    EXPECT_EQ(CountSpots(*preview, HotSpotFlag::PushButton), 0);
    EXPECT_EQ(CountSpots(*preview, kTray), trays);
    EXPECT_EQ(preview->GetHotSpots().back().cursor, 0U);
}

TEST(MainPagePreview, AProductionPrinterIsAnIconThatOpensThePopup) {
    PrinterPreviewBench bench(1001);
    const CmBasicPreview* preview = bench.Show(DialogKind::PaperSource);
    EXPECT_EQ(CountSpots(*preview, HotSpotFlag::PaperSource), 0);
    EXPECT_EQ(preview->GetHotSpots().back().subKind, IDC_POPUP_PREVIEW);
}

TEST(MainPagePreview, SubsetStaplingTakesTheStripsAway) {
    for (const ModelNumber model : {1018, 1019}) {
        PrinterPreviewBench bench(model);
        CmBasicPreview* preview = bench.Show(DialogKind::Finishing);
        const int areas = CountSpots(*preview, HotSpotFlag::Area);
        ASSERT_GT(areas, 1);
        bench.Settings().model.jobOptions.subsetPages[99] = 3;
        preview->UpdateView();
        EXPECT_EQ(CountSpots(*preview, HotSpotFlag::Area), model == 1018 ? 1 : areas);
    }
}

TEST(MainPagePreview, PaintingMovesTheHolesToTheBindingEdge) {
    PrinterPreviewBench bench(1017);
    FullDevmode& job = bench.Settings();
    job.finisher.flags.Set(FinisherFlag::Punch);
    for (const BindingLocation binding : {BindingLocation::ShortTopRight, BindingLocation::Unset}) {
        job.layout.bindingLocation = binding;
        bench.Show(DialogKind::Finishing);
        EXPECT_EQ(job.finisher.punchLocation, BindingLocation::ShortTopRight);
    }
}

TEST(PrinterPreviews, DrawAnySettingsAndLeaveNothingBehind) {
    PrinterPreviewBench bench(1036);
    FullDevmode& job = bench.Settings();
    ExceptionRecord& row = bench.User().GetException()->current;
    std::mt19937 random(7);
    const auto scramble = [&]<class... Field>(unsigned limit, Field&... field) {
        const auto next = [&]() -> unsigned { return random() % 8 == 0 ? random() : random() % limit; };
        ((field = std::bit_cast<std::array<Field, 4 / sizeof(Field)>>(next())[0]), ...);
    };
    const auto showAll = [&] {
        using enum PaperId;
        constexpr PaperId kPapers[] = {A4, Letter, QuadrupleJapanesePostcard, DoubleJapanesePostcardRotated, None};
        job.job.outputSize.code = kPapers[random() % std::size(kPapers)];
        row.outputSize = kPapers[random() % std::size(kPapers)];
        job.job.outputSize.extent = {static_cast<int>(random() % 5000), static_cast<int>(random() % 5000)};
        scramble(3, job.pub.dmOrientation, job.pub.dmDuplex, job.model.output.mixedPaper, job.job.printFlags,
                 row.printing);
        scramble(6, job.job.pageLayout, job.layout.nupPages, job.layout.bindingLocation, job.paperSource.selection,
                 job.model.output.mixedPaperSize, job.model.output.mixedPaperPattern, row.colourMode);
        scramble(0x200, job.finisher.flags, job.model.output.flags, bench.CoreData().options.finishers);
        for (const DialogKind kind :
             {DialogKind::Finishing, DialogKind::PaperSource, DialogKind::Quality, DialogKind::Staple,
              DialogKind::DeviceSettings, DialogKind::PopupDevicePreview, DialogKind::ExceptionPage}) {
            bench.Show(kind);
        }
        CreatePcPreview(bench.Control(), bench.Context(), job, DialogKind::Quality)->UpdateView();
        bench.Show(DialogKind::None);
    };

    // Icons and cursors stay loaded once they were used.
    for (int i = 0; i < 60; ++i) showAll();
    const int before = test::CountGdiObjects();
    random.seed(7);
    for (int i = 0; i < 60; ++i) showAll();
    EXPECT_EQ(test::CountGdiObjects(), before);
}

/// Everything is visible, and all but one finishing method can be chosen.
struct AllBut : ItemStates {
    explicit AllBut(int method) : forbidden(method) {}
    bool IsEnabled(SdkId) const override { return true; }
    bool IsVisible(SdkId) const override { return true; }
    bool IsChoiceSelectable(SdkId, ItemValue choice) const override { return choice != forbidden; }
    bool IsChoiceVisible(SdkId, ItemValue) const override { return true; }
    int forbidden;
};

struct MenuState {
    std::vector<UINT> commands;  // 0 for a separator
    std::vector<UINT> greyed;
    std::vector<UINT> checked;
};

class DeviceMenu : public testing::Test {
protected:
    MenuState Prepare(UINT id, const DeviceMenuFacts& facts, int forbidden = -1) {
        const UniqueMenu menu(sheet_.Context().Resources().LoadResourceMenu(id));
        PrepareSheetMenu(menu.Get(), job_, AllBut(forbidden), facts);
        RemoveIdleSeparators(menu.Get());

        MenuState state;
        const HMENU commands = GetSubMenu(menu.Get(), 0);
        for (int i = 0; i < GetMenuItemCount(commands); ++i) {
            const UINT command = state.commands.emplace_back(GetMenuItemID(commands, i));
            const UINT flags = GetMenuState(commands, i, MF_BYPOSITION);
            if (command != 0 && (flags & MF_GRAYED) != 0) state.greyed.push_back(command);
            if ((flags & MF_CHECKED) != 0) state.checked.push_back(command);
        }
        return state;
    }

    test::TestPrinter printer_;
    test::TestContext sheet_{printer_};
    FullDevmode job_{};
};

TEST_F(DeviceMenu, OffersTheViewsOfThePlan) {
    const DeviceMenuFacts facts{.model = 1001, .sheetView = IDCMD_VIEW_LAST_PAGE};
    EXPECT_THAT(Prepare(IDM_DEVICE_BOUND, facts).commands, ElementsAre());
    job_.paperSource.selection = AddCover;
    EXPECT_THAT(Prepare(IDM_DEVICE_BOUND, facts).commands, ElementsAre(IDCMD_VIEW_COVER, IDCMD_VIEW_OTHER_PAGES));

    job_.paperSource.selection = FirstLast;
    const MenuState menu = Prepare(IDM_DEVICE, facts);
    EXPECT_THAT(std::span(menu.commands).first(5), ElementsAre(IDCMD_VIEW_FIRST_PAGE, IDCMD_VIEW_OTHER_PAGES,
                                                               IDCMD_VIEW_LAST_PAGE, 0, IDCMD_FINISHING_OFF));
    EXPECT_THAT(menu.checked, ElementsAre(IDCMD_VIEW_LAST_PAGE, IDCMD_FINISHING_OFF));

    job_.model.source.flags.Set(SourceFlag::SelectByType);
    EXPECT_EQ(Prepare(IDM_DEVICE, facts).commands.front(), UINT{IDCMD_FINISHING_OFF});
}

TEST_F(DeviceMenu, OffersTheFinishingThatTheRulesAllow) {
    constexpr int kGroup = 2;
    const MenuState menu = Prepare(IDM_DEVICE_OTHER_WORDING, {.model = 1057, .shift = {true, true}}, kGroup);
    EXPECT_THAT(menu.commands, ElementsAre(IDCMD_FINISHING_OFF, IDCMD_SORT, IDCMD_SHIFT_SORT, IDCMD_GROUP,
                                           IDCMD_SHIFT_GROUP, IDCMD_STAPLE));
    EXPECT_THAT(menu.greyed, ElementsAre(IDCMD_GROUP, IDCMD_SHIFT_GROUP));
    EXPECT_THAT(Prepare(IDM_DEVICE, {.model = 1001, .rotate = {true, false}}).greyed,
                ElementsAre(IDCMD_ROTATE_SORT, IDCMD_ROTATE_GROUP));
}

TEST_F(DeviceMenu, ChecksTheFinishingInUse) {
    using enum FinisherFlag;
    const struct {
        Flags<FinisherFlag> flags;
        bool shift;
        std::vector<UINT> checked;
    } kCases[] = {
        {Sort, false, {IDCMD_SORT}},
        {{Sort, Rotate}, false, {IDCMD_ROTATE_SORT}},
        {Group, true, {IDCMD_SHIFT_GROUP}},
        {Staple, false, {IDCMD_STAPLE}},
        {{Staple, Group}, false, {IDCMD_STAPLE_GROUP}},
        {{Staple, Sort}, false, {}},
    };
    for (const auto& row : kCases) {
        job_.finisher.flags = row.flags;
        job_.model.output.flags.Set(OutputFlag::Shift, row.shift);
        EXPECT_EQ(Prepare(IDM_DEVICE, {.model = 1001, .rotate = {true, true}, .shift = {true, true}}).checked,
                  row.checked)
            << &row - kCases;
    }
}

TEST(TrayTip, TellsWhatTheSourceHolds) {
    PrinterPreviewBench bench(1017);
    bench.Settings().model.source.flags.Clear(SourceFlag::SelectByType);
    const auto bins = bench.Context().Core().GetBinList();
    BinListRow& drawer = *std::ranges::find(bins, BinId::Cassette1, &BinListRow::binId);
    const auto tip = [&](BinId bin = BinId::Cassette1) { return BuildTrayTip(bench.Context(), bench.Settings(), bin); };

    drawer.paperId = PaperId::A3;
    drawer.paperLevel = 40;
    EXPECT_THAT(tip(), ElementsAre(L" " + std::wstring(drawer.name), L" Paper size: A3 ", L" Paper left: Unknown "));
    EXPECT_THAT(tip(BinId::Cassette9), ElementsAre(L" Unknown", L" Paper size: Unknown ", L" Paper left: Unknown "));

    bench.CoreData().header.flags.Set(CoreDataFlag::FetchedFromDevice);
    for (const auto& [level, text] : {std::pair{40, L"40%"}, {0, L"None"}, {-3, L"Some"}, {-1, L"Unknown"}}) {
        drawer.paperLevel = static_cast<std::uint16_t>(level);
        EXPECT_EQ(tip()[2], L" Paper left: " + std::wstring(text) + L" ");
    }

    drawer.feedDirection = ToRaw(AutoSelection::On);
    for (const auto& [paper, text] : {std::pair{PaperId::A4, L"A4R"},
                                      {PaperId::A3, L"A3"},
                                      {kFreeSizePaper, L"Any size"},
                                      {PaperId{9999}, L"A4"}}) {
        drawer.paperId = paper;
        EXPECT_EQ(tip()[1], L" Paper size: " + std::wstring(text) + L" ");
    }

    bench.Settings().model.source.flags.Set(SourceFlag::SelectByType);
    bench.CoreData().options.mediaFromDevice = 1;
    bench.CoreData().options.sources[0] = {.bin = BinId::Cassette1, .media = MediaType::Plain};
    EXPECT_THAT(tip()[2], testing::StartsWith(L" Paper type: Plain"));
}

}  // namespace
}  // namespace vms
