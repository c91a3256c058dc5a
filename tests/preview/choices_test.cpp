// Hot spots, click choices and the menu, under rules that the test dictates.
#include <gmock/gmock.h>

#include <set>

#include "preview/control/buttons.h"
#include "preview/control/sheet_hot_spots.h"
#include "preview/control/sheet_menu.h"
#include "preview/drawing/paper_tools.h"
#include "preview/sheet/describe_paper.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/preview/ids.h"
#include "support/context/test_context.h"
#include "support/preview/canvas.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the functions that turn a job and a set of rules into hot spots, next choices, status
// icons and menu items, with no preview control involved. A test fills in a job, forbids items or
// choices through the rules and passes these to the function it examines. Hot spots are compared
// with marks drawn on a canvas or with literal rectangles on the one sheet defined here. Menus are
// loaded afresh, prepared and read back as a short string. Job and rules keep what earlier lines
// of the same test set, so later expectations build on earlier ones.
constexpr RECT kPaper = {44, 27, 135, 152};

// The answers come from three sets that a test edits between calls; an empty set forbids nothing.
// A barred entry pairs an item with one choice number, so {ColorMode, 2} leaves the item enabled
// and its other choices selectable.
struct Rules : ItemStates {
    bool IsEnabled(SdkId id) const override { return !disabled.contains(id); }
    bool IsVisible(SdkId id) const override { return !hidden.contains(id); }
    bool IsChoiceSelectable(SdkId id, ItemValue choice) const override { return !barred.contains({id, choice}); }
    // A choice has no visibility of its own here: hiding the item hides all its choices, while a
    // barred choice stays visible.
    bool IsChoiceVisible(SdkId id, ItemValue /*choice*/) const override { return IsVisible(id); }

    std::set<SdkId> disabled;
    std::set<SdkId> hidden;
    std::set<std::pair<SdkId, int>> barred;
};

class Choices : public testing::Test {
protected:
    // The rest of the job is zero, which is neither DMORIENT_PORTRAIT (1) nor DMORIENT_LANDSCAPE
    // (2), so the orientation must be set explicitly.
    Choices() { job.pub.dmOrientation = DMORIENT_PORTRAIT; }

    FullDevmode job = {};
    Rules rules;
};

// Keeps the hit rectangles alone, so cursors and codes do not enter the comparison. The count is
// cut to the size of the table, which lets SIZE_MAX stand for all spots.
std::vector<PixelRect> Areas(const HotSpots& spots, size_t count = SIZE_MAX) {
    std::vector<PixelRect> areas;
    for (size_t i = 0; i < std::min(count, spots.size()); ++i) areas.push_back(PixelRect::FromCorners(spots[i].hit));
    return areas;
}

PixelRect Corners(LONG left, LONG top, LONG right, LONG bottom) {
    return PixelRect::FromCorners({left, top, right, bottom});
}

// IntersectRect returns zero when no pixel is shared, even if two edges touch. An empty rectangle
// shares nothing, so a mark that was not drawn counts as a miss.
bool Overlap(const PixelRect& drawn, const RECT& spot) {
    const RECT corners = drawn.Corners();
    RECT common;
    return IntersectRect(&common, &corners, &spot);
}

