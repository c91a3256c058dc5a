/*
 * Sends window messages to dialogs made by ProbePage and checks what the dialog procedure hands to
 * a handler, to the sheet and to the window beyond it. The probe's onCommand takes the place of a
 * page's own handling, and its return value says whether something changed. Later tests follow
 * PSN_APPLY to the saved data and the host's callback, then cover help, accessible names and the
 * sheet utilities. Import hooks replace system functions for the length of a scope, so that a
 * failure comes on demand. Their replacements cannot capture, which is why counts and recorded
 * calls live in static or namespace variables that outlast a test.
 */
#include "sheets/framework/proc.h"

#include <gmock/gmock.h>
#include <windowsx.h>

#include "core/spooler/pseudo_printer.h"
#include "sheets/framework/sheet_utilities.h"
#include "sheets/probe_dialog.h"
#include "support/context/test_context.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/crash_reports.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "vocabulary/core_data.h"
#include "vocabulary/filter_code.h"

#include <htmlhelp.h>

namespace vms {
namespace {

using namespace testing;
using namespace test;
using namespace desktop;

// With mayChange false this describes a caller who may only look at the settings, and whose failed
// save must not fail the apply.
ContextCreateRecord DeviceSheet(bool mayChange = true) {
    return {.kind = ContextKind::DeviceSheets,
            .mode = ContextMode::DeviceSheetInit,
            .mayChange = mayChange,
            .pageSet = PageSet::Device};
}

class Proc : public Test {
protected:
    // The sheet is built from the printer, so the printer has to come first; it is then also
    // destroyed last.
    TestPrinter printer;
    TestContext sheet{printer};
};

TEST_F(Proc, TheModeDecidesWhoHearsOfAChange) {
    using enum PageMode;
    // Each row holds a mode, then how many messages are expected in sheetMessages and in
    // outerMessages. Embedded is the one mode here that reports past its sheet (0, 1), while
    // SubSheetPage, Modal and EmbeddedPassive tell neither.
    const std::tuple<PageMode, size_t, size_t> cases[] = {
        {SheetPage, 1, 0}, {SubSheetPage, 0, 0},    {Modal, 0, 0},
        {Embedded, 0, 1},  {EmbeddedPassive, 0, 0}, {FirstDevicePage, 1, 0},
    };
    for (const auto& [mode, toParent, toGrandparent] : cases) {
        SCOPED_TRACE(ToRaw(mode));
        ProbePage page(sheet.Context(), mode);
        // The first command is sent before a handler is set, the second with one that reports a
        // change. The counts cover both, so a SheetPage that passed on each of them would reach 2
        // and fail.
        page.SendCommand(IDC_TEST_CHECK);
        page.Probe().onCommand = [](const Command&) { return true; };
        page.SendCommand(IDC_TEST_CHECK);
        EXPECT_THAT(page.sheetMessages, SizeIs(toParent));
        EXPECT_THAT(page.outerMessages, SizeIs(toGrandparent));
    }
}

TEST_F(Proc, OnlyNotificationsThatMeanAChangeAreCommands) {
    ProbePage page(sheet.Context());
    // BN_SETFOCUS, EN_UPDATE and CBN_DROPDOWN arrive in the same way as the others but must be
    // held back. EN_KILLFOCUS passes besides EN_CHANGE, so a handler also learns when typing has
    // ended.
    const std::tuple<int, int, bool> cases[] = {
        {IDC_TEST_CHECK, BN_CLICKED, true},  {IDC_TEST_CHECK, BN_SETFOCUS, false},
        {IDC_TEST_EDIT, EN_CHANGE, true},    {IDC_TEST_EDIT, EN_KILLFOCUS, true},
        {IDC_TEST_EDIT, EN_UPDATE, false},   {IDC_TEST_COMBO, CBN_SELCHANGE, true},
        {IDC_TEST_COMBO, CBN_CLOSEUP, true}, {IDC_TEST_COMBO, CBN_DROPDOWN, false},
        {IDC_TEST_ICON, STN_DBLCLK, true},
    };
    for (const auto& [id, code, passes] : cases) {
        // Without this a command left from an earlier row would make a held-back notification look
        // as if it had passed.
        page.Probe().commands.clear();
        page.SendCommand(id, code);
        EXPECT_EQ(!page.Probe().commands.empty(), passes) << id << ", " << code;
    }
}

TEST_F(Proc, ComboBoxesStaySteady) {
    ProbePage page(sheet.Context());
    HWND combo = page.Control(IDC_TEST_COMBO);
    for (const wchar_t* entry : {L"a", L"b", L"c"}) ComboBox_AddString(combo, entry);

    // A list that is cancelled.
    ComboBox_SetCurSel(combo, 1);
    // The selection is 1 when the list opens. ComboBox_SetCurSel sends no notification, so the
    // page hears nothing of the move to 2, and after the cancel and the close it must put 1 back.
    page.SendCommand(IDC_TEST_COMBO, CBN_DROPDOWN);
    ComboBox_SetCurSel(combo, 2);
    page.SendCommand(IDC_TEST_COMBO, CBN_SELENDCANCEL);
    page.SendCommand(IDC_TEST_COMBO, CBN_CLOSEUP);
    EXPECT_EQ(ComboBox_GetCurSel(combo), 1);

    // A second selection while the first is being handled.
    page.Probe().commands.clear();
    // The handler moves the selection and sends notifications of its own, as a refresh during
    // handling might. These must not reach the handler again, or it would call itself without end.
    page.Probe().onCommand = [&](const Command&) {
        ComboBox_SetCurSel(combo, 2);
        page.SendCommand(IDC_TEST_COMBO, CBN_SELCHANGE);
        page.SendCommand(IDC_TEST_COMBO, CBN_CLOSEUP);
        return false;
    };
    // The second round shows that the guard against nested notifications is lifted when handling
    // ends: one command from each round gives 2. The nested move to entry 2 is undone as well, so
    // the entry being handled, 0, stays selected.
    for (int round = 0; round < 2; ++round) {
        ComboBox_SetCurSel(combo, 0);
        page.SendCommand(IDC_TEST_COMBO, CBN_SELCHANGE);
        EXPECT_EQ(ComboBox_GetCurSel(combo), 0);
    }
    EXPECT_THAT(page.Probe().commands, SizeIs(2));
}

TEST_F(Proc, OkAndCancelEndTheDialogUnlessItsHostOwnsThem) {
    using enum PageMode;
    // The last value says whether the dialog ends. Modal ends on both buttons; Embedded leaves OK
    // to its host and ends on Cancel, and SubSheetPage does the reverse.
    const std::tuple<PageMode, int, bool> cases[] = {
        {Modal, IDOK, true},     {Embedded, IDOK, false},         {SubSheetPage, IDOK, true},
        {Modal, IDCANCEL, true}, {SubSheetPage, IDCANCEL, false}, {Embedded, IDCANCEL, true},
    };
    for (const auto& [mode, button, ends] : cases) {
        ProbePage page(sheet.Context(), mode);
        page.SendCommand(button);
        // A hidden dialog and a destroyed one both count as ended, since IsWindowVisible gives 0
        // for either.
        EXPECT_NE(IsWindowVisible(page.Dialog()), ends) << ToRaw(mode) << ", " << button;
    }
}

TEST_F(Proc, AButtonClosesAnOpenListBeforeItIsHandled) {
    ProbePage page(sheet.Context());
    // An open list closes when its combo box loses the focus, so the sheet's parent is activated
    // and the combo box focused before the list is dropped.
    SetActiveWindow(GetParent(page.Sheet()));
    HWND combo = page.Control(IDC_TEST_COMBO);
    ComboBox_AddString(combo, L"a");
    SetFocus(combo);
    ComboBox_ShowDropdown(combo, TRUE);
    ASSERT_TRUE(ComboBox_GetDroppedState(combo));
    page.Probe().onCommand = [&](const Command& command) {
        // Checked for each command that arrives, including any that closing the list causes, and
        // not just for the button's.
        EXPECT_FALSE(ComboBox_GetDroppedState(combo)) << command.id;
        return false;
    };
    page.SendCommand(IDC_TEST_CHECK);
    // Asserted first because back() needs an entry. The last entry is the one compared, as closing
    // the list may put commands of its own before the button's.
    ASSERT_THAT(page.Probe().commands, Not(IsEmpty()));
    EXPECT_EQ(page.Probe().commands.back().id, IDC_TEST_CHECK);
}

TEST_F(Proc, AResultSurvivesTheMessagesThatHandlingCauses) {
    ProbePage page(sheet.Context());
    page.Probe().refuseToLeave = true;
    // A dialog procedure answers a notification through DWLP_MSGRESULT, a slot of the window that
    // messages handled in between can overwrite. The refusal, TRUE, must still be there when the
    // outer message returns, or the page would be left after all.
    EXPECT_EQ(page.Notify(PSN_KILLACTIVE), TRUE);
}

TEST_F(Proc, TakesTheContextHelpButtonOffItsSheetWhileItLives) {
    ProbePage page(sheet.Context());
    EXPECT_FALSE(GetWindowExStyle(page.Sheet()) & WS_EX_CONTEXTHELP);
    // The dialog goes while its sheet stays, so the page has to give the style back itself.
    DestroyWindow(page.Dialog());
    EXPECT_TRUE(GetWindowExStyle(page.Sheet()) & WS_EX_CONTEXTHELP);

    TestContext device(printer, DeviceSheet());
    // The temporary page lives until the end of this full expression, so the style is read while
    // the page still exists. A device sheet keeps its help button.
    EXPECT_TRUE(GetWindowExStyle(ProbePage(device.Context()).Sheet()) & WS_EX_CONTEXTHELP);
}

TEST_F(Proc, OutlivesAWindowThatIsDestroyedInsideAHandler) {
    ProbePage page(sheet.Context());
    // The closure takes over the one strong reference, so watch expires exactly when the closure
    // is destroyed. The value of the bool plays no part.
    auto alive = std::make_shared<bool>();
    const std::weak_ptr<bool> watch = alive;
    page.Probe().onCommand = [&, alive = std::move(alive)](const Command&) {
        DestroyWindow(page.Dialog());
        // The window is gone by now, but the object that holds this closure must remain. Freeing
        // it here would destroy the captures of a function that is still running.
        EXPECT_FALSE(watch.expired());
        return true;
    };
    page.SendCommand(IDC_TEST_CHECK);
    // Once the command has been dealt with, nothing may keep the closure alive any longer.
    EXPECT_TRUE(watch.expired());
}

TEST_F(Proc, AnExceptionIsReportedAndGoesNoFurther) {
    ProbePage page(sheet.Context());
    const ExpectedCrashReports expected;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a handler that returns bool.
    page.Probe().onCommand = [](const Command&) -> bool { throw std::bad_alloc(); };
    page.SendCommand(IDC_TEST_COMBO, CBN_SELCHANGE);
    // The same combo box notification goes twice because nested ones are held back while it is
    // handled. If the exception left that guard in place, the second would not reach the handler
    // and there would be 1 report instead of 2.
    page.SendCommand(IDC_TEST_COMBO, CBN_SELCHANGE);
    EXPECT_THAT(expected.reports, SizeIs(2));
}

TEST(ProcControls, ConfiguredControlsStayOffAfterEveryChange) {
    const auto codes = [](FilterCode code) { return std::array<uint16_t, 1>{ToRaw(code)}; };
    const auto disabled = codes(FilterCode::Defaults);
    const auto hidden = codes(FilterCode::FoliamixerLock);
    const TestPrinter printer(SamplePrinter::Colour,
                              {.configuration = ConfigImage()
                                                    .Block(ConfigRecordId::DisabledControls, BytesOf(disabled))
                                                    .Block(ConfigRecordId::HiddenControls, BytesOf(hidden))
                                                    .Build()});
    TestContext sheet(printer);
    ProbePage page(sheet.Context());
    // Turns both controls on again, as a page's own refresh might. ShowWindow tells whether the
    // window was visible before, so for a hidden control the handler returns false: the
    // configuration must be applied again even after a command that reports no change.
    page.Probe().onCommand = [&](const Command&) {
        EnableWindow(page.Control(IDC_DEFAULTS), TRUE);
        return ShowWindow(page.Control(IDC_FOLIAMIXER_LOCK), SW_SHOW) != 0;
    };
    // Round 0 sees the state after the page was opened, round 1 the state after one command. The
    // check box must stay enabled, so a page that was disabled as a whole would not pass.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(IsWindowEnabled(page.Control(IDC_DEFAULTS)));
        EXPECT_FALSE(IsWindowVisible(page.Control(IDC_FOLIAMIXER_LOCK)));
        EXPECT_TRUE(IsWindowEnabled(page.Control(IDC_TEST_CHECK)));
        page.SendCommand(IDC_TEST_CHECK);
    }
}

// ---- Applying

int hostResults = 0;

// Takes the place of the host's callback. The comparison binds before the addition, so
// CPSFUNC_SET_RESULT adds 1 and any other function adds 0.
LONG_PTR CALLBACK CountResults(HANDLE, UINT function, LPARAM, LPARAM) {
    return hostResults += function == CPSFUNC_SET_RESULT;
}

ContextCreateRecord WithHost(ContextCreateRecord record) {
    // Static because the record keeps only the address, which is used after this function has
    // returned. Contexts made with it share one host and one count.
    static const PROPSHEETUI_INFO host{.hComPropSheet = &hostResults, .pfnComPropSheet = CountResults};
    // Each call starts the count again, so a test has to build its contexts before the
    // notifications it wants counted.
    hostResults = 0;
    record.sheet = &host;
    return record;
}

TEST_F(Proc, TheDevicePageSavesTheCoreData) {
    TestContext device(printer, WithHost(DeviceSheet()));
    ProbePage page(device.Context(), PageMode::FirstDevicePage);
    page.Probe().CoreData()->header.spoolMode = SpoolMode::Disabled;
    EXPECT_EQ(page.Notify(PSN_APPLY), PSNRET_NOERROR);
    EXPECT_THAT(page.sheetMessages, ElementsAre(PSM_UNCHANGED));
    EXPECT_EQ(hostResults, 1);
    // A new context is opened on the printer, so this sees what was stored and not the copy that
    // was edited above.
    EXPECT_EQ(TestContext(printer).Context().GetCoreData()->header.spoolMode, SpoolMode::Disabled);

    // A sub-sheet page is also told to apply, but it must not report a result of its own: the
    // count stays at 1.
    ProbePage(device.Context(), PageMode::SubSheetPage).Notify(PSN_APPLY);
    EXPECT_EQ(hostResults, 1);
}

TEST_F(Proc, AFailedSaveFailsTheApplyOfACallerWhoMayChangeSettings) {
    TestContext administrator(printer, WithHost(DeviceSheet()));
    TestContext viewer(printer, WithHost(DeviceSheet(false)));
    // Both contexts exist before the hook does, so the refusal meets the saves and not the setting
    // up.
    const ImportHook denied(
        nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD { return ERROR_ACCESS_DENIED; });

    ProbePage page(administrator.Context(), PageMode::FirstDevicePage);
    // The message box holds up Notify until it is answered, so a second function has to read its
    // text and press OK.
    Drive([&] { EXPECT_EQ(page.Notify(PSN_APPLY), PSNRET_INVALID); },
          [] { EXPECT_THAT(AnswerMessageBox(IDOK), HasSubstr(L"could not be saved")); });
    // PSM_UNCHANGED must not be sent here, or the sheet would take the lost settings for saved
    // ones. The host hears no result for the same reason.
    EXPECT_THAT(page.sheetMessages, IsEmpty());
    EXPECT_EQ(page.Probe().messageBoxNotices, 1);
    EXPECT_EQ(hostResults, 0);

    // No second function waits here to answer a box, so this apply has to succeed without showing
    // one.
    EXPECT_EQ(ProbePage(viewer.Context(), PageMode::FirstDevicePage).Notify(PSN_APPLY), PSNRET_NOERROR);
}

TEST_F(Proc, APseudoPrintersSettingsBecomeAProfileOnce) {
    struct Profiles final : ProfileCapture {
        bool CanCapture() const override { return true; }
        // The first call compares 1 > 1 and fails; the second compares 2 > 1 and succeeds.
        bool CaptureCurrentSettings() override { return ++attempts > 1; }
        int attempts = 0;
    } profiles;
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditProfiles);
    TestContext builder(printer, {.printer = pseudo.Handle(), .mode = ContextMode::DocumentSheetInit});
    // The context gets a plain pointer, so profiles is declared before builder and outlives it.
    builder.User().Members().profileCapture = &profiles;

