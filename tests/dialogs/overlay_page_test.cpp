/*
 * Tests overlays at two levels: the rules that decide whether a job may have one and which fault a
 * form has, and the dialog page that applies them. The rule tests run tables of settings through
 * IsOverlayAvailable and FindOverlayFault. The page tests share the OverlayPage fixture, where a
 * script works the controls and the settings are read back after the dialog ends. Both common file
 * dialogs are replaced by ChooseFile, which takes its answers from the queue that Browse fills, so
 * the queue has to be filled before the click. Device forms come from a simulated printer set up
 * with Equip.
 */
#include <gmock/gmock.h>

#include <deque>

#include "base/file.h"
#include "device/device_members.h"
#include "dialogs/overlay/device_form_list.h"
#include "dialogs/overlay/overlay_rules.h"
#include "presets/overlays/overlay_store.h"
#include "resources/common/ids.h"
#include "resources/overlays/ids.h"
#include "resources/page_setup/ids.h"
#include "support/device/simulated_printer.h"
#include "support/dialogs/open_dialog.h"
#include "support/presets/profile_bench.h"
#include "support/presets/sample_files.h"
#include "support/sandbox.h"

#include <commdlg.h>

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using Change = void (*)(FullDevmode&);

// Some rows come in pairs that differ in one condition, to show what the answer hangs on: reversed
// output is fine on a laser engine but not on an ink jet, and mixed paper rules an overlay out
// unless spooling is disabled.
TEST(OverlayRules, SomeJobsCannotHaveOne) {
    const struct {
        Change change;
        bool available;
        EngineType engine = EngineType::Laser;
        SpoolMode spool = SpoolMode::Auto;
    } cases[] = {
        {[](FullDevmode&) {}, true},
        {[](FullDevmode& d) { d.job.printFlags = PrintFlag::PcBooklet; }, false},
        {[](FullDevmode& d) { d.job.printFlags = PrintFlag::PcPoster; }, false},
        {[](FullDevmode& d) { d.job.pageLayout = PageLayout::Catalog; }, false},
        {[](FullDevmode& d) { d.finisher.flags = FinisherFlag::Reverse; }, true},
        {[](FullDevmode& d) { d.finisher.flags = FinisherFlag::Reverse; }, false, EngineType::InkJet},
        {[](FullDevmode& d) { d.model.output.mixedPaper = MixedPaperFlag::On; }, false},
        {[](FullDevmode& d) { d.model.output.mixedPaper = MixedPaperFlag::On; }, true, EngineType::Laser,
         SpoolMode::Disabled},
        {[](FullDevmode& d) { d.finisher.flags = FinisherFlag::FaceUp; }, false},
        {[](FullDevmode& d) { d.job.pageLayout = PageLayout::Booklet; }, false},
        {[](FullDevmode& d) {
             // The booklet of the row above is refused; the same layout passes once the device
             // itself makes the booklet.
             d.job.pageLayout = PageLayout::Booklet;
             d.model.output.flags = OutputFlag::BookletInDevice;
         },
         true},
    };
    for (const auto& c : cases) {
        FullDevmode settings{};
        c.change(settings);
        // The pointer difference is the row's index, which tells the failing row in a table whose
        // lambdas have no printable name.
        EXPECT_EQ(IsOverlayAvailable(settings, c.engine, c.spool), c.available) << &c - cases;
    }
}