TEST_F(Choices, EveryStripLeadsToAMarkUnderIt) {
    // Indexed by the position number that a staple spot carries, so the order matters: position 2
    // must be the top right corner.
    constexpr StapleLocation kOnDocument[] = {StapleLocation::TopLeft,      StapleLocation::TopCenter,
                                              StapleLocation::TopRight,     StapleLocation::MiddleLeft,
                                              StapleLocation::MiddleRight,  StapleLocation::BottomLeft,
                                              StapleLocation::BottomCenter, StapleLocation::BottomRight};
    const PixelRect sheet = PixelRect::FromCorners(kPaper);
    // Draws the staple that the spot promises and looks for its red pixels under the spot. A new
    // canvas for each call keeps earlier marks out of the bounds. The job is captured by
    // reference, so the orientation is the one of the current pass.
    const auto stapleUnder = [&](std::uint32_t position, const RECT& spot) {
        const test::Canvas canvas;
        CmDrawPaperTools::DrawStaples(canvas.Dc(), sheet, StapleMarkOf(kOnDocument[position], IsSheetUpright(job)));
        return Overlap(canvas.BoundsOf(colours::kRed), spot);
    };
    // Tests the centre of the band instead of an overlap, because a band along one edge can also
    // reach into the strips of the neighbouring edges at the corners.
    const auto bandUnder = [&](std::uint32_t location, const RECT& spot) {
        const test::Canvas canvas;
        const BindingEdge edge = BindingEdgeOf(static_cast<BindingLocation>(location), IsSheetUpright(job));
        CmDrawPaperTools::DrawBindingMargin(canvas.Dc(), sheet, edge, 3);
        const PixelRect band = canvas.BoundsOf(colours::kAmber);
        return PtInRect(&spot, {band.x + band.width / 2, band.y + band.height / 2});
    };

    // Collects cursors over all passes of both loops; a set counts each one once.
    std::set<UINT> cursors;
    for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        for (int location = 0; location < 4; ++location) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", binding " << location);
            job.pub.dmOrientation = orientation;
            job.layout.bindingLocation = static_cast<BindingLocation>(location);
            const HotSpots both = MakeFinishingStrips(job, kPaper, rules);
            ASSERT_EQ(both.size(), 7U);
            // The fourth spot must carry the binding that is in force, whichever it is: with
            // location 2 set, its code is 2.
            EXPECT_EQ(both[3].code, static_cast<unsigned>(location));
            for (const PreviewHotSpot& spot : both) {
                // In the combined table subKind tells staple from binding and code holds the
                // position. The separate tables below hold the position in subKind instead.
                const bool staple = spot.subKind == ToRaw(AreaKind::StapleStrip);
                EXPECT_TRUE(staple ? stapleUnder(spot.code, spot.hit) : bandUnder(spot.code, spot.hit));
                cursors.insert(spot.cursor);
            }
            for (const auto& spot : MakeStapleStrips(job, kPaper, rules))
                EXPECT_TRUE(stapleUnder(spot.subKind, spot.hit));
            for (const auto& spot : MakeBindingStrips(job, kPaper, rules))
                EXPECT_TRUE(bandUnder(spot.subKind, spot.hit));
        }
    }
    // Two orientations, four bindings and seven spots make 56 spots, which share 32 different
    // cursors.
    EXPECT_EQ(cursors.size(), 32U);
}

TEST_F(Choices, StripsLeaveOutWhatTheRulesForbid) {
    rules.barred = {{SdkId::StaplePosition, 4}, {SdkId::BindingLocation, 2}};
    // The rows from 68 to 109 stay empty: the barred position between the two corners leaves a
    // gap, and its neighbours do not grow into it.
    EXPECT_THAT(Areas(MakeStapleStrips(job, kPaper, rules)),
                ElementsAre(Corners(45, 28, 53, 68), Corners(45, 109, 53, 152)));
    // In the combined table the two remaining staple spots do close the gap. They meet at row 89,
    // the middle of 27 and 152 rounded down.
    EXPECT_THAT(Areas(MakeFinishingStrips(job, kPaper, rules), 2),
                ElementsAre(Corners(44, 27, 53, 89), Corners(44, 89, 53, 152)));
    // Left, right and bottom remain. The top edge is missing because its choice, 2, is barred.
    EXPECT_THAT(Areas(MakeBindingStrips(job, kPaper, rules)),
                ElementsAre(Corners(45, 28, 53, 152), Corners(126, 28, 134, 152), Corners(45, 143, 135, 151)));

    // Over the staple that is there, the cursor shows the sheet without it.
    job.finisher.flags = FinisherFlag::Staple;
    job.finisher.staplePosition = StapleLocation::TopLeft;
    EXPECT_EQ(MakeFinishingStrips(job, kPaper, rules)[0].cursor, UINT{IDCUR_BIND_TALL_LEFT});

    // Added to the earlier bars, not in place of them. Without this finishing choice no staple
    // spot is offered, and the three spots left are the bindings other than the barred one.
    rules.barred.insert({SdkId::FinishMethod, 3});
    EXPECT_THAT(MakeStapleStrips(job, kPaper, rules), IsEmpty());
    EXPECT_EQ(MakeFinishingStrips(job, kPaper, rules).size(), 3U);
    // With staples barred and no binding set, the combined table has nothing left to offer.
    job.layout.bindingLocation = BindingLocation::Unset;
    EXPECT_THAT(MakeFinishingStrips(job, kPaper, rules), IsEmpty());
}