    ProbePage page(builder.Context());
    // The first apply fails, the second tries again and succeeds, and the third must not try: 2
    // attempts. Only a successful capture counts as done.
    for (int round = 0; round < 3; ++round) page.Notify(PSN_APPLY);
    EXPECT_EQ(profiles.attempts, 2) << "the first attempt fails";
    EXPECT_EQ(GetPseudoPrinterNumber(pseudo.Handle(), PseudoValue::ProfileSaved), 1u);
    EXPECT_NE(pseudo.Block().deviceOption, nullptr);
}

// ---- Help and accessibility

std::vector<std::wstring> helpCalls;

// Takes the place of HtmlHelpW. For a keyword lookup data points to an HH_AKLINK and its keywords
// are kept; for other commands the file name is. Nothing empties helpCalls, so the expected sizes
// below are running totals.
HWND WINAPI RecordHelp(HWND, LPCWSTR file, UINT command, DWORD_PTR data) {
    helpCalls.emplace_back(command == HH_KEYWORD_LOOKUP ? reinterpret_cast<const HH_AKLINK*>(data)->pszKeywords : file);
    return nullptr;
}

TEST_F(Proc, HelpLooksUpTheKeywordAndMayBeMissing) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::None);
    TestContext builder(printer, {.printer = pseudo.Handle(), .mode = ContextMode::DocumentSheetInit});
    ProbePage page(builder.Context());
    static FARPROC viewer;
    static decltype(GetProcAddress)* original;
    const ImportHook exports(
        nullptr, "GetProcAddress", +[](HMODULE module, LPCSTR name) {
            return std::string_view(name) == "HtmlHelpW" ? viewer : original(module, name);
        });
    // The replacement passes other names on to this pointer, so it is filled in straight after the
    // hook is made, before the page asks for help.
    original = exports.Original<decltype(GetProcAddress)>();

    viewer = reinterpret_cast<FARPROC>(reinterpret_cast<void*>(RecordHelp));
    page.Notify(PSN_HELP);
    EXPECT_THAT(helpCalls, IsEmpty()) << "the driver has no help file";

    // Written while the page is already open, so the file name has to be read at each request and
    // not once at the start. One request then makes two calls, the first with the file and the
    // second with the keyword.
    wcscpy(pseudo.Block().helpFile, L"driver.chm");
    page.Notify(PSN_HELP);
    EXPECT_THAT(helpCalls, ElementsAre(EndsWith(L"driver.chm"), L"Page Setup tab"));

    // With no HtmlHelpW to be found, the request must do nothing, and the total stays at 2.
    viewer = nullptr;
    page.Notify(PSN_HELP);
    EXPECT_THAT(helpCalls, SizeIs(2));
}

