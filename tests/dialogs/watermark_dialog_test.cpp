#include <gmock/gmock.h>

#include "core/spooler/pseudo_printer.h"
#include "dialogs/controls/text_style.h"
#include "dialogs/watermark/embedded_sheet.h"
#include "resources/common/ids.h"
#include "resources/dialogs/ids.h"
#include "resources/watermarks/ids.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/dialogs/open_dialog.h"
#include "support/presets/profile_bench.h"
#include "support/presets/watermark_bench.h"
#include "support/preview/canvas.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;
using testing::IsEmpty;

Window PagesOf(const Window& dialog) {
    return Window(FindWindowExW(dialog.Handle(), nullptr, WC_DIALOG, nullptr));
}

class WatermarkDialog : public testing::Test {
protected:
    void Open(const DialogScript& script) { WorkDialog(sheet, DialogKind::WaterMark, script); }
    void Add(const std::vector<std::wstring>& names) {
        ASSERT_TRUE(AddWatermarks(*sheet.User().GetWaterMark(), names));
    }
    std::vector<std::wstring> Stored() { return StoredWatermarkNames(sheet.Context()); }
    WatermarkBlock& Job() { return sheet.Settings().watermark; }

    TestPrinter printer;
    TestContext sheet{printer, kDocumentSheet, CreateWatermarks};
};

TEST(ColourEntry, HasAnUnframedSwatchAndLightsUpWithTheFocus) {
    TestPrinter printer;
    TestContext sheet{printer};
    constexpr UINT kRed = 4;
    const auto red = static_cast<COLORREF>(TextColours()[kRed].value);
    ASSERT_EQ(red, RGB(255, 0, 0));
    const Canvas canvas(100, 30);
    const auto draw = [&](UINT state) {
        const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                                  .itemID = kRed,
                                  .itemAction = ODA_DRAWENTIRE,
                                  .itemState = state,
                                  .hDC = canvas.Dc(),
                                  .rcItem = {3, 4, 100, 4 + kColourRowHeight}};
        EXPECT_TRUE(DrawColourEntry(sheet.Context(), item));
    };
    draw(0);
    EXPECT_EQ(canvas.BoundsOf(red), (PixelRect{3 + 1, 4 + 2, 14, 16}));
    EXPECT_EQ(canvas.At(95, 14), GetSysColor(COLOR_WINDOW));
    draw(ODS_FOCUS);
    EXPECT_EQ(canvas.At(95, 14), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(WatermarkDialog, ANewWatermarkShowsEachChangeAndReachesTheJobAndTheNextSheet) {
    sheet.Settings().job.colourMode = ColourMode::Colour;
    Open([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_TEXT).IsEnabled());
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_DELETE).IsEnabled());
        dialog.Control(IDC_WATERMARK_NEW).Click();
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_NAME).HasFocus());
        dialog.Control(IDC_WATERMARK_NAME).Type(L"Mine");
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_LIST).SelectedEntry(), L"Mine");

        auto before = PixelsOf(dialog.Control(IDC_WATERMARK_PREVIEW));
        const auto expectRedrawn = [&](const char* after) {
            EXPECT_FALSE(std::exchange(before, PixelsOf(dialog.Control(IDC_WATERMARK_PREVIEW))) == before) << after;
        };
        dialog.Control(IDC_WATERMARK_TEXT).Type(L"Paid");
        expectRedrawn("text");
        dialog.Control(IDC_WATERMARK_STYLE).Select(L"Bold Italic");
        dialog.Control(IDC_WATERMARK_SIZE).Type(L"120");
        expectRedrawn("font");
        dialog.Control(IDC_WATERMARK_COLOR).Select(L"Red");
        expectRedrawn("colour");

        const Window position = PagesOf(dialog).ShowPage(L"Position");
        position.Control(IDC_WATERMARK_Y).Type(L"-20");
        expectRedrawn("position");
        EXPECT_FALSE(position.Control(IDC_WATERMARK_ANGLE).IsEnabled());
        position.Control(IDC_WATERMARK_CUSTOM_ANGLE).Click();
        position.Control(IDC_WATERMARK_ANGLE).Type(L"30");
        expectRedrawn("angle");

        const Window style = PagesOf(dialog).ShowPage(L"Print Style");
        style.Control(IDC_WATERMARK_CIRCLE).Click();
        expectRedrawn("frame");
        style.Control(IDC_WATERMARK_OVERPRINT).Click();
        style.Control(IDC_WATERMARK_FIRST_PAGE_ONLY).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(Job().name), L"Mine");
    EXPECT_EQ(FieldText(Job().text), L"Paid");
    EXPECT_THAT(Job().offset, testing::FieldsAre(0, -20));
    EXPECT_EQ(std::tuple(Job().font.size, Job().font.weight, Job().font.italic), std::tuple(120, 700, 1));
    EXPECT_EQ(Job().colour, RGB(255, 0, 0));
    EXPECT_EQ(Job().angle, -3900);
    EXPECT_EQ(Job().flags.Raw(), 0x66AU);
    EXPECT_THAT(Stored(), ElementsAre(L"Mine"));
}