TEST_F(Choices, TheCentreFoldBandTurnsWithTheBinding) {
    // The band is 9 pixels thick in both cases. It runs down the full height from column 80 to 89,
    // and once the binding is turned it runs across the full width from row 84 to 93.
    EXPECT_THAT(Areas({MakeCenterFoldHotSpot(job, kPaper)}), ElementsAre(Corners(80, 27, 89, 152)));
    job.layout.bookletFlags = {BookletFlag::TurnBinding, BookletFlag::CentreFoldStaple};
    EXPECT_THAT(Areas({MakeCenterFoldHotSpot(job, kPaper)}), ElementsAre(Corners(44, 84, 135, 93)));
    // The fold staple is already set in the flags, so the cursor announces its removal.
    EXPECT_EQ(MakeCenterFoldHotSpot(job, kPaper).cursor, UINT{IDCUR_FOLD_ACROSS_REMOVE});
}

TEST_F(Choices, ABookletStepsByTheModel) {
    using enum LayoutChoice;
    job.job.pageLayout = PageLayout::Booklet;
    // Bundles the hint, the click and the next print style for one value of the flag. The job is
    // read at each call, so the same call gives new answers after the device layout changes.
    const auto steps = [&](bool through) {
        return std::tuple{HintedPageLayout(job, through), ClickedPageLayout(job, through),
                          NextPrintStyle(job, through, rules)};
    };
    EXPECT_EQ(steps(false), std::tuple(OnePage, TwoPages, PrintStyle::TwoSided));
    job.job.deviceLayout = DeviceLayout::TwoUp;
    // The device layout changes the click alone, from TwoPages to OnePage; hint and style stay as
    // they were.
    EXPECT_EQ(steps(false), std::tuple(OnePage, OnePage, PrintStyle::TwoSided));
    EXPECT_EQ(steps(true), std::tuple(TwoPages, FourPages, PrintStyle::OneSided));

    job.job.pageLayout = PageLayout::Normal;
    job.job.printFlags = PrintFlag::TwoSided;
    // From two-sided the next style is the booklet. When the booklet is disabled below, the step
    // goes past it to one-sided and the cycle still closes.
    EXPECT_EQ(NextPrintStyle(job, true, rules), PrintStyle::Booklet);
    EXPECT_EQ(PrintStyleImageOf(job, true, ButtonState::Disabled), UINT{IDB_BUTTON_TWO_SIDED_OF_3_GREYED});
    rules.disabled = {SdkId::Booklet};
    EXPECT_EQ(NextPrintStyle(job, true, rules), PrintStyle::OneSided);
}

TEST_F(Choices, TheColourButtonSkipsAModeThatIsBarred) {
    EXPECT_EQ(NextColourMode(ColourMode::Auto, rules), ColourMode::Mono);
    rules.barred = {{SdkId::ColorMode, 2}};
    // The step goes past choice 2 and arrives at Auto. Once choice 0 is barred as well nothing but
    // Mono itself is left, and the answer is no value instead of the current mode.
    EXPECT_EQ(NextColourMode(ColourMode::Mono, rules), ColourMode::Auto);
    rules.barred.insert({SdkId::ColorMode, 0});
    EXPECT_EQ(NextColourMode(ColourMode::Mono, rules), std::nullopt);
}