TEST_F(Proc, AComboBoxAndItsTextAreNamedAfterTheLabel) {
    // Just the slots of IAccPropServices that are used: Release, SetHwndPropStr and ClearHwndProps.
    static std::vector<std::pair<DWORD, std::wstring>> names;
    // Builds a COM object by hand: service is the object, and its one pointer leads to the table
    // of methods. IUnknown fills slots 0 to 2, which puts Release at 2, SetHwndPropStr at 7 and
    // ClearHwndProps at 9. The other slots stay null, so using another method here means filling
    // its slot first.
    static void* slots[10];
    static void* service = slots;
    slots[2] = slots[9] = reinterpret_cast<void*>(+[] { return S_OK; });
    slots[7] = reinterpret_cast<void*>(+[](void*, HWND, DWORD, DWORD child, GUID, LPCWSTR text) {
        names.emplace_back(child, text);
        return S_OK;
    });
    ProbePage page(sheet.Context());
    {
        // When the service cannot be created, naming must simply do nothing. The exact list at the
        // end shows that this call added no names.
        const ImportHook missing(nullptr, "CoCreateInstance", +[] { return REGDB_E_CLASSNOTREG; });
        Accessibility().SetAccessibleName(page.Control(IDC_TEST_COMBO), page.Control(IDC_DEFAULTS));
    }
    const ImportHook present(
        nullptr, "CoCreateInstance", +[](REFCLSID, IUnknown*, DWORD, REFIID, void** object) {
            *object = &service;
            return S_OK;
        });
    Accessibility().SetAccessibleName(page.Control(IDC_TEST_COMBO), page.Control(IDC_DEFAULTS));
    // Child 0 is the combo box itself and 1 its text; both take the label's text.
    EXPECT_THAT(names, ElementsAre(Pair(0, L"Defaults"), Pair(1, L"Defaults")));
}

