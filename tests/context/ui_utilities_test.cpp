#include <gmock/gmock.h>

#include "context/driver_context.h"
#include "context/orientation.h"
#include "context/page_context.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/ui/dialog_template.h"
#include "context/ui/message_box.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"
#include "tests/context/ui_utilities_ids.h"
#include "tools/desktop/drive.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using desktop::Window;
using testing::ElementsAre;

Bytes LoadTemplate(UINT id) {
    const ByteView bytes = LoadModuleData(GetModuleHandleW(nullptr), id, RT_DIALOG);
    return {bytes.begin(), bytes.end()};
}

UniqueWindow CreateFrom(const Bytes& dialog) {
    const auto* start = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
    UniqueWindow window(
        CreateDialogIndirectParamW(nullptr, start, nullptr, [](HWND, UINT, WPARAM, LPARAM) { return INT_PTR{}; }, 0));
    ShowWindow(window.Get(), SW_SHOW);
    return window;
}

std::vector<std::wstring> TextsIn(const Bytes& dialog) {
    const UniqueWindow window = CreateFrom(dialog);
    std::vector<std::wstring> texts;
    for (const Window& control : Window(window.Get()).Descendants()) texts.push_back(control.Text());
    return texts;
}

TEST(DialogTemplate, AnyFontCanBePutIntoEitherFormWithoutHarmingTheItems) {
    for (const UINT id : {IDD_TEST_EXTENDED, IDD_TEST_PLAIN}) {
        Bytes dialog = LoadTemplate(id);
        const auto texts = TextsIn(dialog);
        ASSERT_THAT(texts, testing::Contains(L"First"));
        for (const DialogFont& font : {DialogFont{std::wstring(31, L'x'), 12}, {L"Tahoma", 9}, {L"Verdana", 8}}) {
            ASSERT_TRUE(SetDialogTemplateFont(dialog, font));
            EXPECT_EQ(GetDialogTemplateFont(dialog), font);
            EXPECT_EQ(TextsIn(dialog), texts);
            EXPECT_NEAR(MeasureDialogTemplate(dialog.data()), dialog.size() - 1, 1);
        }
    }
}

TEST(DialogTemplate, WeightAndSlantStayAndARefusalChangesNothing) {
    Bytes dialog = LoadTemplate(IDD_TEST_EXTENDED);
    ASSERT_TRUE(SetDialogTemplateFont(dialog, {L"Tahoma", 9}));
    EXPECT_THAT(ByteView(dialog).subspan(*SkipDialogTemplateHeader(dialog), 6), ElementsAre(9, 0, 0xBC, 0x02, 1, 2));

    Bytes plain = LoadTemplate(IDD_TEST_PLAIN);
    EXPECT_FALSE(SetDialogTemplateFont(plain, {std::wstring(32, L'x'), 8}));
    EXPECT_EQ(CopyTemplateWithSheetFont(plain), LoadTemplate(IDD_TEST_PLAIN));
    for (size_t size = 0; size < *SkipDialogTemplateHeader(dialog) + 6; ++size) {
        Bytes cut(dialog.begin(), dialog.begin() + size);
        EXPECT_FALSE(SetDialogTemplateFont(cut, {L"Tahoma", 8})) << size;
    }
    EXPECT_THAT(GetDialogTemplateFont(CopyTemplateWithSheetFont(dialog))->face, testing::StartsWith(L"MS Shell Dlg"));
}

