// The control in a window, over the real settings and rules of a sample printer.
#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <set>

#include "base/text.h"
#include "context/private_notify.h"
#include "items/item_manager.h"
#include "items/preview_mapping.h"
#include "preview/control/basic_preview.h"
#include "preview/control/buttons.h"
#include "preview/drawing/paper_tools.h"
#include "psitems/build_groups.h"
#include "resources/page_setup/ids.h"
#include "resources/preview/ids.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"
#include "support/preview/canvas.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the preview control in a real window and checks its size, pictures, clicks, tips and
// cleanup. Mouse messages are sent straight to the control's window; the control answers with a
// private notification to the parent page. The page records it, maps it to an action and passes
// that to the item manager, so a click changes real settings and the next picture shows the
// result. Settings, window and preview are shared through the fixture, and a test opens a view
// before it uses the mouse. System calls are replaced for a limited scope where a failure or a
// special screen is needed.
constexpr Flags<DrawingFlag> kEverything = {DrawingFlag::ButtonRow, DrawingFlag::Tabs, DrawingFlag::Caption};
// These points are in pixels of the control at its standard size of 181 by 261. The one outside is
// to the right of it, and still arrives because messages are sent to the window directly.
constexpr POINT kOnPage = {100, 100};
constexpr POINT kOnCaption = {50, 250};
constexpr POINT kOutside = {500, 100};
constexpr RECT kTray = {20, 40, 60, 60};

using Sent = std::tuple<PreviewArea, std::uint32_t, int>;

// Its device is one bitmap with the hot spots that the test gives it.
class Preview : public CmBasicPreview {
public:
    using CmBasicPreview::CmBasicPreview;
    using CmBasicPreview::displayMode_;
    using CmBasicPreview::drawingFlags_;
    using CmBasicPreview::SetDisplayScale;

    // Copied into the table whenever the control collects its paper source spots, so a test may
    // change it between two views.
    HotSpots deviceSpots;
    BitmapList bitmaps;

private:
    // Replaces the list instead of adding to it, so exactly the test's bitmaps are shown.
    void AddBitmaps(BitmapList& list) override { list = bitmaps; }
    bool HasPreviewButton() const override { return displayMode_ == DisplayMode::Device; }
    void AddPaperSourceHotSpots(HotSpots& spots) override {
        spots.insert(spots.end(), deviceSpots.begin(), deviceSpots.end());
    }
    // Gives the same two lines for every spot: the tests ask whether a tip is open, not what it
    // says.
    void FillHotSpotTip(PreviewTipBuffer& tip, const PreviewHotSpot& /*spot*/) override {
        tip.lines = {L"Drawer 1", L"A4"};
    }
};

// Plays the part of the dialog page around the control. It owns the parent window, receives the
// notifications and applies them to the settings of a sample printer. The members are destroyed
// from last to first, so the preview goes before the page, the context and the printer that it
// works with.
class PreviewControl : public testing::Test {
protected:
    explicit PreviewControl(test::SamplePrinter sample = test::SamplePrinter::Colour) : printer(sample) {
        CreateItemManager(sheet.User());
        SetWindowSubclass(page.Get(), PageProc, 0, reinterpret_cast<DWORD_PTR>(this));
        // The control ignores the mouse unless its window belongs to the active one, so the page
        // has to be active before any click.
        SetActiveWindow(page.Get());
    }

    // Replaces the control. The old preview goes first, while its window still exists, since it
    // has to give that window back. The size is just the room offered: the control takes its own
    // size within it.
    void Open(ViewMode view, SIZE size = {200, 300}, Flags<DrawingFlag> parts = kEverything) {
        preview.reset();
        DestroyWindow(window);
        window = AddControl(L"Static", 1, size, SS_NOTIFY);
        preview = std::make_unique<Preview>(window, sheet.Context(), Settings(), DialogKind::PageSetup);
        preview->drawingFlags_ = parts;
        // The mode has to agree with the view: paper source views belong to the device, the others
        // to the sheet.
        preview->displayMode_ = IsPaperSourceView(view) ? DisplayMode::Device : DisplayMode::Sheet;
        preview->SetViewMode(view);
    }

    // For a child window the menu parameter of CreateWindowW holds the control's id.
    HWND AddControl(const wchar_t* windowClass, INT_PTR id, SIZE size = {}, DWORD style = 0) {
        return CreateWindowW(windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, size.cx, size.cy, page.Get(),
                             reinterpret_cast<HMENU>(id), nullptr, nullptr);
    }