TEST_F(WatermarkDialog, TheFontBoxListsTheFontListAsItStands) {
    std::vector<std::wstring> faces;
    for (const LOGFONTW& font : sheet.User().GetUtility().fonts.GetFonts()) faces.emplace_back(font.lfFaceName);
    Open([&](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_FONT).Entries(), faces);
        dialog.Control(IDCANCEL).Click();
    });
}

TEST_F(WatermarkDialog, ARecordWithoutItsOwnNameOrATextCannotBeLeft) {
    Open([](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_NEW).Click();
        dialog.Control(IDC_WATERMARK_LIST).Select(0);
        ExpectMessageAbout(L"Type a name");
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_LIST).SelectedIndex(), 8);
        for (const wchar_t* taken : {L"DRAFT", L"(Current watermark)"}) {
            dialog.Control(IDC_WATERMARK_NAME).Type(taken);
            dialog.Control(IDOK).Click();
            ExpectMessageAbout(taken);
        }
        dialog.Control(IDC_WATERMARK_NAME).Type(L"Mine");
        dialog.Control(IDC_WATERMARK_TEXT).Type(L"");
        PagesOf(dialog).Tabs().Select(1);
        ExpectMessageAbout(L"Type the text");
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_TEXT).IsVisible());
        dialog.Control(IDOK).Click();
        ExpectMessageAbout(L"Type the text");
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_TEXT).HasFocus());
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_EQ(FieldText(Job().name), L"CONFIDENTIAL");
}

TEST_F(WatermarkDialog, NumbersAreHeldWithinTheirRange) {
    Open([](const Window& dialog) {
        const auto typed = [&](int id, const wchar_t* text) {
            dialog.Control(id).Type(text);
            return dialog.Control(id).Text();
        };
        dialog.Control(IDC_WATERMARK_NEW).Click();
        EXPECT_EQ(typed(IDC_WATERMARK_SIZE, L"0"), L"1");
        EXPECT_EQ(typed(IDC_WATERMARK_SIZE, L"900"), L"500");
        PagesOf(dialog).ShowPage(L"Position");
        EXPECT_EQ(typed(IDC_WATERMARK_X, L"60"), L"50");
        EXPECT_EQ(typed(IDC_WATERMARK_X, L"+7x"), L"+7");
        EXPECT_EQ(typed(IDC_WATERMARK_X, L"-"), L"-");
        EXPECT_EQ(typed(IDC_WATERMARK_Y, L"-99"), L"-50");
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_X).Text(), L"7");
        dialog.Control(IDC_WATERMARK_CENTER).PressKey(VK_RETURN);
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_Y).Text(), L"0");
    });
}