// The settings start empty, so no row has a file or a form name. The rows therefore also show
// which fault comes first: using a device form with Store reports the mail box and not the missing
// name, while Secured is a fault only when a form is created, so using one falls through to the
// missing selection.
TEST(OverlayRules, AFormMustBeNamedAndSuitTheJob) {
    using enum OverlayMode;
    using enum MessageId;
    // With a list of the printer's forms the user is told to select one, and without it to type a
    // name: the last two rows expect DeviceFormNotSelected and DeviceFormNameEmpty.
    const struct {
        OverlayMode mode;
        FormLocation location;
        JobOperation operation;
        bool hasList;
        std::optional<MessageId> fault;
    } cases[] = {
        {Off, FormLocation::Device, JobOperation::Store, false, {}},
        {CreateForm, FormLocation::Host, JobOperation::Print, false, FormFileNotWritable},
        {CreateForm, FormLocation::Device, JobOperation::Print, false, {}},
        {CreateForm, FormLocation::Device, JobOperation::Store, false, DeviceFormWithMailBox},
        {CreateForm, FormLocation::Device, JobOperation::Hold, false, CreateDeviceFormWithHold},
        {CreateForm, FormLocation::Device, JobOperation::Secured, false, DeviceFormWithSecuredPrint},
        {UseForm, FormLocation::Host, JobOperation::Store, false, FormFileNotSelected},
        {UseForm, FormLocation::Device, JobOperation::Store, false, DeviceFormWithMailBox},
        {UseForm, FormLocation::Device, JobOperation::Hold, false, UseDeviceFormWithHold},
        {UseForm, FormLocation::Device, JobOperation::Secured, true, DeviceFormNotSelected},
        {UseForm, FormLocation::Device, JobOperation::Print, false, DeviceFormNameEmpty},
    };
    for (const auto& c : cases) {
        FullDevmode settings{};
        settings.overlay.mode = c.mode;
        (c.mode == UseForm ? settings.model.form.useLocation : settings.model.form.createLocation) = c.location;
        settings.job.operation = c.operation;
        const auto fault = FindOverlayFault(settings, c.hasList);
        // Only the message is compared. No fault becomes an empty optional, which matches the `{}`
        // of the rows that expect none.
        EXPECT_EQ(fault ? std::optional(fault->message) : std::nullopt, c.fault) << &c - cases;
    }
}

// Answers for ChooseFile, the next one first. It is a global because the hooked function has a
// fixed signature and can carry no state of its own.
std::deque<std::wstring> chosenFiles;

BOOL WINAPI ChooseFile(OPENFILENAMEW* dialog) {
    // at(0) throws on an empty queue, so a file dialog that a test did not foresee fails it
    // instead of reading past the end.
    CopyText({dialog->lpstrFile, dialog->nMaxFile}, chosenFiles.at(0));
    chosenFiles.pop_front();
    return TRUE;
}

class OverlayPage : public testing::Test {
protected:
    void Open(const DialogScript& script) { WorkPage(sheet, DialogKind::Overlay, script); }
    // The job keeps the path in the ANSI code page, so it is widened here to compare with the
    // names the tests write.
    std::wstring Path() { return AnsiToWideACP(FieldText(sheet.Settings().overlay.path)); }
    FormPart& Form() { return sheet.Settings().model.form; }

    // One click may use up several answers, because the page asks again after it refuses a file.
    static void Browse(const Window& dialog, std::deque<std::wstring> answers) {
        chosenFiles = std::move(answers);
        dialog.Control(IDC_OVERLAY_BROWSE).Click();
    }
    static void UseFormOnDevice(const Window& dialog) {
        dialog.Control(IDC_OVERLAY_USE).Click();
        dialog.Control(IDC_OVERLAY_USE_LOCATION).Select(1);
    }

    // A sample file that cannot be read leaves `form` empty. That is caught here, before a test
    // would write empty files and fail for an unrelated reason.
    void SetUp() override { ASSERT_FALSE(form.empty()); }

    TempFolder folder;
    Bytes form = ReadWholeFile(SampleFile(L"Letterhead.vfm")).value_or(Bytes{});
    // This hook and the next lead to the same function, so one queue serves opening a form and
    // saving a new one.
    ImportHook openDialog{nullptr, "GetOpenFileNameW", ChooseFile};
    ImportHook saveDialog{nullptr, "GetSaveFileNameW", ChooseFile};
    TestPrinter printer{SamplePrinter::Production};
    // Declared after the printer it is built on, so it is destroyed before it.
    TestContext sheet{printer, kDocumentSheet, CreateDeviceMembers};
};