    FullDevmode& Settings() { return sheet.Settings(); }
    void Mouse(UINT message, POINT at) { SendMessageW(window, message, 0, MAKELPARAM(at.x, at.y)); }
    // Sends a complete click, with the move first so that the control knows what is under the
    // mouse. It returns and empties the record, which also holds anything noted since the last
    // call.
    std::vector<Sent> Click(POINT at) {
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) Mouse(message, at);
        return std::exchange(sent, {});
    }
    // Takes commands from the queue without dispatching them. Commands that are sent instead of
    // posted do not appear here, and other messages stay queued.
    std::vector<UINT> PostedCommands() {
        std::vector<UINT> commands;
        for (MSG message; PeekMessageW(&message, page.Get(), WM_COMMAND, WM_COMMAND, PM_REMOVE);) {
            commands.push_back(static_cast<UINT>(message.wParam));
        }
        return commands;
    }

    std::pair<int, int> WindowSize() const {
        RECT area;
        // The left and top of a client area are zero, so right and bottom are its size.
        GetClientRect(window, &area);
        return {area.right, area.bottom};
    }
    std::unique_ptr<test::Canvas> Picture() const {
        // Painting is otherwise delayed until the queue is empty, and the copy would show the
        // previous state.
        UpdateWindow(window);
        auto canvas = std::make_unique<test::Canvas>();
        BitBlt(canvas->Dc(), 0, 0, 181, 261, WindowDc(window).Get(), 0, 0, SRCCOPY);
        return canvas;
    }
    // Walks through the top-level windows of the tip class until one is owned by this page, so a
    // tip of another window is not mistaken for the control's. It returns null when there is none.
    HWND Tip() const {
        HWND tip = nullptr;
        do tip = FindWindowExW(nullptr, tip, L"UTLTOOLTIPWIN", nullptr);
        while (tip && GetWindow(tip, GW_OWNER) != page.Get());
        return tip;
    }

    test::PrivateUserRegistry registry;
    test::TestPrinter printer;
    test::TestContext sheet{printer};
    UniqueWindow page{CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 220,
                                      320, nullptr, nullptr, nullptr, nullptr)};
    HWND window = nullptr;
    std::unique_ptr<Preview> preview;
    std::vector<Sent> sent;
    // Runs inside the notification, when the control is still in the middle of a click. The
    // default does nothing but must exist, because calling an empty std::function throws.
    std::function<void()> whileNotified = [] {};

private:
    // Handles the control's notification and leaves all other messages to the page. The order is
    // fixed: record the click, apply it to the settings, then run the test's hook, which therefore
    // sees the new settings.
    static LRESULT CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
        if (message != kPrivateNotifyMessage) return DefSubclassProc(page, message, wParam, lParam);
        auto& test = *reinterpret_cast<PreviewControl*>(self);
        const auto& record = *reinterpret_cast<const PrivateNotifyRecord*>(lParam);
        test.sent.emplace_back(record.area, record.subKind, record.value);
        // A click without a matching action is recorded but changes nothing.
        if (const auto action = MapPreviewClick(PreviewLayer::PostScript, record.area, record.subKind, record.value,
                                                test.Settings().paperSource.selection)) {
            test.sheet.User().GetItemManager()->HandlePreviewAction(action->target, action->click);
        }
        test.whileNotified();
        return 0;
    }
};

TEST_F(PreviewControl, TakesTheSizeOfItsPartsAndShrinksButNeverGrows) {
    // The picture alone is 181 pixels square, and tabs take no extra height. The caption adds 19
    // and the button row 61, and 181 + 19 + 61 gives 261.
    for (const auto [parts, height] : {std::pair<Flags<DrawingFlag>, int>{DrawingFlag::Tabs, 181},
                                       {DrawingFlag::Caption, 200},
                                       {DrawingFlag::ButtonRow, 242},
                                       {kEverything, 261}}) {
        Open(ViewMode::None, {400, 400}, parts);
        EXPECT_EQ(WindowSize(), std::pair(181, height));
    }
    // The height of 200 is the limit here. A scale of about 0.76 turns 181 by 261 into 137 by 198,
    // and the spots shrink with it: the colour button near (130, 225) is now hit at (100, 170).
    Open(ViewMode::PageLayout, {181, 200});
    EXPECT_EQ(WindowSize(), std::pair(137, 198));
    EXPECT_EQ(preview->GetHotSpots().front().hit.right, 13);
    EXPECT_THAT(Click({100, 170}), ElementsAre(testing::FieldsAre(PreviewArea::ColorMode, testing::_, 0)));

    // Without its extra parts the control would have room for a larger picture, but the width
    // stays at 137 and the height drops to the same value.
    preview->drawingFlags_ = {};
    preview->UpdateView();
    EXPECT_EQ(WindowSize(), std::pair(137, 137));
}