TEST_F(Choices, AViewThatNoLongerAppliesFallsBack) {
    // Lists the selections for which the view may stay, one digit each. No value means that the
    // view stays, whereas ViewMode::None is a real answer and counts as a fallback.
    const auto keptFor = [&](ViewMode view) {
        std::string selections;
        for (int i = 0; i <= 5; ++i) {
            if (!FallBackViewMode(view, static_cast<PaperSelection>(i), true, rules)) selections += std::to_string(i);
        }
        return selections;
    };
    std::vector<std::string> kept;
    for (int view = 7; view <= 14; ++view) kept.push_back(keptFor(static_cast<ViewMode>(view)));
    // One string for each view from 7 to 14: view 7 stays for selections 0 and 1, view 14 for all
    // six that are tried.
    EXPECT_THAT(kept, ElementsAre("01", "12", "2", "12", "4", "3", "3", "012345"));

    EXPECT_EQ(FallBackViewMode(ViewMode::Margins, {}, false, rules), ViewMode::PageLayout);
    // Page layout, binding and staples are now all ruled out, so no view is left to fall back to
    // and even PageLayout gives None.
    rules.disabled = {SdkId::PageLayout, SdkId::BindingLocation};
    rules.barred = {{SdkId::FinishMethod, 3}};
    for (const ViewMode view : {ViewMode::PageLayout, ViewMode::Binding, ViewMode::Staples, ViewMode::Margins}) {
        EXPECT_EQ(FallBackViewMode(view, {}, false, rules), ViewMode::None);
    }
}

TEST_F(Choices, TheStatusIconFollowsTheFinishing) {
    using enum FinisherFlag;
    // Flags that cannot share an icon give way in a fixed order. Sort wins over Staple in the
    // second row, Group over Sort in the fifth, and Rotate drops out beside Staple and ZFold in
    // the fourth.
    for (const auto& [flags, icon] : std::initializer_list<std::pair<Flags<FinisherFlag>, UINT>>{
             {{}, IDI_FINISH_OFF},
             {{Sort, Staple, Punch}, IDI_FINISH_SORT_PUNCH},
             {{Sort, Rotate, ZFold}, IDI_FINISH_SORT_ROTATE},
             {{Staple, Rotate, ZFold}, IDI_FINISH_STAPLE_Z_FOLD},
             {{Group, Sort, Punch, ZFold}, IDI_FINISH_GROUP_Z_FOLD_PUNCH},
             {{Group, Rotate}, IDI_FINISH_ROTATE}}) {
        job.finisher.flags = flags;
        EXPECT_EQ(LayoutIconOf(job), icon);
    }
    // The finishing flags of the last row are still set; a booklet takes precedence over them.
    job.job.pageLayout = PageLayout::Booklet;
    job.pub.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(LayoutIconOf(job), UINT{IDI_BOOKLET_TOP});
}

class SheetMenu : public Choices {
protected:
    UniqueMenu Load(bool throughBooklet) {
        UniqueMenu menu(sheet_.Context().Resources().LoadResourceMenu(ChooseSheetMenu(throughBooklet, rules)));
        // The filter returns true for a code that may stay. PrepareMenu works on the menu it is
        // given, so every look starts from a newly loaded one.
        PrepareMenu(menu.Get(), job, throughBooklet, rules, [&](FilterCode code) { return !filtered.contains(code); });
        return menu;
    }