TEST(DialogControls, ListsChooseControlsOrAllTheOthers) {
    const UniqueWindow dialog = CreateFrom(LoadTemplate(IDD_TEST_EXTENDED));
    const auto states = [&] {
        std::string letters;
        for (const Window& control : Window(dialog.Get()).Descendants()) {
            letters += control.IsVisible() ? (control.IsEnabled() ? 'E' : 'd') : (control.IsEnabled() ? '?' : '-');
        }
        return letters;
    };
    DisableControls(dialog.Get(), false, {IDC_TEST_EDIT, 999});
    EXPECT_EQ(states(), "EEEd");
    DisableControlsExcept(dialog.Get(), {IDC_TEST_FIRST, -1});
    EXPECT_EQ(states(), "dEdd");
    HideControls(dialog.Get(), true, {IDC_TEST_SECOND});
    EXPECT_EQ(states(), "--d-");
    EXPECT_TRUE(ShowDlgItem(dialog.Get(), IDC_TEST_EDIT, true));
    EXPECT_FALSE(ShowDlgItem(dialog.Get(), 999, true));
    RedrawDlgItem(dialog.Get(), IDC_TEST_FIRST);
    EXPECT_EQ(states(), "--dE");

    RECT before, after;
    GetWindowRect(GetDlgItem(dialog.Get(), IDC_TEST_EDIT), &before);
    MoveDlgItemBy(dialog.Get(), IDC_TEST_EDIT, 5, -3);
    GetWindowRect(GetDlgItem(dialog.Get(), IDC_TEST_EDIT), &after);
    OffsetRect(&before, 5, -3);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST(DialogControls, FocusAndDefaultLookLeaveADisabledButton) {
    const UniqueWindow dialog = CreateFrom(LoadTemplate(IDD_TEST_EXTENDED));
    const HWND first = GetDlgItem(dialog.Get(), IDC_TEST_FIRST);
    const HWND second = GetDlgItem(dialog.Get(), IDC_TEST_SECOND);
    SetFocus(first);
    MoveFocusFromDisabledControl(first, dialog.Get());
    EXPECT_EQ(GetFocus(), first);

    EnableDlgItem(dialog.Get(), IDC_TEST_FIRST, false);
    MoveFocusFromDisabledControl(first, dialog.Get());
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(GetWindowLongW(first, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(second, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);

    DisableControlsExcept(dialog.Get(), {});
    MoveFocusFromDisabledControl(second, dialog.Get());
    EXPECT_NE(GetFocus(), first);
}

TEST(DialogControls, KnownControlsFindAControlAgainOnceItHasGone) {
    const UniqueWindow dialog = CreateFrom(LoadTemplate(IDD_TEST_EXTENDED));
    const UniqueWindow other = CreateFrom(LoadTemplate(IDD_TEST_PLAIN));
    const KnownControls known;
    const HWND edit = DialogControl(dialog.Get(), IDC_TEST_EDIT);
    ASSERT_TRUE(edit);
    EXPECT_EQ(DialogControl(dialog.Get(), IDC_TEST_EDIT), edit);
    // The same id in another dialog is another control.
    const HWND otherFirst = DialogControl(other.Get(), IDC_TEST_FIRST);
    EXPECT_EQ(otherFirst, GetDlgItem(other.Get(), IDC_TEST_FIRST));
    EXPECT_NE(otherFirst, DialogControl(dialog.Get(), IDC_TEST_FIRST));
    EXPECT_FALSE(DialogControl(dialog.Get(), 999));

    // Another control takes the id of one that was destroyed, and one that was missing comes.
    DestroyWindow(edit);
    const HWND replacement = CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, dialog.Get(),
                                             reinterpret_cast<HMENU>(IDC_TEST_EDIT), nullptr, nullptr);
    const HWND added = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, dialog.Get(),
                                       reinterpret_cast<HMENU>(999), nullptr, nullptr);
    EXPECT_EQ(DialogControl(dialog.Get(), IDC_TEST_EDIT), replacement);
    EXPECT_EQ(DialogControl(dialog.Get(), 999), added);
    // A control that now has another id is not found by its old one.
    SetWindowLongPtrW(added, GWLP_ID, 998);
    EXPECT_FALSE(DialogControl(dialog.Get(), 999));
}

// As a page keeps the controls that it found from one message to the next.
TEST(DialogControls, AKeptListFindsItsControlsInALaterScopeWithoutLookingAgain) {
    static decltype(&GetDlgItem) original = nullptr;
    static int lookups = 0;
    const ImportHook counting(
        nullptr, "GetDlgItem", +[](HWND dialog, int id) {
            ++lookups;
            return original(dialog, id);
        });
    original = counting.Original<decltype(GetDlgItem)>();
    const UniqueWindow dialog = CreateFrom(LoadTemplate(IDD_TEST_EXTENDED));
    KnownControls::List kept;
    const auto findInScope = [&](int id) {
        const KnownControls known(kept);
        return DialogControl(dialog.Get(), id);
    };
    const HWND edit = findInScope(IDC_TEST_EDIT);
    ASSERT_TRUE(edit);
    lookups = 0;
    EXPECT_EQ(findInScope(IDC_TEST_EDIT), edit);
    EXPECT_EQ(lookups, 0);

    DestroyWindow(edit);
    const HWND replacement = CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, dialog.Get(),
                                             reinterpret_cast<HMENU>(IDC_TEST_EDIT), nullptr, nullptr);
    EXPECT_EQ(findInScope(IDC_TEST_EDIT), replacement);
    EXPECT_EQ(lookups, 1);
}