TEST_F(PreviewControl, GrowsWithTheDensityOfTheScreen) {
    Open(ViewMode::PageLayout, {300, 400});
    const RECT standard = preview->GetPaperRect();
    // At the standard scale this point is beyond the control's 181 pixels, so nothing happens. At
    // 150 percent it corresponds to about (133, 225), which is on the colour button.
    EXPECT_THAT(Click({199, 338}), IsEmpty());

    preview->SetDisplayScale({150});
    preview->UpdateView();
    // 181, 19 and 61 at 150 percent, each rounded down, are 271, 28 and 91, and the last three add
    // up to a height of 390.
    EXPECT_EQ(WindowSize(), std::pair(271, 390));
    const RECT dense = preview->GetPaperRect();
    // Rounding may cost a pixel or so at each edge, hence the tolerance of 3.
    EXPECT_NEAR(dense.bottom - dense.top, (standard.bottom - standard.top) * 1.5, 3);
    EXPECT_NEAR(dense.right - dense.left, (standard.right - standard.left) * 1.5, 3);
    EXPECT_EQ(preview->GetHotSpots()[1].hit.right, 54);  // the second tab
    EXPECT_THAT(Click({199, 338}), ElementsAre(testing::FieldsAre(PreviewArea::ColorMode, testing::_, 0)));

    preview->SetViewMode(ViewMode::Binding);
    const auto& spots = preview->GetHotSpots();
    // The table also holds tabs and buttons, whose subKind may have the same number, so the Area
    // flag has to be checked too.
    const auto left = std::ranges::find_if(spots, [](const PreviewHotSpot& spot) {
        return spot.flags.Has(HotSpotFlag::Area) && spot.subKind == ToRaw(BindingLocation::LongLeftTop);
    });
    ASSERT_NE(left, spots.end());
    // The strip that is 8 pixels wide at the standard scale becomes 12.
    EXPECT_EQ(left->hit.right - left->hit.left, 12);
}

TEST_F(PreviewControl, GrowsWithTheScreenAsFarAsItsControlIsWide) {
    // 144 dots per inch are 150 percent of the usual 96. The first control has room for that; the
    // other two are too narrow, so the scale drops until the picture fits, for example 260 pixels
    // in 262.
    for (const auto [width, size] :
         {std::pair{400, std::pair(271, 390)}, {262, std::pair(260, 374)}, {150, std::pair(148, 214)}}) {
        window = AddControl(L"Static", 3, {width, 400}, SS_NOTIFY);
        {
            // In force during construction alone: the control reads the density there and keeps
            // it, as the sizes below are measured after the hook has gone.
            const test::ImportHook dense(
                nullptr, "GetDeviceCaps", +[](HDC, int index) { return index == LOGPIXELSY ? 144 : 0; });
            preview = std::make_unique<Preview>(window, sheet.Context(), Settings(), DialogKind::PageSetup);
        }
        preview->drawingFlags_ = kEverything;
        preview->UpdateView();
        EXPECT_EQ(WindowSize(), size) << width;
        preview.reset();
        DestroyWindow(window);
    }
}

TEST_F(PreviewControl, GivesItsWindowBackAndMayOutliveIt) {
    Open(ViewMode::PageLayout);
    Mouse(WM_MOUSEMOVE, kOnPage);
    // The mouse has been captured by the move before. Destroying the preview must release it and
    // detach the window, so that the click below reaches no preview code.
    preview.reset();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_THAT(Click(kOnPage), IsEmpty());

    Open(ViewMode::PageLayout);
    // The reverse order, as when a dialog destroys its children first. The preview must notice
    // that its window has gone, or the update would work on a dead handle.
    DestroyWindow(window);
    preview->UpdateView();
}

TEST_F(PreviewControl, ClicksOnThePageStepThroughTheLayouts) {
    Open(ViewMode::Finishing);
    const auto onePage = Picture()->Pixels();
    // The number is the layout that the click leads to: 1, then 2, then back to 0.
    EXPECT_THAT(Click(kOnPage), ElementsAre(Sent{PreviewArea::PageLayout, 1, 0}));
    EXPECT_EQ(Settings().job.pageLayout, PageLayout::Nup);
    EXPECT_FALSE(Picture()->Pixels() == onePage);
    EXPECT_THAT(Click(kOnPage), ElementsAre(Sent{PreviewArea::PageLayout, 2, 0}));
    EXPECT_THAT(Click(kOnPage), ElementsAre(Sent{PreviewArea::PageLayout, 0, 0}));
    // The first picture was taken before any mouse move, so this also requires that the mouse over
    // the page leaves no trace in this view.
    EXPECT_TRUE(Picture()->Pixels() == onePage);
}