TEST_F(WatermarkDialog, TheAngleAndTheCircleWaitWhileTheyAreNotChosen) {
    Open([](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_NEW).Click();
        dialog.Control(IDC_WATERMARK_NAME).Type(L"Mine");
        const Window pages = PagesOf(dialog);
        pages.ShowPage(L"Position");
        dialog.Control(IDC_WATERMARK_CUSTOM_ANGLE).Click();
        dialog.Control(IDC_WATERMARK_ANGLE).Type(L"30");
        dialog.Control(IDC_WATERMARK_RISING).Click();
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_ANGLE).IsEnabled());
        dialog.Control(IDC_WATERMARK_CUSTOM_ANGLE).Click();
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_ANGLE).Text(), L"30");

        pages.ShowPage(L"Print Style");
        dialog.Control(IDC_WATERMARK_CIRCLE).Click();
        dialog.Control(IDC_WATERMARK_NO_FRAME).Click();
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_NO_FRAME).IsChecked());
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(Job().angle, CustomWatermarkAngle(30));
    EXPECT_TRUE(Job().flags.Has(WatermarkFlag::CircularFrame));
    EXPECT_FALSE(Job().flags.Has(WatermarkFlag::Framed));
    EXPECT_EQ(RecordFromSettings(Job(), L"Mine").frame.Raw(), 0U) << "a circle without a frame reads as none";

    // A record without a known angle mode shows none, rather than the mode of the record shown before.
    PDLWaterMark& store = *sheet.User().GetWaterMark();
    store.BeginEdit();
    store.AddRecord(store.GetList().back());
    CopyText(store.GetEditList().back().name, L"Unturned");
    store.GetEditList().back().angleMode = WatermarkDirection::None;
    ASSERT_TRUE(store.CommitEdits());
    Open([](const Window& dialog) {
        PagesOf(dialog).ShowPage(L"Position");
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_CUSTOM_ANGLE).IsChecked());
        dialog.Control(IDC_WATERMARK_LIST).Select(L"Unturned");
        for (const int id : {IDC_WATERMARK_RISING, IDC_WATERMARK_FALLING, IDC_WATERMARK_CUSTOM_ANGLE}) {
            EXPECT_FALSE(dialog.Control(id).IsChecked()) << id;
        }
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_ANGLE).IsEnabled());
        dialog.Control(IDCANCEL).Click();
    });

    Open([](const Window& dialog) {
        PagesOf(dialog).ShowPage(L"Print Style");
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_NO_FRAME).IsChecked());
        dialog.Control(IDC_WATERMARK_RECTANGLE).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_TRUE(Job().flags.Has(WatermarkFlag::Framed));
    EXPECT_FALSE(Job().flags.Has(WatermarkFlag::CircularFrame));
}

TEST_F(WatermarkDialog, DeletingKeepsTheOthersAndTheOneInUse) {
    Add({L"A", L"B", L"C"});
    CopyText(Job().name, L"A");
    Open([](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_WATERMARK_NAME).IsEnabled());
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_DELETE).IsEnabled());
        dialog.Control(IDC_WATERMARK_LIST).Select(L"B");
        for (const int answer : {IDNO, IDYES}) {
            dialog.Control(IDC_WATERMARK_DELETE).Click();
            ExpectMessageAbout(L"\"B\"", answer);
        }
        dialog.Control(IDC_WATERMARK_NEW).Click();
        dialog.Control(IDC_WATERMARK_DELETE).Click();
        ExpectMessageAbout(L"selected watermark", IDYES);
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(Stored(), ElementsAre(L"A", L"C"));
    EXPECT_EQ(FieldText(Job().name), L"C");
}

TEST_F(WatermarkDialog, StaysOpenWhenNothingMoreFitsOrTheSaveFails) {
    std::vector<std::wstring> names;
    names.reserve(50);
    for (int i = 0; i < 50; ++i) names.push_back(std::to_wstring(i));
    Add(names);
    Open([](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_NEW).Click();
        ExpectMessageAbout(L"up to 50");
        dialog.Control(IDC_WATERMARK_LIST).Select(8);
        dialog.Control(IDC_WATERMARK_NAME).Type(L"Renamed");
        const RefusedWrite refused(0);
        dialog.Control(IDOK).Click();
        AnswerMessageBox(IDOK);
        EXPECT_TRUE(dialog.IsVisible());
    });
    EXPECT_EQ(Stored(), names);
}