TEST(Accessibility, ValueMapPairsPositionsWithValues) {
    // After the head "A:0:" come pairs of position and value. Descending mirrors the values, so
    // from -1 to 1 position -1 pairs with 1, 0 with 0 and 1 with -1. A range of one position gives
    // an empty map.
    EXPECT_EQ(BuildValueMap(0, 2, SliderDirection::Ascending), L"A:0:0:0:1:1:2:2:");
    EXPECT_EQ(BuildValueMap(-1, 1, SliderDirection::Descending), L"A:0:-1:1:0:0:1:-1:");
    EXPECT_EQ(BuildValueMap(2, 2, SliderDirection::Ascending), L"");
}

// ---- Utilities

TEST_F(Proc, ComboTablesSkipDisabledRows) {
    static constexpr ComboTableRow kRows[] = {{1, IDS_ON}, {2, IDS_AUTO, false}, {3, IDS_OFF}};
    ProbePage page(sheet.Context());
    HWND combo = page.Control(IDC_TEST_COMBO);
    // The row for value 2 is disabled and so not in the list, which leaves nothing selected.
    FillComboFromTable(sheet.Context(), combo, 2, kRows);
    EXPECT_EQ(GetSelectedComboRow(combo), nullptr);
    FillComboFromTable(sheet.Context(), combo, 3, kRows);
    EXPECT_THAT(Window(combo).Entries(), ElementsAre(L"On", L"Off"));
    // The result points into the caller's table, at row 2 although "Off" is the second of two
    // entries. The table must therefore outlive its use by the combo box, which is why kRows is
    // static.
    EXPECT_EQ(GetSelectedComboRow(combo), &kRows[2]);
}

