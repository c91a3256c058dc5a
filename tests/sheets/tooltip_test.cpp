/*
 * Sends mouse messages to the controls of a page and checks which tip window appears, where it
 * stands and what takes it away. A tip is registered with AddEntry, mouse messages or TrackPoint
 * bring it up, and Window() gives the current one or null. The mouse capture comes and goes with
 * the tip, so that leaving a control is noticed. For an open list the highlighted entry takes the
 * place of the mouse. Two tests use a whole sheet from PageBench, and the last checks the
 * arithmetic of placement without a window.
 */
#include "sheets/framework/tooltip.h"

#include <gmock/gmock.h>
#include <windowsx.h>

#include "resources/common/ids.h"
#include "sheets/probe_dialog.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"
#include "support/sheets/page_bench.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;

RECT RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

class Tooltips : public Test {
protected:
    // The members are built before this body runs, so page can be used here although it is
    // declared further down.
    Tooltips() { SetActiveWindow(GetParent(page.Sheet())); }

    void Mouse(int id, UINT message, int x, int y, WPARAM buttons = 0) {
        SendMessageW(page.Control(id), message, buttons, MAKELPARAM(x, y));
    }

    // TrackPoint works in the dialog's coordinates, so a point just inside the control is
    // converted from the control's own.
    POINT PointOn(int id) const {
        POINT point{2, 2};
        MapWindowPoints(page.Control(id), page.Dialog(), &point, 1);
        return point;
    }

    // Each member is built from those above it. Destruction runs the other way, so the tips go
    // while their dialog still exists.
    TestPrinter printer;
    TestContext sheet{printer};
    ProbePage page{sheet.Context()};
    CmTooltip tips{sheet.Context(), page.Dialog()};
};

TEST_F(Tooltips, FollowTheMouse) {
    tips.AddEntry({TooltipKind::Hover, IDC_TEST_CHECK, IDS_PRINTER_DEFAULT});
    tips.AddEntry({TooltipKind::Plain, IDC_TEST_SUB_DIALOG, 0, [](int) { return L"Text"; }});

    Mouse(IDC_TEST_CHECK, WM_MOUSEMOVE, 2, 2);
    HWND first = tips.Window();
    ASSERT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(RectOf(first).top, RectOf(page.Control(IDC_TEST_CHECK)).bottom + 2);
    // The capture lets the control receive moves outside its own area, which is how the move to x
    // = -1 below can end the tip.
    EXPECT_EQ(GetCapture(), page.Control(IDC_TEST_CHECK));
    // A move within the same control must keep the window; building a new one each time would make
    // the tip flicker.
    Mouse(IDC_TEST_CHECK, WM_MOUSEMOVE, 3, 2);
    EXPECT_EQ(tips.Window(), first);

    Mouse(IDC_TEST_SUB_DIALOG, WM_MOUSEMOVE, 2, 2);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(GetWindowStyle(tips.Window()) & WS_BORDER);

    Mouse(IDC_TEST_SUB_DIALOG, WM_MOUSEMOVE, -1, 2);
    EXPECT_EQ(tips.Window(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);

    Mouse(IDC_TEST_CHECK, WM_MOUSEMOVE, 2, 2);
    Mouse(IDC_TEST_CHECK, WM_RBUTTONDOWN, 2, 2, MK_RBUTTON);
    EXPECT_EQ(tips.Window(), nullptr);
}

TEST_F(Tooltips, ShowOverADisabledControl) {
    tips.AddEntry({TooltipKind::Hover, IDC_TEST_CHECK, IDS_ON});
    EnableWindow(page.Control(IDC_TEST_CHECK), FALSE);
    // A disabled window gets no mouse input, and its parent gets it instead. The dialog therefore
    // asks through TrackPoint, and the capture goes to the dialog and not to the control.
    EXPECT_TRUE(tips.TrackPoint(PointOn(IDC_TEST_CHECK)));
    EXPECT_NE(tips.Window(), nullptr);
    EXPECT_EQ(GetCapture(), page.Dialog());
    EXPECT_FALSE(tips.TrackPoint(PointOn(IDC_TEST_EDIT)));
    EXPECT_EQ(tips.Window(), nullptr);
}

TEST_F(Tooltips, ShowInTheInformationColoursWithoutTheThemeLibrary) {
    const ImportHook missing(nullptr, "LoadLibraryExW", +[](LPCWSTR, HANDLE, DWORD) -> HMODULE { return nullptr; });
    tips.AddEntry({TooltipKind::Hover, IDC_TEST_CHECK, IDS_ON});
    Mouse(IDC_TEST_CHECK, WM_MOUSEMOVE, 2, 2);
    ASSERT_NE(tips.Window(), nullptr);
    // Paints at once. WM_PAINT would otherwise wait for a message loop, and the pixel would be
    // read before anything was drawn.
    UpdateWindow(tips.Window());
    HDC dc = GetDC(tips.Window());
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_INFOBK));
    ReleaseDC(tips.Window(), dc);
}