TEST_F(WatermarkDialog, TheKeysWorkAcrossThePages) {
    Add({L"A"});
    const auto withControl = [](bool down) {
        Perform([down] {
            BYTE keys[256] = {};
            keys[VK_CONTROL] = down ? 0x80 : 0;
            SetKeyboardState(keys);
        });
    };
    Open([&](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_LIST).Select(L"A");
        withControl(true);
        dialog.Control(IDC_WATERMARK_TEXT).PressKey(VK_TAB);
        withControl(false);
        EXPECT_EQ(PagesOf(dialog).Tabs().SelectedIndex(), 1);
        dialog.Control(IDC_WATERMARK_X).Type(L"5");
        dialog.Control(IDC_WATERMARK_X).PressKey(VK_RETURN);
        EXPECT_FALSE(dialog.Exists());
    });
    EXPECT_EQ(Job().offset.x, 5);

    // Enter on a page's own button presses that button, and Escape in an open list closes only the list.
    Open([](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_LIST).Select(L"A");
        PagesOf(dialog).Tabs().Select(1);
        dialog.Control(IDC_WATERMARK_X).Type(L"7");
        dialog.Control(IDC_WATERMARK_CENTER).PressKey(VK_RETURN);
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_X).Text(), L"0");
        PagesOf(dialog).Tabs().Select(0);
        const Window font = dialog.Control(IDC_WATERMARK_FONT);
        font.Focus();
        Perform([&] { SendMessageW(font.Handle(), CB_SHOWDROPDOWN, TRUE, 0); });
        font.PressKey(VK_ESCAPE);
        EXPECT_TRUE(dialog.Exists());
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(Job().offset.x, 0);

    Open([](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_TEXT).Type(L"Dropped");
        dialog.Control(IDC_WATERMARK_TEXT).PressKey(VK_ESCAPE);
        EXPECT_FALSE(dialog.Exists());
    });
    EXPECT_NE(FieldText(Job().text), L"Dropped");
}

// Sheets of two processes' worth of dialogs on one thread: each keeps its keys while the other comes and goes.
TEST_F(WatermarkDialog, EachSheetHandsOnItsOwnKeys) {
    constexpr DLGPROC kPlainPage = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
    constexpr DLGPROC kHost = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ShowWindow(dialog, SW_HIDE);
        return FALSE;
    };
    constexpr EmbeddedSheet::Page kPlainPages[] = {{IDD_WATERMARK_ATTRIBUTES, kPlainPage},
                                                   {IDD_WATERMARK_POSITION, kPlainPage},
                                                   {IDD_WATERMARK_PRINT_STYLE, kPlainPage}};
    const auto withControl = [](bool down) {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    };

    HWND hosts[2] = {};
    std::optional<EmbeddedSheet> sheets[2];
    bool done = false;
    Drive(
        [&] {
            for (int i = 0; i < 2; ++i) {
                hosts[i] = CreateDialogParamW(sheet.Context().Core().LoadResourceModule(),
                                              MAKEINTRESOURCEW(IDD_WATERMARK), nullptr, kHost, 0);
                sheets[i].emplace(sheet.Context(), sheet.Settings(), GetDlgItem(hosts[i], IDC_WATERMARK_PAGES),
                                  kPlainPages);
                ShowWindow(hosts[i], SW_SHOW);
            }
            for (MSG message; !done && GetMessageW(&message, nullptr, 0, 0) > 0;) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            for (std::optional<EmbeddedSheet>& embedded : sheets) embedded.reset();
            for (HWND host : hosts) DestroyWindow(host);
        },
        [&] {
            const auto turnPage = [&](int host) {
                Perform([&] { withControl(true); });
                PagesOf(Window(hosts[host])).Tabs().PressKey(VK_TAB);
                Perform([&] { withControl(false); });
                return PagesOf(Window(hosts[host])).Tabs().SelectedIndex();
            };
            EXPECT_EQ(turnPage(1), 1);
            EXPECT_EQ(turnPage(0), 1);
            Perform([&] {
                sheets[0].reset();
                DestroyWindow(std::exchange(hosts[0], nullptr));
            });
            EXPECT_EQ(turnPage(1), 2);
            Window(hosts[1]).Control(IDC_WATERMARK_NAME).PressKey(VK_ESCAPE);
            EXPECT_FALSE(Window(hosts[1]).IsVisible());
            Perform([&] {
                done = true;
                PostMessageW(hosts[1], WM_NULL, 0, 0);
            });
        });
}