TEST_F(PreviewControl, ClicksOnTheEdgesBindAndStaple) {
    Open(ViewMode::Finishing);
    const RECT paper = preview->GetPaperRect();
    // Right and bottom are just outside the rectangle, so 3 pixels less is well inside the strip.
    // Halfway down the edge the click binds; in the corner of the same edge it staples.
    EXPECT_THAT(Click({paper.right - 3, 100}), ElementsAre(Sent{PreviewArea::BindingLocation, 1, 0}));
    EXPECT_EQ(Picture()->At(paper.right - 2, 100), colours::kAmber);
    EXPECT_THAT(Click({paper.right - 3, paper.top + 3}), ElementsAre(Sent{PreviewArea::StaplePosition, 2, 0}));

    preview->SetViewMode(ViewMode::Staples);
    EXPECT_THAT(Click({paper.right - 3, paper.top + 3}), ElementsAre(Sent{PreviewArea::StaplePosition, 2, 0}));
    // In this view the corner has no staple spot, and the same kind of click now sets the binding.
    preview->SetViewMode(ViewMode::Binding);
    EXPECT_THAT(Click({paper.left + 3, paper.top + 3}), ElementsAre(Sent{PreviewArea::BindingLocation, 0, 0}));
}

TEST_F(PreviewControl, AWideSheetKeepsItsSizeUnlessItWouldLeaveThePicture) {
    const PreviewLayoutMetrics metrics;
    // The extents are in tenths of a millimetre, so the first is A4 on its side. At the scale of
    // that sheet the last one would be about 233 pixels wide (165 * 4200 / 2970), more than the
    // whole picture, and it is reduced to 175.
    for (const auto& [wide, size] :
         {std::pair{PaperExtent{2970, 2100}, SIZE{165, 111}}, {{2210, 1500}, {170, 110}}, {{4200, 1500}, {175, 59}}}) {
        // Page and output get the same size, so no enlargement or reduction enters the
        // measurement.
        Settings().job.pageSize.extent = Settings().job.outputSize.extent = wide;
        Open(ViewMode::Binding);
        const RECT paper = preview->GetPaperRect();
        EXPECT_EQ(std::pair(paper.right - paper.left, paper.bottom - paper.top), std::pair(size.cx, size.cy));
        // The sheet and its shadow stay on the work area, off the frame and the tabs' separator.
        EXPECT_TRUE(paper.left >= kWorkAreaInset && paper.top >= metrics.tabRowHeight + kWorkAreaInset &&
                    paper.right + kSheetShadowDepth <= metrics.paperAreaWidth &&
                    paper.bottom + kSheetShadowDepth <= metrics.paperAreaHeight);
        const auto strip = std::ranges::find_if(preview->GetHotSpots(), [](const PreviewHotSpot& spot) {
            return spot.flags.Has(HotSpotFlag::Area) && spot.subKind == ToRaw(AreaKind::BindingStrip);
        });
        ASSERT_NE(strip, preview->GetHotSpots().end());
        // The strip has to follow the reduced sheet, not the place that the full size would have
        // taken.
        EXPECT_TRUE(strip->hit.left >= paper.left && strip->hit.right <= paper.right && strip->hit.top >= paper.top &&
                    strip->hit.bottom <= paper.bottom);
    }
}

TEST_F(PreviewControl, AStapleShowsWhereItWasClicked) {
    // Stapling is switched on through the menu's action first; the click below then moves the
    // staple to the bottom left corner.
    const PreviewClick staple = {.action = ToRaw(PreviewCommand::Staple), .fromMenu = true};
    ASSERT_TRUE(sheet.User().GetItemManager()->HandlePreviewAction(PreviewTarget::FinishingMethod, staple));
    Open(ViewMode::Finishing);
    const RECT paper = preview->GetPaperRect();
    Click({paper.left + 3, paper.bottom - 12});
    // The mark is looked for near the corner, not at the point of the click, because the click
    // selects a position and not a coordinate.
    EXPECT_EQ(Picture()->At(paper.left + 4, paper.bottom - 5), colours::kRed);
}

// Only a saddle finisher staples the fold.
class SaddlePreviewControl : public PreviewControl {
protected:
    SaddlePreviewControl() : PreviewControl(test::SamplePrinter::Production) {}
};

