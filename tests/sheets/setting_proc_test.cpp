/*
 * Checks how a page ties its controls to items, with a few test items on an ItemBench. Input in a
 * control changes the value that its item stores, the items listed in reloads are shown again, and
 * the sheet receives PSM_CHANGED. An edit and a slider share the storage of the copies, so a
 * change through one can be seen in the other. The gutter is in a group of its own, which a
 * sub-dialog shows. Items have to be added before the bench is started.
 */
#include "sheets/framework/setting_proc.h"

#include <gmock/gmock.h>

#include "items/item_manager.h"
#include "items/rows.h"
#include "sheets/probe_dialog.h"
#include "support/items/item_bench.h"
#include "support/sheets/test_templates.h"
#include "tools/desktop/drive.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;
using namespace desktop;

class Slider : public CmSvTrackBar {
public:
    using CmSvTrackBar::CmSvTrackBar;
    bool UpdateControl(HWND dialog, RefreshMode mode) override { return ShowPosition(dialog, mode, Number()); }
    // The position is put into the item before the manager is asked to apply the change, so that
    // the new number is what gets applied.
    bool HandleHScroll(HWND dialog) override {
        SetNumber(ReadPosition(dialog).value());
        Manager().ApplyChange(*this);
        return true;
    }
};

// The page shows the number of copies twice, and the dialog shows the gutter.
constexpr DigitItem kCopiesEdit{
    .key = "Test$CopiesEdit",
    .id = ItemId::Copies,
    .control = IDC_TEST_EDIT,
    .look = {.spin = IDC_TEST_SPIN},
    .storage = IN_DEVMODE(pub.dmCopies),
    .reloads = {ItemId::ScalingRatio},
    .range = {1, 9},
};
// Uses the same storage as the copies edit under a different id; ScalingRatio is merely borrowed,
// and nothing here scales. Each of the two items names the other in reloads, so a change to either
// redraws both.
constexpr SliderItem kCopiesSlider{
    .key = "Test$CopiesSlider",
    .id = ItemId::ScalingRatio,
    .control = IDC_TEST_SLIDER,
    .storage = IN_DEVMODE(pub.dmCopies),
    .reloads = {ItemId::Copies},
    .range = {1, 9},
    .make = Make<Slider>,
};
// The values are 0 and 3, so the second choice does not store its own row number: picking "Off"
// must give 3, not 1.
constexpr Choice kLayouts[] = {{"ONE", PageLayout{0}, IDS_ON}, {"OTHER", PageLayout{3}, IDS_OFF}};
constexpr ComboItem kLayout{
    .key = "Test$Layout",
    .id = ItemId::PageLayout,
    .control = IDC_TEST_COMBO,
    .storage = IN_DEVMODE(job.pageLayout),
    .choices = kLayouts,
    .preview = PreviewTarget::PageLayout,
    .onPreview = SelectClickedAction,
};
constexpr CheckItem kBandLock{
    .key = "Test$Lock",
    .id = ItemId::FoliamixerLock,
    .control = IDC_FOLIAMIXER_LOCK,
    .storage = IN_CORE_DATA(header.flags).Bits(CoreDataFlag::LockButton),
};
// Has the same control ids as the copies edit. They do not clash, because the two groups are shown
// in different dialogs.
constexpr DigitItem kGutter{
    .key = "Test$Gutter",
    .id = ItemId::GutterMargin,
    .control = IDC_TEST_EDIT,
    .look = {.spin = IDC_TEST_SPIN},
    .storage = IN_DEVMODE(layout.bindingMarginMm),
    .range = {0, 50},
};

class SettingProc : public Test {
protected:
    SettingProc() {
        bench.Add(kCopiesEdit);
        bench.Add(kCopiesSlider);
        bench.Add(kLayout);
        bench.Add(kBandLock, GroupId::Common);
        bench.Add(kGutter, GroupId::Gutter);
        bench.Start();
    }

    // Declared before the bench, so the templates are in place before it starts and remain until
    // it is gone.
    const TestTemplates templates;
    ItemBench bench;
};

Window ControlOf(const ProbePage& page, int id) {
    return Window(page.Control(id));
}

TEST_F(SettingProc, EachKindOfControlChangesItsItemAndRefreshesTheOthers) {
    ProbePage page(bench.Context());
    EXPECT_EQ(ControlOf(page, IDC_TEST_EDIT).Text(), L"1");
    EXPECT_THAT(page.sheetMessages, IsEmpty());

    ControlOf(page, IDC_TEST_EDIT).Type(L"5");
    EXPECT_EQ(bench.Settings().pub.dmCopies, 5);
    // The slider itself was not touched; the 5 reaches it through the edit's reloads.
    EXPECT_EQ(SendMessageW(page.Control(IDC_TEST_SLIDER), TBM_GETPOS, 0, 0), 5);
    EXPECT_THAT(page.sheetMessages, Contains(PSM_CHANGED));

    // The point lies in the upper half of the spin control, its up arrow, so 5 becomes 6.
    ControlOf(page, IDC_TEST_SPIN).ClickAt({2, 2});
    EXPECT_EQ(bench.Settings().pub.dmCopies, 6);
    EXPECT_EQ(SendMessageW(page.Control(IDC_TEST_SLIDER), TBM_GETPOS, 0, 0), 6);

    ControlOf(page, IDC_TEST_SLIDER).Slide(8);
    EXPECT_EQ(bench.Settings().pub.dmCopies, 8);

    ControlOf(page, IDC_TEST_COMBO).Select(L"Off");
    EXPECT_EQ(bench.Settings().job.pageLayout, PageLayout{3});
}