TEST_F(Proc, ControlsMoveUpByDialogUnits) {
    ProbePage page(sheet.Context());
    const auto topOf = [&](int id) {
        RECT place{};
        GetWindowRect(page.Control(id), &place);
        return place.top;
    };
    const int first = topOf(IDC_TEST_SUB_DIALOG);
    // The amount is in dialog units, not pixels. The template has the second control 18 units
    // below the first, so after the shift it stands where the first one stood, and the test needs
    // no conversion.
    ShiftChildControlsUp(page.Dialog(), 18);
    EXPECT_EQ(topOf(IDC_TEST_SUB_SHEET), first);
}

TEST_F(Proc, DraggingSelectsNothingInABlockedEdit) {
    ProbePage page(sheet.Context());
    HWND edit = page.Control(IDC_TEST_EDIT);
    SetWindowTextW(edit, L"12345");
    // Drags from x 1 to x 25 over the digits. Edit_GetSel packs the start into the low word and
    // the end into the high word, and they differ only if something is selected.
    const auto dragSelects = [&] {
        SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 5));
        SendMessageW(edit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(25, 5));
        SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(25, 5));
        return LOWORD(Edit_GetSel(edit)) != HIWORD(Edit_GetSel(edit));
    };
    ASSERT_TRUE(BlockDragSelection(page.Dialog(), IDC_TEST_EDIT));
    EXPECT_FALSE(dragSelects());
    // Lifting the block must bring selection back. It also proves that the drag can select at all,
    // without which the check before it would mean nothing.
    ASSERT_TRUE(BlockDragSelection(page.Dialog(), IDC_TEST_EDIT, false));
    EXPECT_TRUE(dragSelects());
}

}  // namespace
}  // namespace vms