TEST(Orientation, TheSheetTurnsForBookletsAndForPagesThatLieAcrossIt) {
    EXPECT_EQ(ToggleOrientationByMode(PageLayout::Booklet, NupPages::Four, 5), DMORIENT_PORTRAIT);
    EXPECT_EQ(ToggleOrientationByMode(PageLayout::Nup, NupPages::Eight, DMORIENT_PORTRAIT), DMORIENT_LANDSCAPE);
    EXPECT_EQ(ToggleOrientationByMode(PageLayout::Nup, NupPages::Four, DMORIENT_PORTRAIT), DMORIENT_PORTRAIT);
    EXPECT_EQ(ToggleOrientationByMode(PageLayout::Normal, NupPages::Two, DMORIENT_PORTRAIT), DMORIENT_PORTRAIT);
    EXPECT_EQ(ToggleOrientationByFlag(NupPages::Two, BookletFlag::TurnBinding, DMORIENT_LANDSCAPE), DMORIENT_PORTRAIT);
    EXPECT_EQ(ToggleOrientationByFlag(NupPages::Two, BookletFlag::UseMargin, DMORIENT_LANDSCAPE), DMORIENT_LANDSCAPE);
}

// A context whose language DLL is this program.
class ContextResources : public testing::Test {
protected:
    void SetUp() override {
        const ImportHook load(
            nullptr, "LoadLibraryExW", +[](LPCWSTR, HANDLE, DWORD) { return GetModuleHandleW(nullptr); });
        context = DriverContext::Create({.printer = printer.Handle()});
        ASSERT_EQ(context->Core().LoadResourceModule(), GetModuleHandleW(nullptr));
    }

    TestPrinter printer;
    std::unique_ptr<DriverContext> context;
};

TEST_F(ContextResources, BitmapsCoverOnlyTheirShapeAndLeaveNothingBehind) {
    constexpr COLORREF kGround = RGB(0, 128, 64);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    DriverContext& c = *context;
    const struct {
        std::function<void(HDC)> draw;
        std::array<COLORREF, 3> pixels;  // from x = 1
    } cases[] = {
        {[&](HDC dc) { DrawResourceBitmap(c, dc, 1, 1, IDB_TEST_IMAGE); }, {kRed, kTransparentColor, kGround}},
        {[&](HDC dc) { DrawResourceBitmapAsDib(c, dc, 1, 1, IDB_TEST_IMAGE, nullptr); },
         {kRed, kTransparentColor, kGround}},
        {[&](HDC dc) { DrawResourceDib(c, dc, 1, 1, 4, 1, IDB_TEST_MASK, nullptr); }, {0, 0, RGB(255, 255, 255)}},
        {[&](HDC dc) { DrawMonoBitmap(c, dc, 1, 1, IDB_TEST_IMAGE); }, {kRed, kGround, kGround}},
        {[&](HDC dc) { DrawMaskedBitmapDefault(c, dc, 1, 1, IDB_TEST_IMAGE, IDB_TEST_MASK); },
         {kRed, kGround, kGround}},
        {[&](HDC dc) { DrawMaskedBitmapEx(c, dc, 1, 1, IDB_TEST_IMAGE, IDB_TEST_MASK, nullptr); },
         {kRed, kGround, kGround}},
        {[&](HDC dc) { DrawMaskedBitmap(c, dc, 1, 1, IDB_TEST_IMAGE, IDB_TEST_MASK, COLOR_BTNFACE); },
         {kRed, GetSysColor(COLOR_BTNFACE), kGround}},
        {[&](HDC dc) { DrawMaskedBitmap(c, dc, 1, 1, IDB_TEST_IMAGE, 9, COLOR_BTNFACE); }, {kGround, kGround, kGround}},
    };
    for (const auto& [draw, pixels] : cases) {
        SCOPED_TRACE(&pixels - &cases[0].pixels);
        const UniqueDc dc(CreateCompatibleDC(nullptr));
        const UniqueBitmap bitmap(CreateCompatibleBitmap(WindowDc(nullptr).Get(), 6, 3));
        const ScopedSelect selected(dc.Get(), bitmap.Get());
        const RECT all = {0, 0, 6, 3};
        FillRect(dc.Get(), &all, UniqueBrush(CreateSolidBrush(kGround)).Get());
        SetBkColor(dc.Get(), kRed);

        draw(dc.Get());
        for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(dc.Get(), x, 1), x == 0 ? kGround : pixels[x - 1]) << x;
        EXPECT_EQ(GetPixel(dc.Get(), 1, 0), kGround);
        EXPECT_EQ(GetBkColor(dc.Get()), kRed);
    }
}