TEST_F(OverlayPage, AGoodFileIsDescribedAndRememberedAndABadOneChangesNothing) {
    const std::wstring first = folder.Write(L"first.vfm", form);
    const std::wstring second = folder.Write(L"second.vfm", form);
    Open([&](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_OVERLAY_BROWSE).IsEnabled());
        dialog.Control(IDC_OVERLAY_USE).Click();
        dialog.Control(IDOK).Click();
        ExpectMessageAbout(L"form file");

        // A single click gets both answers: the name of 128 characters is refused, and after the
        // message the page asks again and receives the good file.
        Browse(dialog, {std::wstring(128, L'a'), first});
        ExpectMessageAbout(L"too long");
        EXPECT_THAT(dialog.Control(IDC_OVERLAY_INFO).Text(), HasSubstr(L"Head office"));
        Browse(dialog, {second});
        // Ten bytes are too few to be opened as a form, while the 400 below can be read but are
        // not recognised as this driver's. The two cases must give different messages.
        Browse(dialog, {folder.Write(L"short.vfm", Bytes(10))});
        ExpectMessageAbout(L"could not be opened");
        Browse(dialog, {folder.Write(L"foreign.vfm", Bytes(400))});
        ExpectMessageAbout(L"different printer driver");
        // The latest choice stands first, and neither refused file has entered the list. Selecting
        // index 1 next makes first.vfm the job's file.
        EXPECT_THAT(dialog.Control(IDC_OVERLAY_FILE).Entries(), ElementsAre(L"second.vfm", L"first.vfm"));
        dialog.Control(IDC_OVERLAY_FILE).Select(1);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(sheet.Settings().overlay.mode, OverlayMode::UseForm);
    EXPECT_EQ(Path(), first);

    // The file goes but its history entry stays, so the page meets a name that it can no longer
    // open.
    DeleteFileW(second.c_str());
    Open([&](const Window& dialog) {
        dialog.Control(IDC_OVERLAY_FILE).Select(L"second.vfm");
        ExpectMessageAbout(L"could not be opened");
        // Index 0 is first.vfm, which moved to the front when it was selected in the first dialog.
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_FILE).SelectedIndex(), 0);
        // A good file is chosen and then cancelled, so neither the history of two nor the job's
        // path may change.
        Browse(dialog, {folder.Write(L"third.vfm", form)});
        dialog.Control(IDCANCEL).Click();
    });
    // A new store has to load its lists, so this reads what was saved and not what the page held
    // in memory.
    Overlay store(sheet.Context());
    store.LoadLists();
    EXPECT_EQ(store.GetHistory(OverlayMode::UseForm).size(), 2U);
    EXPECT_EQ(Path(), first);
}

// Only a file that the user chose, in the list or by browsing, goes to the front of the history.
TEST_F(OverlayPage, TheHistoryKeepsItsOrderUntilAFileIsChosen) {
    const std::wstring older = folder.Write(L"older.vfm", form);
    const std::wstring newer = folder.Write(L"newer.vfm", form);
    const std::wstring newest = folder.Write(L"newest.vfm", form);
    Open([&](const Window& dialog) {
        dialog.Control(IDC_OVERLAY_USE).Click();
        Browse(dialog, {older});
        Browse(dialog, {newer});
        Browse(dialog, {newest});
        dialog.Control(IDOK).Click();
    });
    // Loads a new store at each call, so every comparison below sees the order as saved by the
    // dialog just closed.
    const auto storedOrder = [&] {
        Overlay store(sheet.Context());
        store.LoadLists();
        std::vector<std::wstring> titles;
        for (const OverlayEntry& entry : store.GetHistory(OverlayMode::UseForm)) titles.emplace_back(entry.Title());
        return titles;
    };
    ASSERT_THAT(storedOrder(), ElementsAre(L"newest.vfm", L"newer.vfm", L"older.vfm"));

    // Puts the oldest file into the job without the user choosing it. OK must then leave it last
    // in the history.
    SetFormPath(sheet.Settings().overlay, older);
    Open([](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_FILE).SelectedEntry(), L"older.vfm");
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(storedOrder(), ElementsAre(L"newest.vfm", L"newer.vfm", L"older.vfm"));

    // A refused file is not a choice either: the list goes back to the job's file, which is not the first entry,
    // and the refused entry keeps its place.
    DeleteFileW(newer.c_str());
    Open([](const Window& dialog) {
        dialog.Control(IDC_OVERLAY_FILE).Select(L"newer.vfm");
        ExpectMessageAbout(L"could not be opened");
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_FILE).SelectedEntry(), L"older.vfm");
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(storedOrder(), ElementsAre(L"newest.vfm", L"newer.vfm", L"older.vfm"));
    EXPECT_EQ(Path(), older);

    // With the file back, the same selection succeeds. newer.vfm moves from the second place to
    // the front, and the other two keep their order.
    folder.Write(L"newer.vfm", form);
    Open([](const Window& dialog) {
        dialog.Control(IDC_OVERLAY_FILE).Select(L"newer.vfm");
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(storedOrder(), ElementsAre(L"newer.vfm", L"newest.vfm", L"older.vfm"));
}

TEST_F(OverlayPage, ANewFormGetsItsTextsAndDefaultsTakeAllBack) {
    Open([&](const Window& dialog) {
        dialog.Control(IDC_OVERLAY_CREATE).Click();
        ExpectSoundLayout(dialog.CurrentPage());
        // This file does not exist yet: a form to be created needs only a path.
        Browse(dialog, {folder.Path() + L"\\new.vfm"});
        dialog.Control(IDC_OVERLAY_EACH_SHEET).Click();
        // Seventy characters are typed and 63 are kept.
        dialog.Control(IDC_OVERLAY_TITLE).Type(std::wstring(70, L't'));
        dialog.Control(IDC_OVERLAY_COMMENT).Type(L"Comment");
        // Return in the comment's edit ends the dialog as OK would: the script presses no button
        // after it, and the values below are stored.
        dialog.Control(IDC_OVERLAY_COMMENT).PressKey(VK_RETURN);
    });
    // A reference into the settings, so the comparison at the end sees what the second dialog
    // stored.
    const OverlayBlock& overlay = sheet.Settings().overlay;
    EXPECT_EQ(FieldText(overlay.name), std::string(63, 't'));
    EXPECT_EQ(FieldText(overlay.comment), "Comment");
    EXPECT_EQ(overlay.flags, OverlayFlag::CreateWithSecondStyle);

    Open([](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_COMMENT).Text(), L"Comment");
        dialog.Control(IDC_DEFAULTS).Click();
        EXPECT_TRUE(dialog.Control(IDC_OVERLAY_OFF).IsChecked());
        dialog.Control(IDOK).Click();
    });
    // Compares the whole block byte by byte, so a path or text left behind by the defaults button
    // would fail too.
    EXPECT_TRUE(
        std::ranges::equal(BytesOf(overlay), BytesOf(sheet.Context().GetDevmode(DevmodeKind::DriverDefault)->overlay)));
}