TEST_F(SaddlePreviewControl, TheFoldOfABookletTakesItsStaples) {
    ASSERT_EQ(sheet.User().GetItemManager()->SetSdkNumber(SdkId::Booklet, 1), SdkResult::Done);
    Open(ViewMode::CenterFold);
    // The sample printer decides whether the staple is on at first, so the test expects the
    // opposite of whatever it finds. The bool becomes 0 or 1 in the notification.
    const bool stapled = Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    EXPECT_THAT(Click({86, 100}), ElementsAre(Sent{PreviewArea::CenterFold, !stapled, 0}));
    EXPECT_EQ(Picture()->Shows(colours::kRed), !stapled);
    EXPECT_THAT(Click({40, 225}), IsEmpty()) << "a booklet has no print-style button";
}

TEST_F(PreviewControl, TheButtonsLightUpAndStep) {
    Open(ViewMode::None);
    // A known start: from one-sided the button must lead to style 1.
    Settings().job.printFlags.Clear(PrintFlag::TwoSided);
    std::set<std::vector<COLORREF>> looks;
    for (const auto [message, at] :
         {std::pair{WM_MOUSEMOVE, kOnPage}, {WM_MOUSEMOVE, {40, 225}}, {WM_LBUTTONDOWN, {40, 225}}}) {
        Mouse(message, at);
        // The insertion succeeds only for a picture not seen before, so the resting, lit and
        // pressed looks all have to differ.
        EXPECT_TRUE(looks.insert(Picture()->Pixels()).second);
    }
    EXPECT_THAT(Click({40, 225}), ElementsAre(Sent{PreviewArea::PrintSide, 1, 0}));

    const auto mode = ToRaw(Settings().job.colourMode);
    Click({130, 225});
    // The stored values step up by one and wrap around, so 2 is followed by 0.
    EXPECT_EQ(ToRaw(Settings().job.colourMode), (mode + 1) % 3);
}

TEST_F(PreviewControl, TheMenuSendsTheLayoutAndThenTheStyle) {
    Open(ViewMode::None);
    // The replacement for TrackPopupMenu is a plain function pointer and cannot capture, so the
    // counter is static. It is reset because it would keep its value if the test ran again in the
    // same process.
    static int shown;
    shown = 0;
    const test::ImportHook menu(
        nullptr, "TrackPopupMenu", +[](HMENU, UINT, int, int, int, HWND owner, const RECT*) {
            ++shown;
            // Picks an item as a user would, by sending the command to the menu's owner while the
            // menu is open.
            return static_cast<BOOL>(SendMessageW(owner, WM_COMMAND, IDCMD_TWO_SIDED_4_UP, 0));
        });
    Mouse(WM_RBUTTONUP, kOnPage);
    // One command covers two settings and makes two notifications, the layout first.
    EXPECT_THAT(sent, ElementsAre(Sent{PreviewArea::PageLayout, 2, 0}, Sent{PreviewArea::PrintSide, 1, 0}));

    // The second tab switches to the device, where the right button opens no menu, so the counter
    // stays at 1.
    Click({27, 9});
    EXPECT_EQ(preview->GetDisplayMode(), DisplayMode::Device);
    Mouse(WM_RBUTTONUP, kOnPage);
    EXPECT_EQ(shown, 1);
}

TEST_F(PreviewControl, AReadOnlySheetOnlyShows) {
    sheet.User().SetPermission(Permission::NoChanges);
    Open(ViewMode::Finishing);
    // The page, the left edge and both buttons: all four would cause a notification if changes
    // were allowed.
    for (const POINT at : {kOnPage, {48, 100}, {40, 225}, {130, 225}}) EXPECT_THAT(Click(at), IsEmpty());
    EXPECT_EQ(SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(100, 100)), 0);
    // Being read-only affects clicks, not drawing, so the binding is still shown.
    EXPECT_TRUE(Picture()->Shows(colours::kAmber));
}

TEST_F(PreviewControl, ThePageAndItsMarginOpenTheirDialogs) {
    // The control posts the command of a button on the page, so both buttons have to exist before
    // the view opens.
    const HWND stamp = AddControl(L"Button", IDC_EDIT_STAMP);
    const HWND options = AddControl(L"Button", IDC_PAGE_OPTIONS);
    Open(ViewMode::Margins);
    Click(kOnPage);
    Click({preview->GetPaperRect().left + 3, 100});
    EXPECT_THAT(PostedCommands(), ElementsAre(IDC_EDIT_STAMP, IDC_PAGE_OPTIONS));
    // The mouse must be free again, or the dialog that the command opens would not receive it.
    EXPECT_EQ(GetCapture(), nullptr);

    // The page does nothing while its button is disabled. Losing the other button goes further:
    // the margin view itself no longer applies and the next update falls back to the page layout.
    EnableWindow(stamp, FALSE);
    Click(kOnPage);
    EXPECT_THAT(PostedCommands(), IsEmpty());
    EnableWindow(options, FALSE);
    preview->UpdateView();
    EXPECT_EQ(preview->GetViewMode(), ViewMode::PageLayout);
}

