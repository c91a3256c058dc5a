/*
 * Works the dialogs for a printer's functions, details, add-ins and font substitutions, and checks
 * which of their changes reach the stored options. The scripts click controls in the open dialog,
 * and the checks after them compare the store with its state before, since changes count only once
 * OK is pressed. The font substitution test replaces system functions with ImportHook objects,
 * which makes the fonts on offer predictable and lets it record what is written. Its visits build
 * on each other: the first stores a table, and the later ones must leave that table as it is.
 */
#include <algorithm>
#include <climits>

#include "base/text.h"
#include "core/fonts/font_subst_table.h"
#include "device/stores/account_management_data.h"
#include "dialogs/open_dialog.h"
#include "psmodel/features/option_defaults.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_dialogs/ids.h"
#include "support/dialogs/open_dialog.h"
#include "support/import_hook.h"
#include "support/presets/profile_bench.h"

namespace vms::test {
namespace {

using namespace desktop;

TEST(DeviceFunctionDialog, OffersTheModelsVersions) {
    OpenPrinter open(SamplePrinter::Production);
    // The bits above the low byte give the number of versions the list should hold. A raw value of
    // 0x0300, for instance, gives 3.
    const int versions = ToRaw(GetHighestSpecVersion(open.Context().GetModelNumber())) >> 8;
    open.Options().version = FunctionVersion::V10;
    // Starts with an insertion unit that has no feeds. The click on the insertion switch below has
    // to bring the count to 1.
    open.Options().finishers.Set(Finisher::InsertionUnit);
    open.Options().inserterFeeds = 0;
    open.Work(DialogKind::DeviceFunction, [&](const Window& dialog) {
        const Window list = dialog.Control(IDC_SPEC_VERSION);
        // V10 stands at the last index, and the entry at index 1, chosen below, is stored as V2.
        EXPECT_EQ(list.SelectedIndex(), versions - 1);
        EXPECT_TRUE(list.SelectedEntry().ends_with(L"or later"));
        list.Select(1);
        dialog.Control(IDC_FUNCTION_INSERTION).Click();
        // The click on the insertion switch must leave the version list at its length, neither
        // emptied nor filled a second time.
        EXPECT_EQ(std::ssize(list.Entries()), versions);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(open.Options().version, FunctionVersion::V2);
    EXPECT_EQ(open.Options().inserterFeeds, 1U);

    open.Work(DialogKind::DeviceFunction, [](const Window& dialog) {
        dialog.Control(IDC_DEFAULTS).Click();
        EXPECT_EQ(dialog.Control(IDC_SPEC_VERSION).SelectedIndex(), 0);
    });
    // Defaults moved the selection to the first entry, but without OK the version stored by the
    // first visit stays.
    EXPECT_EQ(open.Options().version, FunctionVersion::V2);
}

// The production printer lacks the switch of black-and-white processing, the colour one a note on its series.
TEST(DeviceFunctionDialog, LeavesNoGapWhereTheModelLacksARow) {
    for (const SamplePrinter sample : {SamplePrinter::Production, SamplePrinter::ColourProduction}) {
        OpenPrinter open(sample);
        open.Work(DialogKind::DeviceFunction, [&](const Window& dialog) {
            // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points
            // turns them into the dialog's client coordinates, in which the margins can be
            // measured.
            const auto placeOf = [&](HWND control) {
                RECT place{};
                GetWindowRect(control, &place);
                MapWindowPoints(nullptr, dialog.Handle(), reinterpret_cast<POINT*>(&place), 2);
                return place;
            };
            // The extreme starting values let the first control counted replace them. Children
            // come in z-order, not from top to bottom, so the edges have to be found by minimum
            // and maximum.
            LONG top = LONG_MAX, bottom = 0;
            for (HWND child = GetWindow(dialog.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                // An empty text shows nothing, and is a gap as much as a hidden row.
                if (!IsWindowVisible(child) || (Window(child).ClassName() == L"Static" && Window(child).Text().empty()))
                    continue;
                top = std::min(top, placeOf(child).top);
                // Only controls that end above the OK button count for the last row. A button
                // beside OK ends below its top and would otherwise spoil the distance.
                if (GetDlgCtrlID(child) != IDOK && placeOf(child).bottom < placeOf(dialog.Control(IDOK).Handle()).top)
                    bottom = std::max(bottom, placeOf(child).bottom);
            }
            RECT margins{.right = 7, .bottom = 9};  // dialog units, above the first row and below the last
            MapDialogRect(dialog.Handle(), &margins);
            SCOPED_TRACE(ToRaw(sample));
            EXPECT_NEAR(top, margins.right, 1);
            EXPECT_NEAR(placeOf(dialog.Control(IDOK).Handle()).top - bottom, margins.bottom, 1);
            RECT client{};
            GetClientRect(dialog.Handle(), &client);
            // The margin below OK equals the one above the first row, so the dialog's height has
            // to follow the rows left out too.
            EXPECT_NEAR(placeOf(dialog.Control(IDOK).Handle()).bottom + margins.right, client.bottom, 1);
            dialog.Control(IDCANCEL).Click();
        });
    }
}

TEST(DeviceDetailsDialog, StoresItsSwitchesOnlyWithOk) {
    OpenPrinter open(SamplePrinter::Production);
    const bool stripped = open.Options().options.Has(DeviceOption::StripApplicationName);
    const bool irregular = open.User().GetAccountManagement()->GetIrregularFlag();
    // Cancel comes first. As it must change nothing, the round with OK still starts from the
    // values read above.
    for (const int button : {IDCANCEL, IDOK}) {
        open.Work(DialogKind::DeviceDetailSettings, [&](const Window& dialog) {
            for (const int id : {IDC_IRREGULAR_PAPER, IDC_STRIP_APPLICATION_NAME, button}) dialog.Control(id).Click();
        });
        // One comparison serves both rounds: the switch differs from its start exactly when the
        // button was OK.
        EXPECT_EQ(open.Options().options.Has(DeviceOption::StripApplicationName) != stripped, button == IDOK);
        EXPECT_EQ(open.User().GetAccountManagement()->GetIrregularFlag() != irregular, button == IDOK);
    }

    // A printer that has told nothing of its options.
    CoreDataRecord* coreData = open.User().SetCoreData(nullptr);
    const DialogOutcome outcome = open.Work(DialogKind::DeviceDetailSettings, [](const Window& dialog) {
        dialog.Control(IDC_STRIP_APPLICATION_NAME).Click();
        dialog.Control(IDOK).Click();
        EXPECT_FALSE(dialog.Exists());
    });
    // Gives back the record that SetCoreData returned when it was replaced by null, before the
    // printer is used any further or destroyed.
    open.User().SetCoreData(coreData);
    EXPECT_TRUE(outcome.confirmed);
}

TEST(AddinInfoDialog, AnEmptyListShowsNothing) {
    OpenPrinter open;
    open.Work(DialogKind::AddinInfo, [](const Window& dialog) {
        const auto list = reinterpret_cast<LPARAM>(dialog.Control(IDC_ADDIN_LIST).Handle());
        // An empty list has no entry that could be clicked, so the notification is sent by hand.
        // The dialog then has to cope with a change of selection while nothing is selected.
        Perform([&] { SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_ADDIN_LIST, LBN_SELCHANGE), list); });
        EXPECT_EQ(dialog.Control(IDC_ADDIN_SIGNATURE).Text(), L"");
    });
}

/// Every device context has the same two TrueType fonts and three printer fonts.
int WINAPI EnumerateFonts(HDC, const wchar_t* family, FONTENUMPROCW report, LPARAM data) {
    for (const std::wstring_view name : {L"Sample One", L"Sample Two", L"Courier-Bold", L"Courier", L"No Such Font"}) {
        // Without a family all five fonts are reported, and with one only the font of exactly that
        // name.
        if (family && name != family) continue;
        ENUMLOGFONTEXW font{};
        CopyText(font.elfLogFont.lfFaceName, name);
        CopyText(font.elfFullName, name);
        const NEWTEXTMETRICEXW metrics{};
        report(&font.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics),
               name.starts_with(L"Sample") ? TRUETYPE_FONTTYPE : DEVICE_FONTTYPE, data);
    }
    return 1;
}

TEST(FontSubstitutionPage, AChosenPrinterFontIsThereAgain) {
    OpenPrinter open;
    const ImportHook fonts(nullptr, "EnumFontFamiliesW", EnumerateFonts);
    // An information context for the printer is replaced by a memory context, so no printer driver
    // has to create one. The plus sign turns the lambda into the plain function pointer the hook
    // needs.
    const ImportHook printerContext(
        nullptr, "CreateICW", +[](LPCWSTR, LPCWSTR, LPCWSTR, const DEVMODEW*) { return CreateCompatibleDC(nullptr); });
    open.WorkPage(DialogKind::FontSubstitutions, [](const Window& page) {
        EXPECT_EQ(page.Control(IDC_PRINTER_FONT).Entries().size(), 3U);
        page.Control(IDC_FONT_TABLE).Select(1);
        // "Courier" is reported after "Courier-Bold", so a search by prefix would pick the wrong
        // font when the row is selected again.
        page.Control(IDC_PRINTER_FONT).Select(L"Courier");
        // Leaving the row and coming back makes the page show what it has kept for the row, not
        // just what the box still displays.
        page.Control(IDC_FONT_TABLE).Select(0);
        page.Control(IDC_FONT_TABLE).Select(1);
        EXPECT_EQ(page.Control(IDC_PRINTER_FONT).SelectedEntry(), L"Courier");
        page.Control(IDOK).Click();
    });
    open.WorkPage(DialogKind::FontSubstitutions, [](const Window& page) {
        EXPECT_EQ(page.Control(IDC_FONT_TABLE).Entries().at(1), L"Sample Two\tCourier");
        page.Control(IDC_DEFAULTS).Click();
        EXPECT_FALSE(page.Control(IDC_FONT_TABLE).Entries().at(1).ends_with(L"Courier"));
    });
    // The second visit pressed Defaults but not OK, so the table still holds the one substitution
    // from the first visit.
    const auto stored = ReadPrinterFontSubstTable(open.printer.Handle());
    EXPECT_THAT(stored, testing::Optional(testing::SizeIs(1)));

    // A store that fails is told, and the page stays open with the change.
    open.WorkPage(DialogKind::FontSubstitutions, [](const Window& page) {
        page.Control(IDC_DEFAULTS).Click();
        {
            // The refusal lasts only for this block, which covers both the attempt to save and the
            // message about it.
            const RefusedWrite refused(0);
            page.Control(IDOK).Click();
            ExpectMessageAbout(L"could not be saved");
        }
        EXPECT_TRUE(page.Exists());
        page.Control(IDCANCEL).Click();
    });
    EXPECT_EQ(ReadPrinterFontSubstTable(open.printer.Handle()), stored);

    // A caller who may only look cannot change the table, and its OK writes no font table.
    static std::vector<std::wstring> written;
    // Both variables are static because a lambda that becomes a plain function pointer cannot
    // capture locals.
    static decltype(&SetPrinterDataW) write;
    const ImportHook record(
        nullptr, "SetPrinterDataW", +[](HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
            written.emplace_back(name);
            return write(printer, name, type, data, size);
        });
    // The original function is known only once the hook exists. Nothing may write printer data
    // between these two statements, or the replacement would call through a null pointer.
    write = record.Original<decltype(SetPrinterDataW)>();
    TestContext lookOnly(open.printer, {.mode = ContextMode::DocumentSheetInit, .mayChange = false},
                         CreateDeviceMembers);
    WorkPage(lookOnly, DialogKind::FontSubstitutions, [](const Window& page) {
        EXPECT_FALSE(page.Control(IDC_DEFAULTS).IsEnabled());
        page.Control(IDOK).Click();
    });
    // Other values may well be written by OK, so the check is only that the size of the font table
    // is not among them.
    EXPECT_THAT(written, testing::Not(testing::Contains(kFontSubstTableSize)));
}

}  // namespace
}  // namespace vms::test