TEST_F(ContextResources, AMessageIsShownOnlyWhenItsFormatSuitsTheArgument) {
    static std::vector<std::wstring> shown;
    const ImportHook box(
        nullptr, "MessageBoxW", +[](HWND, LPCWSTR text, LPCWSTR title, UINT) {
            shown.push_back(std::wstring(title) + L": " + text);
            return IDYES;
        });
    const auto show = [&](UINT text, const std::variant<std::wstring, int32_t>& argument) {
        return ShowMessageBoxFormatted(*context, nullptr, text, argument, IDS_TEST_TITLE, MB_YESNO);
    };
    EXPECT_EQ(show(IDS_TEST_WITH_TEXT, L"A4"), IDYES);
    EXPECT_EQ(show(IDS_TEST_WITH_NUMBER, 7), IDYES);
    EXPECT_EQ(show(IDS_TEST_WITH_TEXT, 7), IDCANCEL);
    EXPECT_EQ(show(IDS_TEST_WITH_TEXT, std::wstring(1024, L'x')), IDCANCEL);
    // A translation that asks for a second argument, or for a width, would read one that was never passed.
    EXPECT_EQ(show(IDS_TEST_WITH_TWO, L"A4"), IDCANCEL);
    EXPECT_EQ(show(IDS_TEST_WITH_WIDTH, 7), IDCANCEL);
    EXPECT_THAT(shown, ElementsAre(L"Title: 100% of A4", L"Title: Page   7"));
}

const PageContext* seen = nullptr;

INT_PTR CALLBACK RememberPageContext(HWND dialog, UINT message, WPARAM, LPARAM parameter) {
    if (message != WM_INITDIALOG) return FALSE;
    seen = PageContext::FromInitDialog(parameter);
    if (seen->mode == PageMode::Modal) EndDialog(dialog, seen->devmode->pub.dmCopies);
    return TRUE;
}

TEST_F(ContextResources, AModalDialogEditsTheGivenDevmodeOrTheCurrentOne) {
    const auto other = std::make_unique<FullDevmode>();
    other->pub.dmCopies = 42;
    context->GetDevmode()->pub.dmCopies = 7;
    EXPECT_EQ(context->RunModalDialog(other.get(), IDD_TEST_PLAIN, nullptr, RememberPageContext), 42);
    EXPECT_EQ(context->RunModalDialog(nullptr, IDD_TEST_PLAIN, nullptr, RememberPageContext), 7);
    EXPECT_EQ(context->RunModalDialog(nullptr, 9, nullptr, RememberPageContext), -1);
}

HWND workWindow = nullptr;
BOOL workWindowEnabled = TRUE;

INT_PTR CALLBACK LookAtTheWorkWindow(HWND page, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) PostMessageW(page, WM_APP, 0, 0);
    if (message != WM_APP) return FALSE;
    // The sheet's own loop runs now.
    workWindowEnabled = IsWindowEnabled(workWindow);
    PropSheet_PressButton(GetParent(page), PSBTN_CANCEL);
    return TRUE;
}

// A modal sheet disables the window that it is given as its parent. Given a page, the whole window that holds the page
// must take no input while the sheet runs, or its OK would end a sheet whose loop is not running.
TEST_F(ContextResources, AModalSheetOverAPageDisablesTheWholeWindow) {
    const UniqueWindow window(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    const HWND page =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 50, window.Get(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(window && page);
    workWindow = window.Get();
    workWindowEnabled = TRUE;

    const Bytes dialog = LoadTemplate(IDD_TEST_EXTENDED);
    PROPSHEETPAGEW sheetPage{.dwSize = sizeof sheetPage, .dwFlags = PSP_DLGINDIRECT, .pfnDlgProc = LookAtTheWorkWindow};
    sheetPage.pResource = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
    PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = PSH_PROPSHEETPAGE, .hwndParent = page, .nPages = 1};
    header.ppsp = &sheetPage;
    context->RunPropertySheet(nullptr, header);
    EXPECT_FALSE(workWindowEnabled);
    EXPECT_TRUE(IsWindowEnabled(window.Get()));

    // A page that lacks its template would crash the sheet, which is therefore not run.
    sheetPage.pResource = nullptr;
    EXPECT_EQ(context->RunPropertySheet(nullptr, header), -1);
}

TEST_F(ContextResources, ThePagesOfAModelessSheetKeepTheirContextsAfterTheCall) {
    const auto open = [&] {
        const Bytes dialog = LoadTemplate(IDD_TEST_EXTENDED);
        PROPSHEETPAGEW page{.dwSize = sizeof page, .dwFlags = PSP_DLGINDIRECT, .pfnDlgProc = RememberPageContext};
        page.pResource = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
        const PROPSHEETPAGEW pages[] = {page, page};
        PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS, .nPages = 2};
        header.ppsp = pages;
        return UniqueWindow(reinterpret_cast<HWND>(context->RunPropertySheet(nullptr, header)));
    };
    const UniqueWindow sheet = open();
    const UniqueWindow laterSheet = open();
    seen = nullptr;
    PropSheet_SetCurSel(sheet.Get(), nullptr, 1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->context, context.get());
    EXPECT_EQ(seen->devmode, context->GetDevmode());
    EXPECT_EQ(seen->mode, PageMode::SubSheetPage);
}

}  // namespace
}  // namespace vms::test