TEST_F(PreviewControl, ThePartsOfADeviceAreFramedAndClicked) {
    using enum HotSpotFlag;
    Settings().paperSource.selection = PaperSelection::Transparency;
    Open(ViewMode::InterleafSource);
    const auto spotAt = [](Flags<HotSpotFlag> flags, LONG x, std::uint16_t subKind, std::uint32_t code = 0) {
        return PreviewHotSpot{flags, {x, 100, x + 9, 109}, {}, 0, subKind, code};
    };
    // Four kinds of spot: a framed source with a cursor, a source without the Button flag, an
    // inserter known by its code, and a command that carries its id in subKind.
    preview->deviceSpots = {{{Button, PaperSource, Framed}, kTray, kTray, IDCUR_HAND, 264},
                            spotAt(PaperSource, 10, 1),
                            spotAt({Button, Inserter}, 30, 0, kInserterCode),
                            spotAt(Command, 50, 77)};
    Mouse(WM_MOUSEMOVE, {30, 50});
    // The picture starts 2 pixels in from the control's corner, so the frame appears at the spot's
    // rectangle moved by (2, 2).
    EXPECT_EQ(Picture()->BoundsOf(colours::kBlue), PixelRect::FromCorners(kTray).MovedBy(2, 2));
    EXPECT_EQ(GetCursor(), sheet.Context().Resources().LoadResourceCursor(IDCUR_HAND));

    EXPECT_THAT(Click({30, 50}), ElementsAre(Sent{PreviewArea::PaperSource, 6, 264}));
    EXPECT_THAT(Click({130, 195}), ElementsAre(Sent{PreviewArea::PaperSource, 6, 7}));
    // The click on the preview button moved the mouse away from the tray, and the frame goes with
    // it.
    EXPECT_FALSE(Picture()->Shows(colours::kBlue));
    // This spot names a paper source but is not a button, so the click has no effect.
    EXPECT_THAT(Click({15, 105}), IsEmpty());
    EXPECT_THAT(Click({35, 105}), ElementsAre(Sent{PreviewArea::Inserter, 1, 0}));
    // A command spot posts its id to the page instead of sending a notification.
    Click({55, 105});
    EXPECT_THAT(PostedCommands(), ElementsAre(77));
}

TEST_F(PreviewControl, ABitmapListIsCentredAndKeyed) {
    Open(ViewMode::OtherPagesSource);
    // The first bitmap treats magenta as transparent and the second has a mask of its own.
    preview->bitmaps = {{IDB_PUNCH_HOLE, PreviewBitmapEntry::kKeyed, 10, 30},
                        {IDB_POSTER_PHOTO, IDB_POSTER_PHOTO_MASK, 42, 30}};
    preview->UpdateView();
    EXPECT_FALSE(Picture()->Shows(colours::kMagenta));
    // The photo is placed at (42, 30) and drawn 2 pixels further in, so this is its first pixel
    // and must not show the background.
    EXPECT_NE(Picture()->At(44, 32), colours::kWorkArea);
    // The list is 100 pixels wide and begins at x = 10. Half of the remaining 79 is 39 in whole
    // numbers, less 10 gives an origin of 29, so the leftmost bitmap starts at 39.
    EXPECT_EQ(GetBitmapListOrigin(sheet.Context(), preview->bitmaps, {}).x, (179 - 100) / 2 - 10);

    preview->bitmaps = {{IDB_PUNCH_HOLE, PreviewBitmapEntry::kOpaque, 10, 30}};
    preview->UpdateView();
    // Drawn opaque, the same bitmap shows its magenta pixels, at the list position plus 2.
    EXPECT_EQ(Picture()->BoundsOf(colours::kMagenta), (PixelRect{12, 32, 7, 7}));
}