TEST_F(WatermarkDialog, ListsNamesEightPixelsIn) {
    Add({L"Wide"});
    Open([](const Window& dialog) {
        const Window list = dialog.Control(IDC_WATERMARK_LIST);
        const Canvas canvas(120, 16);
        Perform([&] {
            const auto index = SendMessageW(list.Handle(), LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Wide"));
            ASSERT_GE(index, 0);
            const DRAWITEMSTRUCT item{.CtlType = ODT_LISTBOX,
                                      .CtlID = IDC_WATERMARK_LIST,
                                      .itemID = static_cast<UINT>(index),
                                      .itemAction = ODA_DRAWENTIRE,
                                      .hwndItem = list.Handle(),
                                      .hDC = canvas.Dc(),
                                      .rcItem = {0, 0, 120, 16}};
            SendMessageW(dialog.Handle(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        });
        const PixelRect ink = canvas.BoundsWhere([](COLORREF pixel) { return pixel != GetSysColor(COLOR_WINDOW); });
        EXPECT_GE(ink.x, 8);
        EXPECT_LT(ink.x, 10);  // whatever the first letter's bearing
    });
}

TEST_F(WatermarkDialog, TheUnnamedWatermarkIsShownButNotEdited) {
    Job() = {};
    sheet.User().GetWaterMark()->ReloadList();
    Open([](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_WATERMARK_LIST).SelectedEntry(), L"(Current watermark)");
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_NAME).IsEnabled());
        dialog.Control(IDC_WATERMARK_LIST).Select(L"DRAFT");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(Job().text), L"DRAFT");
}

TEST_F(WatermarkDialog, AUserWhoMayNotEditOnlyLooks) {
    sheet.User().SetPermission(Permission::SelectOnly);
    Open([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_LIST).IsEnabled());
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_NEW).IsEnabled());
        EXPECT_TRUE(dialog.Control(IDCANCEL).IsEnabled());
    });
}

TEST_F(WatermarkDialog, APseudoPrinterGetsItsEditedPresets) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditWatermarks);
    TestContext editor(printer,
                       {.printer = pseudo.Handle(), .printerName = L"Pseudo", .mode = ContextMode::DocumentSheetInit},
                       CreateWatermarks);
    editor.User().SetPermission(Permission::SelectAndEdit);
    WorkDialog(editor, DialogKind::WaterMark, [](const Window& dialog) {
        dialog.Control(IDC_WATERMARK_NAME).Type(L"Renamed");
        dialog.Control(IDC_DEFAULTS).Click();
        dialog.Control(IDC_WATERMARK_DELETE).Click();
        ExpectMessageAbout(L"CONFIDENTIAL", IDYES);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(pseudo.Block().watermarkCount, 7U);
    EXPECT_EQ(pseudo.Block().status, 2U);

    // The job's unnamed watermark is no preset: the last preset stays, so that the driver's own do not come back.
    CopyText(editor.Settings().watermark.name, L"");
    editor.User().GetWaterMark()->ReloadList();
    WorkDialog(editor, DialogKind::WaterMark, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_WATERMARK_LIST);
        list.Select(1);
        for (int presets = 7; presets > 1 && dialog.Control(IDC_WATERMARK_DELETE).IsEnabled(); --presets) {
            dialog.Control(IDC_WATERMARK_DELETE).Click();
            AnswerMessageBox(IDYES);
        }
        EXPECT_FALSE(dialog.Control(IDC_WATERMARK_DELETE).IsEnabled());
        EXPECT_EQ(list.Entries().size(), 2U);
        dialog.Control(IDCANCEL).Click();
    });
}

}  // namespace
}  // namespace vms::test