TEST_F(OverlayPage, ThePrintersFormsAreSortedAndChosen) {
    Equip(printer,
          "form \"Letterhead\" id=11 date=2026-03-14 time=9:30\n form \"Invoice\" id=12 date=2026-09-02 time=16:05");
    // The choice of side needs a two-sided job; the test of the unreachable printer clears this
    // flag and finds the style disabled.
    sheet.Settings().job.printFlags.Set(PrintFlag::TwoSided);
    // Conflicts with a device form: choosing one brings the message about numbering, and the flag
    // is gone after OK.
    sheet.Settings().model.output.flags.Set(OutputFlag::EmbedDocumentNumber);
    Open([](const Window& dialog) {
        UseFormOnDevice(dialog);
        ExpectMessageAbout(L"numbering");
        ExpectSoundLayout(dialog.CurrentPage());
        const Window list = dialog.Control(IDC_OVERLAY_USE_LIST);
        const auto sortedBy = [&](int column) {
            // Sends the list's parent the notification that a click on a column header would
            // cause, as there is no header control to click by name here.
            NMLISTVIEW click{.hdr = {list.Handle(), IDC_OVERLAY_USE_LIST, LVN_COLUMNCLICK}, .iSubItem = column};
            Perform([&] { SendMessageW(GetParent(list.Handle()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click)); });
            return list.Entries();
        };
        // Column 0 sorts by name and column 1 by date, where Letterhead is the older. A second
        // click on the same column turns the order round.
        EXPECT_THAT(sortedBy(0), ElementsAre(L"Invoice", L"Letterhead"));
        EXPECT_THAT(sortedBy(1), ElementsAre(L"Letterhead", L"Invoice"));
        EXPECT_THAT(sortedBy(1), ElementsAre(L"Invoice", L"Letterhead"));
        list.Select(L"Invoice");
        dialog.Control(IDC_OVERLAY_STYLE).Select(2);
        dialog.Control(IDOK).Click();
    });
    // The job takes the whole record of the form, not just its name: number 12 and month 9 are
    // those the printer reported for Invoice.
    EXPECT_EQ(std::tuple(Form().id, FieldText(Form().name), Form().time.month), std::tuple(12U, L"Invoice", 9));
    EXPECT_EQ(Form().style, OverlayStyle::BackOnly);
    EXPECT_FALSE(sheet.Settings().model.output.flags.Has(OutputFlag::EmbedDocumentNumber));

    // Clicking the mode in force keeps the form chosen with it.
    Open([](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_USE_LIST).SelectedEntry(), L"Invoice");
        dialog.Control(IDC_OVERLAY_USE).Click();
        EXPECT_EQ(dialog.Control(IDC_OVERLAY_USE_LIST).SelectedEntry(), L"Invoice");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(Form().id, 12U);
}