TEST_F(Tooltips, AnInformationIconWaitsToBeEnabledAndIgnoresClicks) {
    tips.AddEntry({TooltipKind::InfoIcon, IDC_TEST_ICON, IDS_ON});
    // An InfoIcon entry starts out disabled, so the first move shows nothing until EnableEntry has
    // been called.
    Mouse(IDC_TEST_ICON, WM_MOUSEMOVE, 2, 2);
    EXPECT_EQ(tips.Window(), nullptr);

    tips.EnableEntry(IDC_TEST_ICON, true);
    Mouse(IDC_TEST_ICON, WM_MOUSEMOVE, 2, 2);
    Mouse(IDC_TEST_ICON, WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    EXPECT_NE(tips.Window(), nullptr);
    // Disabling takes down a tip that is already showing, without waiting for the next move of the
    // mouse.
    tips.EnableEntry(IDC_TEST_ICON, false);
    EXPECT_EQ(tips.Window(), nullptr);
}

TEST_F(Tooltips, FollowTheHighlightOfAnOpenList) {
    HWND combo = page.Control(IDC_TEST_LIST);
    for (int entry = 0; entry < 100; ++entry) ComboBox_AddString(combo, L"Entry");
    int asked = -1;
    tips.AddEntry({TooltipKind::OpenList, IDC_TEST_LIST, 0, [&](int entry) { return std::to_wstring(asked = entry); }});
    tips.EnableEntry(IDC_TEST_LIST, true);
    COMBOBOXINFO info{.cbSize = sizeof info};
    GetComboBoxInfo(combo, &info);
    // ListBox_SetCurSel sends no notification, so the tip has to follow the painting of the list.
    // RDW_UPDATENOW makes that painting happen before the call returns.
    const auto highlight = [&](int entry) {
        ListBox_SetCurSel(info.hwndList, entry);
        RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };

    highlight(0);
    EXPECT_EQ(tips.Window(), nullptr) << "the list is closed";
    ComboBox_ShowDropdown(combo, TRUE);
    highlight(2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(RectOf(tips.Window()).left, RectOf(info.hwndList).right);
    // Entry 2 has two entries above it, so the tip starts two item heights below the top of the
    // list.
    EXPECT_EQ(RectOf(tips.Window()).top, RectOf(info.hwndList).top + 2 * ComboBox_GetItemHeight(combo));

    // With entry 50 at the top, the selected entry 2 lies above the visible part. The 100 entries
    // make the list long enough to scroll that far.
    ListBox_SetTopIndex(info.hwndList, 50);
    RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(tips.Window(), nullptr) << "the entry is scrolled out of view";

    ComboBox_ShowDropdown(combo, FALSE);
    const RECT box = RectOf(combo);
    // Brings the combo box to the right edge of the virtual screen, so the tip has no room there
    // and must go to the left. For a window that stood at x 0, moving by the screen's right less
    // box.right puts box.right exactly on the edge. The list is closed for the move and opened
    // again at the new place.
    SetWindowPos(GetParent(page.Sheet()), nullptr, GetVirtualScreen().right - box.right, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    ComboBox_ShowDropdown(combo, TRUE);
    highlight(3);
    EXPECT_EQ(RectOf(tips.Window()).right, RectOf(combo).left);
}

class TooltipsOfAPage : public Test {
protected:
    const TestPrinter printer;
    PageBench bench{printer};
};

TEST_F(TooltipsOfAPage, GoBeforeAMessageBox) {
    using namespace desktop;
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        HWND page = sheet.CurrentPage().Handle();
        const auto tip = [] { return FindWindowW(L"CMUITOOLTIPWIN", nullptr); };
        Perform([&] { SendMessageW(GetDlgItem(page, IDC_STATUS_MONITOR), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2)); });
        ASSERT_TRUE(IsWindowVisible(tip()));
        Perform([&] { bench.User().GetMessageHelper()->ShowMessage(page, MessageId::SettingsNotSaved); });
        // Checked while the box is still open: the tip must go before the box appears, not after
        // the answer.
        EXPECT_EQ(tip(), nullptr);
        AnswerMessageBox(IDOK);
    });
}

// The profile buttons carry no tip of their own; the lock and the status monitor do.
TEST_F(TooltipsOfAPage, TheBandTipsOnlyItsLockAndStatusMonitor) {
    using namespace desktop;
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        HWND page = sheet.CurrentPage().Handle();
        for (const auto& [control, tipped] : {std::pair(IDC_ADD_PROFILE, false), std::pair(IDC_EDIT_PROFILE, false),
                                              std::pair(IDC_BAND_SWITCH, true), std::pair(IDC_STATUS_MONITOR, true)}) {
            // Tips of this kind wait for the sheet to be the active window.
            Perform([&] {
                SetActiveWindow(sheet.Handle());
                SendMessageW(GetDlgItem(page, control), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
            });
            HWND tip = FindWindowW(L"CMUITOOLTIPWIN", nullptr);
            EXPECT_EQ(tip && IsWindowVisible(tip), tipped) << control;
            // A point outside the control takes the tip down, so the next control starts without
            // one left over from this round.
            Perform([&] { SendMessageW(GetDlgItem(page, control), WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1)); });
        }
    });
}

TEST(TooltipWindow, StaysOnAScreenThatStartsLeftOfTheFirstMonitor) {
    // A monitor to the left of or above the first gives the virtual screen a negative origin, so
    // the limits are -1000 and -50, not 0.
    constexpr RECT kScreen{-1000, -50, 800, 600};
    const auto place = [&](POINT wanted, SIZE size) {
        const POINT placed = ClampToVirtualScreen(wanted, size, kScreen);
        return std::pair(placed.x, placed.y);
    };
    // A tip of 100 by 20 at (750, 590) would reach (850, 610), so it is pulled back to 800 - 100 =
    // 700 and 600 - 20 = 580.
    EXPECT_THAT(place({750, 590}, {100, 20}), Pair(700, 580));
    EXPECT_THAT(place({-900, -20}, {100, 20}), Pair(-900, -20));
    // The tip is wider than the 1800 pixels of the screen: fitting its right edge would give 800 -
    // 2000 = -1200. The left limit wins, so the start of the text stays in view at -1000.
    EXPECT_THAT(place({0, -90}, {2000, 20}), Pair(-1000, -50));
}

}  // namespace
}  // namespace vms