    // A character for each item: | separator, - greyed, o enabled, X checked, x checked and greyed.
    std::string Look(bool throughBooklet = false) {
        const UniqueMenu menu = Load(throughBooklet);
        const HMENU items = GetSubMenu(menu.Get(), 0);
        std::string look;
        for (int i = 0; i < GetMenuItemCount(items); ++i) {
            const UINT state = GetMenuState(items, i, MF_BYPOSITION);
            // Separators are tested first. For other items greyed adds 1 and checked adds 2, so an
            // item that is both gets index 3, the small x.
            look +=
                (state & MF_SEPARATOR) ? '|' : "o-Xx"[((state & MF_GRAYED) ? 1 : 0) + ((state & MF_CHECKED) ? 2 : 0)];
        }
        return look;
    }

    std::set<FilterCode> filtered;

private:
    // Declared before the context that is built on it, so it is also destroyed after it.
    test::TestPrinter printer_;
    test::TestContext sheet_{printer_};
};

TEST_F(SheetMenu, ChecksWhatIsInForce) {
    EXPECT_EQ(Look(), "Xoo|ooo|ooX");
    job.job.pageLayout = PageLayout::Nup;
    job.layout.nupPages = NupPages::Four;
    job.job.printFlags = PrintFlag::TwoSided;
    job.job.colourMode = ColourMode::Auto;
    EXPECT_EQ(Look(), "ooo|ooX|Xoo");
    job.job.pageLayout = PageLayout::Booklet;
    job.layout.nupPages = NupPages::Two;
    // Going through the booklet adds a third group. The two-sided flag is still set, yet the
    // booklet item alone carries the check among the layouts.
    EXPECT_EQ(Look(true), "ooo|ooo|Xoo|Xoo");
    job.layout.bookletFlags = BookletFlag::TurnBinding;
    EXPECT_EQ(Look(true), "ooo|ooo|oXo|Xoo");
    job.layout.nupPages = NupPages::Six;
    // No item offers a booklet with six pages, so the group has no check at all.
    EXPECT_EQ(Look(true), "ooo|ooo|ooo|Xoo");
}

TEST_F(SheetMenu, GreysAndRemovesByTheRulesAndTheFilter) {
    rules.barred = {{SdkId::PageLayout, 1}, {SdkId::ColorMode, 2}};
    rules.disabled = {SdkId::TwoSided};
    EXPECT_EQ(Look(true), "X-o|---|o-o|o-X");
    filtered = {FilterCode::Booklet, FilterCode::AutoColorChoice};
    EXPECT_EQ(Look(true), "x--|---|---|--x");
    // Outside the booklet menu the same bars leave both layout groups enabled. The colour in force
    // stays checked but greyed, as there is no other colour left to change to.
    EXPECT_EQ(Look(false), "Xoo|ooo|--x");
    filtered = {FilterCode::Printing};
    rules.hidden = {SdkId::TwoSided, SdkId::ColorMode};
    // Hidden groups are removed together with their separators, not just greyed.
    EXPECT_EQ(Look(), "x--");
}

TEST_F(SheetMenu, JoinsAnotherMenuAsAPopUp) {
    const UniqueMenu other(CreatePopupMenu());
    // The loaded menu is a temporary, yet its items must still be readable through the pop-up
    // later on.
    AppendPopupMenu(other.Get(), Load(false), L"Usable");
    filtered = {FilterCode::PageLayout, FilterCode::ColorMode};
    AppendPopupMenu(other.Get(), Load(false), L"Useless");

    // Each call adds two items, with the pop-up as the second, hence the indices 1 and 3 below.
    ASSERT_EQ(GetMenuItemCount(other.Get()), 4);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(other.Get(), 1), 0), UINT{IDCMD_ONE_SIDED_1_UP});
    EXPECT_FALSE(GetMenuState(other.Get(), 1, MF_BYPOSITION) & MF_GRAYED);
    // For a pop-up GetMenuState also returns the item count in the high byte, so the flag has to
    // be masked out. This one has neither layouts nor colours to offer and is greyed as a whole.
    EXPECT_TRUE(GetMenuState(other.Get(), 3, MF_BYPOSITION) & MF_GRAYED);
}

}  // namespace
}  // namespace vms