TEST_F(PreviewControl, OnlyACaptionThatIsCutHasATip) {
    Open(ViewMode::None);
    Mouse(WM_MOUSEMOVE, kOnCaption);
    EXPECT_FALSE(Tip());
    // The mouse is captured even without a tip, because that is how the control learns that the
    // mouse has left.
    EXPECT_EQ(GetCapture(), window);

    // A custom size with a different output size makes the caption too long for its line.
    Settings().job.pageSize.code = Settings().job.outputSize.code = PaperId::Custom;
    Settings().job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    // Three ways to lose the mouse: it moves away, the owner cancels, or the capture is taken from
    // outside. Each has to close the tip and leave no capture behind.
    const std::function<void()> leavings[] = {[&] { Mouse(WM_MOUSEMOVE, kOutside); },
                                              [&] { preview->CancelTracking(); }, [] { ReleaseCapture(); }};
    for (const auto& leave : leavings) {
        // Starts on another spot, so that reaching the caption counts as entering it in every
        // round.
        Mouse(WM_MOUSEMOVE, kOnPage);
        Mouse(WM_MOUSEMOVE, kOnCaption);
        RECT tip = {};
        ASSERT_TRUE(GetWindowRect(Tip(), &tip));
        // The tip shows the whole text, so it must be wider than the control that had to cut it.
        EXPECT_GT(tip.right - tip.left, 181);
        leave();
        EXPECT_FALSE(Tip());
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(PreviewControl, ATipStepsAsideForAClickAndSurvivesARebuiltTable) {
    using enum HotSpotFlag;
    Open(ViewMode::OtherPagesSource);
    preview->deviceSpots = {{{Button, PaperSource, Tip}, kTray, kTray, 0, 1}};
    // The tip has to be closed before the page hears of the click, since the page may open a
    // window of its own. The name needs this-> because the enumerator Tip hides the method.
    whileNotified = [&] { EXPECT_FALSE(this->Tip()); };
    EXPECT_EQ(Click({30, 50}).size(), 1U);
    EXPECT_TRUE(this->Tip());

    // Here the page rebuilds the hot spots in the middle of the click. The clicked spot is gone
    // when the notification returns, so the control must not go back to it or open its tip again.
    whileNotified = [&] {
        preview->CancelTracking();
        preview->SetViewMode(ViewMode::None);
    };
    EXPECT_EQ(Click({30, 50}).size(), 1U);
    EXPECT_FALSE(this->Tip());
}

TEST_F(PreviewControl, ATipThatCannotOpenAgainAfterAClickIsForgotten) {
    using enum HotSpotFlag;
    Open(ViewMode::OtherPagesSource);
    preview->deviceSpots = {{{Button, PaperSource, Tip}, kTray, kTray, 0, 1}};
    Mouse(WM_MOUSEMOVE, {30, 50});
    ASSERT_TRUE(this->Tip());
    {
        // The open tip is closed for the click, and the attempt to open it again fails. The scope
        // ends before the next child window is made, because that needs the real function.
        const test::ImportHook failing(
            nullptr, "CreateWindowExW",
            +[](DWORD, LPCWSTR, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID) -> HWND {
                return nullptr;
            });
        EXPECT_EQ(Click({30, 50}).size(), 1U);
    }
    EXPECT_FALSE(this->Tip());
    // Windows may give the value of a destroyed handle to a new window. If the control still kept
    // the old tip's handle, leaving the spot could destroy this one.
    const HWND bystander = AddControl(L"Static", 2);
    Mouse(WM_MOUSEMOVE, kOutside);
    preview->CancelTracking();
    EXPECT_TRUE(IsWindow(bystander));

    // One failure must not disable tips for good: entering the spot again opens a new one.
    Mouse(WM_MOUSEMOVE, {30, 50});
    EXPECT_TRUE(this->Tip());
}

TEST_F(PreviewControl, IgnoresTheMouseInTheBackground) {
    Open(ViewMode::PageLayout);
    // Simulates another window being active. The control must neither notify nor capture, or it
    // would take the mouse away from that window.
    const test::ImportHook inactive(nullptr, "GetActiveWindow", +[]() -> HWND { return nullptr; });
    EXPECT_THAT(Click(kOnPage), IsEmpty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PreviewControl, ValidatesItsWindowEvenWhenItCannotPaint) {
    Open(ViewMode::None);
    const test::ImportHook failing(
        nullptr, "CreateCompatibleBitmap", +[](HDC, int, int) -> HBITMAP { return nullptr; });
    preview->UpdateView();
    // An update region that stays invalid would make Windows send WM_PAINT again and again, so the
    // window has to be validated even when nothing was drawn.
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
}

TEST_F(PreviewControl, RealizesItsPaletteUnlessItsOwnPageChangedIt) {
    Open(ViewMode::None);
    // An ordinary screen has no palette, so there is nothing to realize.
    EXPECT_FALSE(preview->OnQueryNewPalette());

    const test::ImportHook palette(
        nullptr, "GetDeviceCaps", +[](HDC, int index) { return index == RASTERCAPS ? RC_PALETTE : 1; });
    // The control is opened again so that it is built while the screen reports a palette.
    Open(ViewMode::None);
    EXPECT_TRUE(preview->OnQueryNewPalette());
    EXPECT_TRUE(preview->OnPaletteChanged(GetDesktopWindow()));
    // Realizing a palette triggers the same message again. Reacting to a change from its own page
    // or window would therefore set off an endless exchange.
    EXPECT_FALSE(preview->OnPaletteChanged(page.Get()));
    EXPECT_FALSE(preview->OnPaletteChanged(window));
}

TEST_F(PreviewControl, AThousandRepaintsOfAnySettingsLeaveNothingBehind) {
    Open(ViewMode::Finishing);
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(21);
    const auto scramble = [&]<class Field>(Field& field, unsigned limit) {
        // One value in eight is far out of range.
        const unsigned value = random() % 8 == 0 ? random() : random() % limit;
        // Copies raw bytes, so an enum can receive a value that it does not define. The field must
        // not be larger than an unsigned, or the copy would read past the value.
        std::memcpy(static_cast<void*>(&field), &value, sizeof field);
    };
    FullDevmode& job = Settings();
    // Gives the watermark a text, so that its random font, angle and offset have something to act
    // on.
    CopyText(job.watermark.text, L"DRAFT");
    const auto repaint = [&] {
        scramble(job.pub.dmOrientation, 3), scramble(job.job.pageLayout, 6), scramble(job.job.printFlags, 4);
        scramble(job.job.colourMode, 3), scramble(job.job.pageSize.extent.width, 4000);
        scramble(job.job.outputSize.extent.width, 4000), scramble(job.job.outputSize.extent.length, 5000);
        scramble(job.layout.nupPages, 6), scramble(job.layout.pageOrder, 8), scramble(job.layout.posterSize, 3);
        scramble(job.layout.scalePercent, 400), scramble(job.layout.bookletFlags, 16), scramble(job.layout.edging, 12);
        scramble(job.layout.bindingLocation, 4), scramble(job.finisher.flags, 512),
            scramble(job.finisher.punchLocation, 4);
        scramble(job.finisher.staplePosition, 18), scramble(job.watermark.flags, 2048),
            scramble(job.watermark.angle, 3600);
        scramble(job.watermark.font.size, 200), scramble(job.watermark.offset.x, 50),
            scramble(job.watermark.offset.y, 50);
        preview->UpdateView();
    };
    // The system makes a few objects of its own on first use.
    for (int i = 0; i < 50; ++i) repaint();

    // The preview is gone at both counts, so objects that it keeps during its life do not disturb
    // the comparison.
    preview.reset();
    const int before = test::CountGdiObjects();
    {
        // Proves that the counter notices a single object; otherwise equal counts at the end would
        // say nothing.
        const UniqueBrush probe(CreateSolidBrush(colours::kRed));
        ASSERT_EQ(test::CountGdiObjects(), before + 1);
    }
    Open(ViewMode::Finishing);
    for (int i = 0; i < 1000; ++i) repaint();
    preview.reset();
    EXPECT_EQ(test::CountGdiObjects(), before);
}

// The faces of a source that is not automatic are white under the label anyway, but for the pressed one.
TEST(PreviewButton, WritesItsLabelOnWhiteUntilTheSourceIsAutomatic) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    const test::Canvas canvas;
    DrawButtonFace(sheet.Context(), canvas.Dc(), {5, 5, 80, 24}, L"Auto", false, ButtonState::Pressed);
    const PixelRect white = canvas.BoundsOf(colours::kWhite);
    EXPECT_GT(white.width, 0);
    // White begins to the right of the face's left edge and ends before its right edge at 85, so
    // it lies under the label and does not fill the face.
    EXPECT_GT(white.x, 5);
    EXPECT_LT(white.Right(), 5 + 80);
}

TEST(TextBox, HasThreeLooks) {
    std::set<std::vector<COLORREF>> looks;
    for (const TextBoxStyle style : {TextBoxStyle::Raised, TextBoxStyle::Marked, TextBoxStyle::Pressed}) {
        const test::Canvas canvas;
        DrawTextBox(canvas.Dc(), {5, 5, 80, 24}, L"Auto", style);
        // The box must cover its rectangle to the last pixel and draw nothing beyond it, in all
        // three styles.
        EXPECT_EQ(canvas.BoundsWhere([](COLORREF pixel) { return pixel != colours::kWorkArea; }),
                  (PixelRect{5, 5, 80, 24}));
        EXPECT_TRUE(looks.insert(canvas.Pixels()).second);
    }
}

}  // namespace
}  // namespace vms