TEST_F(OverlayPage, ThePrintersListEndsAtAHundredOrAnEmptyName) {
    std::string lines;
    // The numbers 5001 to 5120 make 120 forms, twenty more than the query returns.
    for (int id = 5001; id <= 5120; ++id)
        lines += "form \"F\" id=" + std::to_string(id) + " date=2026-01-01 time=8:00\n";
    Equip(printer, lines);
    EXPECT_THAT(QueryDeviceForms(sheet.Context(), nullptr), testing::Optional(testing::SizeIs(100)));
    // Erases the letter F from the fifth form's name, leaving it empty. The query stops there and
    // returns the four before it, although later forms have names.
    Equip(printer, lines.erase(lines.find("F\" id=5005 "), 1));
    EXPECT_THAT(QueryDeviceForms(sheet.Context(), nullptr), testing::Optional(testing::SizeIs(4)));
}

TEST_F(OverlayPage, APrinterThatCannotBeReachedIsGivenATypedName) {
    Equip(printer, "fault open=1");
    sheet.Settings().job.printFlags.Clear(PrintFlag::TwoSided);
    Open([](const Window& top) {
        // With the printer out of reach a message may come up before the page. The script's window
        // is then that message, so the dialog is fetched anew after it.
        if (top.IsMessageBox()) AnswerMessageBox(IDOK);
        const Window dialog = TopWindow();
        UseFormOnDevice(dialog);
        ExpectSoundLayout(dialog.CurrentPage());
        EXPECT_FALSE(dialog.Control(IDC_OVERLAY_STYLE).IsEnabled());
        dialog.Control(IDOK).Click();
        ExpectMessageAbout(L"Type the name");
        // One character more than the 24 that are kept.
        dialog.Control(IDC_OVERLAY_DEVICE_NAME).Type(std::wstring(25, L'n'));
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(FieldText(Form().name), std::wstring(24, L'n'));
    // A typed name has no number from the printer, so the id stays zero.
    EXPECT_EQ(Form().id, 0U);
}

TEST_F(OverlayPage, LookingAtThePageLeavesTheClearTonersFormAlone) {
    // The clear toner setting and the overlay page share this part of the job. Opening the page
    // and pressing OK must not reset the form that the other one chose.
    Form() = {.id = 12, .name = L"Invoice", .clearToner = ClearTonerMode::UseForm};
    Open([](const Window& dialog) { dialog.Control(IDOK).Click(); });
    EXPECT_EQ(Form().id, 12U);
    EXPECT_EQ(Form().clearToner, ClearTonerMode::UseForm);
}

TEST_F(OverlayPage, TheJobLimitsTheModesAndLocations) {
    FullDevmode& job = sheet.Settings();
    job.overlay.mode = OverlayMode::UseForm;
    // Face-up output rules out an overlay, as in the table of SomeJobsCannotHaveOne. The page
    // shows Off instead of the stored mode, and OK writes that to the job.
    job.finisher.flags.Set(FinisherFlag::FaceUp);
    Open([](const Window& dialog) {
        EXPECT_TRUE(dialog.Control(IDC_OVERLAY_OFF).IsChecked());
        EXPECT_FALSE(dialog.Control(IDC_OVERLAY_USE).IsEnabled());
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(job.overlay.mode, OverlayMode::Off);

    job.finisher.flags.Clear(FinisherFlag::FaceUp);
    // Together these settings still allow a form to be used, but only one on this computer, and
    // none to be created.
    job.job.graphicsMode = GraphicsMode::Raster;
    job.job.operation = JobOperation::Secured;
    job.job.pageLayout = PageLayout::Scaling;
    job.model.output.flags.Set(OutputFlag::PerfectBinding);
    Open([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_OVERLAY_CREATE).IsEnabled());
        dialog.Control(IDC_OVERLAY_USE).Click();
        EXPECT_THAT(dialog.Control(IDC_OVERLAY_USE_LOCATION).Entries(), ElementsAre(L"This computer"));
        dialog.Control(IDC_OVERLAY_EACH_SHEET).Click();
        ExpectMessageAbout(L"not scaled");
    });
}

}  // namespace
}  // namespace vms::test