TEST_F(SettingProc, ASliderMovesItsItemOnlyByStepsAndAtTheEndOfATrack) {
    ProbePage page(bench.Context());
    HWND slider = page.Control(IDC_TEST_SLIDER);
    const auto scroll = [&](int code) {
        // TBM_SETPOS sends no notification, so the control stands at 4 while the item still holds
        // 1, and the scroll code alone decides whether the 4 is taken over. TB_ENDTRACK has to be
        // tried last, since it changes the item.
        SendMessageW(slider, TBM_SETPOS, TRUE, 4);
        SendMessageW(page.Dialog(), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(slider));
        return bench.Settings().pub.dmCopies;
    };
    EXPECT_EQ(scroll(TB_TOP), 1);
    EXPECT_EQ(scroll(TB_BOTTOM), 1);
    EXPECT_EQ(scroll(TB_ENDTRACK), 4);
}

TEST_F(SettingProc, DefaultsResetsTheGroup) {
    ProbePage page(bench.Context());
    ControlOf(page, IDC_TEST_EDIT).Type(L"5");
    // Typing has already reported a change; clearing makes the message checked below the button's
    // own.
    page.sheetMessages.clear();
    ControlOf(page, IDC_DEFAULTS).Click();
    EXPECT_EQ(bench.Settings().pub.dmCopies, 1);
    EXPECT_EQ(ControlOf(page, IDC_TEST_EDIT).Text(), L"1");
    EXPECT_THAT(page.sheetMessages, Contains(PSM_CHANGED));
}

TEST_F(SettingProc, BandControlsBelongToTheCommonGroup) {
    ProbePage page(bench.Context());
    ControlOf(page, IDC_FOLIAMIXER_LOCK).Click();
    EXPECT_TRUE(bench.User().GetCoreData()->header.flags.Has(CoreDataFlag::LockButton));
    page.sheetMessages.clear();
    // Sends the notification without switching the check box, so the item has nothing new to
    // store. The sheet must be told all the same.
    page.SendCommand(IDC_FOLIAMIXER_LOCK);
    EXPECT_THAT(page.sheetMessages, ElementsAre(PSM_CHANGED)) << "even though its item reports no change";
}

TEST_F(SettingProc, ADialogWithoutAClassShowsItsGroupAndForgetsWhatWasCancelled) {
    ProbePage page(bench.Context());
    const auto typeGutter = [&](const wchar_t* expected, const wchar_t* typed, int button) {
        Drive([&] { page.SendCommand(IDC_TEST_SUB_DIALOG); },
              [&] {
                  const Window dialog = TopWindow();
                  EXPECT_EQ(dialog.Control(IDC_TEST_EDIT).Text(), expected);
                  dialog.Control(IDC_TEST_EDIT).Type(typed);
                  dialog.Control(button).Click();
              });
    };
    // The first run finds 0 and stores 12, the second types 34 and cancels, and the third must
    // find 12 again. The third confirms the value it found, so three runs leave a single
    // PSM_CHANGED.
    typeGutter(L"0", L"12", IDOK);
    typeGutter(L"12", L"34", IDCANCEL);
    typeGutter(L"12", L"12", IDOK);
    EXPECT_EQ(bench.Settings().layout.bindingMarginMm, 12);
    EXPECT_THAT(page.sheetMessages, ElementsAre(PSM_CHANGED));
}

TEST_F(SettingProc, APreviewClickChangesTheSettingButNotTheDevicePagesState) {
    // Both rounds use the same bench, so the second starts from the 3 that the first has set and
    // its 0 is a real change. The device page must store and show it without telling the sheet.
    for (const auto& [mode, layout, reports] :
         {std::tuple(PageMode::SheetPage, 3u, 1u), {PageMode::FirstDevicePage, 0u, 0u}}) {
        ProbePage page(bench.Context(), mode);
        SendPrivateNotify(page.Dialog(), nullptr, {.area = PreviewArea::PageLayout, .subKind = layout});
        EXPECT_EQ(ToRaw(bench.Settings().job.pageLayout), layout);
        EXPECT_EQ(ControlOf(page, IDC_TEST_COMBO).SelectedEntry(), layout == 0 ? L"On" : L"Off");
        EXPECT_THAT(page.sheetMessages, SizeIs(reports));
    }
}

TEST_F(SettingProc, APageShowsWhatChangedWhileItWasBehind) {
    ProbePage page(bench.Context());
    // The change comes from the bench and not from a control on the page; the edit has to show 7
    // once PSN_SETACTIVE has been handled.
    bench.Change(*bench.Manager().Find<CmSvNumeric>(ItemId::Copies), 7);
    page.Notify(PSN_SETACTIVE);
    EXPECT_EQ(ControlOf(page, IDC_TEST_EDIT).Text(), L"7");
}

}  // namespace
}  // namespace vms
