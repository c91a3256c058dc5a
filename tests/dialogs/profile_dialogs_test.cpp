/*
 * Checks the profile dialogs and the printer's profile page by driving real windows, then looks at
 * what the printer has stored. A script passed to Open types, clicks and answers message boxes;
 * afterwards a test usually builds a new ProfileBench on the same printer, so that it reads stored
 * data and not the settings held by the sheet under test. The system's file dialogs are replaced
 * by ChooseFile, which hands back the path in chosenFile, so a script has to set that before it
 * clicks an import or export button. One test works on the profile list without a window, and one
 * builds the page by hand to watch the messages it sends to its parent.
 */
#include <gmock/gmock.h>

#include "base/printer_data.h"
#include "base/text.h"
#include "context/page_context.h"
#include "context/ui/bitmap_drawing.h"
#include "dialogs/dialog_classes.h"
#include "dialogs/profiles/printer_profile_list.h"
#include "platform/handles.h"
#include "presets/profiles/profile_file.h"
#include "psitems/build_groups.h"
#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/profiles/ids.h"
#include "sheets/framework/dialog_registry.h"
#include "sheets/framework/modal_dialogs.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/presets/profile_bench.h"
#include "support/presets/watermark_bench.h"
#include "support/preview/canvas.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "vocabulary/full_devmode.h"

#include <cderr.h>
#include <commctrl.h>
#include <commdlg.h>

namespace vms::test {
namespace {

using namespace desktop;
using testing::ElementsAre;
using testing::IsEmpty;
using Script = std::function<void(const Window&)>;

// The path that the replaced file dialogs return. It is a global because ChooseFile has the plain
// signature of the Windows function and can capture nothing from a test.
std::wstring chosenFile;

// Stands in for both the open and the save dialog, so the filter is checked for each. What
// CopyText returns becomes the answer of the dialog, and the caller's own buffer limits the length
// of the path.
BOOL WINAPI ChooseFile(OPENFILENAMEW* dialog) {
    // Each name and pattern ends in a null, and the list in a second one.
    constexpr std::wstring_view kFilter{L"Profiles (*.vpf)\0*.vpf\0All Files (*.*)\0*.*\0\0", 44};
    // The length is passed explicitly, as a view made from the literal alone would end at the
    // first null. With their nulls the four strings take 17 + 6 + 16 + 4 characters, and the
    // closing null makes 44.
    EXPECT_EQ(std::wstring_view(dialog->lpstrFilter, kFilter.size()), kFilter);
    // As the system's dialog does, unless it is asked not to.
    if (!(dialog->Flags & OFN_NOCHANGEDIR)) SetCurrentDirectoryW(chosenFile.substr(0, chosenFile.rfind(L'\\')).c_str());
    return CopyText({dialog->lpstrFile, dialog->nMaxFile}, chosenFile);
}

std::wstring WorkingDirectory() {
    wchar_t directory[MAX_PATH];
    // The call returns the number of characters without the null, which becomes the length of the
    // string.
    return std::wstring(directory, GetCurrentDirectoryW(MAX_PATH, directory));
}

// Answers the box first and compares afterwards, so a wrong text is recorded as a failure while
// the script goes on with the box closed. The words need only occur somewhere in the text, but
// their case counts.
void ExpectMessage(std::wstring_view words, int button = IDOK) {
    const std::wstring text = AnswerMessageBox(button);
    EXPECT_NE(text.find(words), text.npos) << WideToAnsiACP(text);
}

// Gives every test its own printer, folder and sheet, and replaces both file dialogs for as long
// as the test runs.
class ProfileDialogs : public testing::Test {
protected:
    // Shows the dialog in the first function and hands its window to the script in the second. The
    // printer's profiles are a page inside a sheet, so that kind opens a page group, while the
    // others run as dialogs of their own. Results are read right after this returns.
    void Open(ProfileBench& sheet, DialogKind kind, const Script& script) {
        sheet.User().Members().findDialogClass = FindDialogClass;
        Drive(
            [&] {
                if (kind == DialogKind::PrinterProfiles) {
                    ShowPageGroupSheetEx(sheet.Context(), nullptr, PageGroup::PrinterProfiles);
                } else {
                    RunDialogByKind(sheet.Context(), nullptr, kind);
                }
            },
            [&] { script(TopWindow()); });
    }
    // Stores the profiles in the order given, which later checks rely on. A failed ASSERT leaves
    // only this function, so the calling test records the failure and continues.
    void Add(std::initializer_list<const wchar_t*> names) {
        for (const wchar_t* name : names) ASSERT_TRUE(sheet.Profiles().AddProfile(sheet.Record(name)));
    }
    // Builds a new bench for each call, so names changed only in an open dialog or in `sheet` do
    // not count.
    std::vector<std::wstring> Stored() { return ProfileBench(printer).AddedNames(); }
    // Writes to the same file name each time, so a new offer takes the place of the last one. It
    // also points chosenFile there, ready for the next import click.
    void Offer(const ProfileRecord& record) { chosenFile = folder.Write(L"offered.vpf", WriteProfileFile(record)); }

    TempFolder folder;
    ImportHook openDialog{nullptr, "GetOpenFileNameW", ChooseFile};
    ImportHook saveDialog{nullptr, "GetSaveFileNameW", ChooseFile};
    TestPrinter printer;
    // Has to follow `printer`: members are built in the order of declaration and destroyed in
    // reverse, and the sheet is made from the printer.
    ProfileBench sheet{printer};
};

TEST_F(ProfileDialogs, AddSavesTheSettingsWithoutTheirDestination) {
    Add({L"Taken"});
    sheet.Settings().pub.dmCopies = 12;
    // This and the document name below belong to one print job. They must stay in the sheet but
    // not reach the stored profile.
    sheet.Settings().job.operation = JobOperation::Store;
    sheet.Settings().job.generalFlags.Set({GeneralFlag::BuiltInProfile, GeneralFlag::ProfileModified});
    CopyText(sheet.Settings().mailbox.documentName, "Report");
    Open(sheet, DialogKind::AddProfile, [](const Window& dialog) {
        // Each name is refused for another reason, and the dialog has to stay open for the next.
        // The last two differ from existing names only in case, which shows that case is ignored:
        // "default settings" meets a built-in name, "taken" the stored "Taken".
        const std::tuple<const wchar_t*, const wchar_t*, int> refused[] = {{L"", L"Type a name", IDOK},
                                                                           {L"a\\b", L"backslash", IDOK},
                                                                           {L"default settings", L"comes with", IDOK},
                                                                           {L"taken", L"replace", IDNO}};
        for (const auto& [name, words, button] : refused) {
            dialog.Control(IDC_PROFILE_NAME).Type(name);
            dialog.Control(IDOK).Click();
            ExpectMessage(words, button);
        }
        // The name field still holds "taken" from the last round, where the answer was No. The
        // same OK therefore asks again, and this time Yes replaces the profile.
        dialog.Control(IDC_PROFILE_ICON).Select(105);
        dialog.Control(IDOK).Click();
        ExpectMessage(L"replace", IDYES);
    });

    // The sheet takes over the name as it was typed, not as the replaced profile spelled it, and
    // becomes a user of that profile. Its own job operation stays Store, while the saved copy
    // below has Print.
    EXPECT_EQ(FieldText(sheet.Settings().profile.name), L"taken");
    EXPECT_EQ(KindFromFlags(sheet.Settings().job.generalFlags), ProfileKind::PerUser);
    EXPECT_EQ(sheet.Settings().job.operation, JobOperation::Store);
    ProfileBench next(printer);
    EXPECT_EQ(next.Profiles().GetNodeList().back().icon, 105);
    const auto saved = next.SettingsOf(L"taken");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pub.dmCopies, 12);
    EXPECT_EQ(saved->job.operation, JobOperation::Print);
    EXPECT_EQ(FieldText(saved->mailbox.documentName), "");
    // The flags are cleared before the settings are packed: the profile is stored as a user's own, unchanged one.
    EXPECT_FALSE(saved->job.generalFlags.HasAny(kProfileKindFlags | GeneralFlag::ProfileModified));
}

TEST_F(ProfileDialogs, AddTellsOfARefusedWriteAndOfTheLimit) {
    // Tries to add "New" and expects the given refusal. The dialog must survive it, and the sheet
    // must not already bear the name of a profile that was not stored.
    const auto tryToAdd = [&](const wchar_t* words) {
        Open(sheet, DialogKind::AddProfile, [&](const Window& dialog) {
            dialog.Control(IDC_PROFILE_NAME).Type(L"New");
            dialog.Control(IDOK).Click();
            ExpectMessage(words);
            EXPECT_TRUE(dialog.Exists());
        });
        EXPECT_NE(FieldText(sheet.Settings().profile.name), L"New");
    };
    {
        // The block ends the refusal before the fifty profiles below are added, as those have to
        // be stored.
        const RefusedWrite refused(2);
        tryToAdd(L"could not be saved");
    }
    EXPECT_THAT(Stored(), IsEmpty());

    // The names "0" to "49" fill the limit exactly, so "New" would be the fifty-first. The
    // temporary string lives until the end of the whole statement, long enough for Add to read the
    // pointer.
    for (int number = 0; number < 50; ++number) Add({std::to_wstring(number).c_str()});
    tryToAdd(L"up to 50");
    Open(sheet, DialogKind::EditProfile, [](const Window& dialog) {
        dialog.Control(IDC_IMPORT_PROFILE).Click();
        ExpectMessage(L"up to 50");
    });

    // Replacing a profile of that name is one store: refused, it keeps the earlier profile.
    sheet.Settings().pub.dmCopies = 9;
    {
        const RefusedWrite refused(2);
        Open(sheet, DialogKind::AddProfile, [](const Window& dialog) {
            // The list is full, yet this name is not turned down for the limit, because it
            // replaces an entry and adds none.
            dialog.Control(IDC_PROFILE_NAME).Type(L"0");
            dialog.Control(IDOK).Click();
            ExpectMessage(L"replace", IDYES);
            ExpectMessage(L"could not be saved");
            EXPECT_TRUE(dialog.Exists());
        });
        EXPECT_TRUE(refused.Happened());
    }
    const auto earlier = ProfileBench(printer).SettingsOf(L"0");
    ASSERT_TRUE(earlier);
    // The sheet was set to 9 copies before the attempt, so a 1 here proves that the earlier
    // profile is still the stored one.
    EXPECT_EQ(earlier->pub.dmCopies, 1);
}

TEST_F(ProfileDialogs, AddProposesTheBuiltInProfileInSaveDefaultMode) {
    SetPrinterDataDword(printer.Handle(), L"SaveDefProfile", 999);
    // Nothing is typed, so the stored name is the one the dialog proposed. Without this mode the
    // first test has the same name refused as one that comes with the driver.
    Open(sheet, DialogKind::AddProfile, [](const Window& dialog) { dialog.Control(IDOK).Click(); });
    EXPECT_THAT(Stored(), ElementsAre(L"Default Settings"));

    // A user's two profiles still cannot share a name.
    Add({L"A", L"B"});
    Open(sheet, DialogKind::EditProfile, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_PROFILE_LIST);
        list.Select(L"A");
        dialog.Control(IDC_PROFILE_NAME).Type(L"B");
        // Moving the selection away is what has the typed name checked, so the message appears
        // here and not while typing.
        list.Select(0);
        ExpectMessage(L"same name");
        dialog.Control(IDCANCEL).Click();
    });
}

TEST_F(ProfileDialogs, EditsHoldAfterOkAndNotAfterCancel) {
    Add({L"A", L"B", L"C"});
    // The name together with cleared kind flags makes the user's own "B" the sheet's current
    // profile, which is why its deletion is refused as "in use" below.
    CopyText(sheet.Settings().profile.name, L"B");
    sheet.Settings().job.generalFlags.Clear(kProfileKindFlags);
    // Cancel has to come first. The list is compared at the start of each pass, so the second pass
    // proves that the cancelled edits were not stored; after an OK the list would no longer be A,
    // B, C.
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_THAT(Stored(), ElementsAre(L"A", L"B", L"C"));
        Open(sheet, DialogKind::EditProfile, [&](const Window& dialog) {
            const Window list = dialog.Control(IDC_PROFILE_LIST);
            EXPECT_EQ(list.SelectedEntry(), L"B");
            dialog.Control(IDC_DELETE_PROFILE).Click();
            ExpectMessage(L"in use");

            dialog.Control(IDC_PROFILE_NAME).Type(L"c");
            // "c" clashes with "C". The message sends the selection back to the entry being
            // edited, which already shows its new text in the list.
            list.Select(0);
            ExpectMessage(L"same name");
            EXPECT_EQ(list.SelectedEntry(), L"c");
            dialog.Control(IDC_PROFILE_NAME).Type(L"Renamed");
            // With B renamed the list is A, Renamed, C, and the move makes it A, C, Renamed. The
            // entry is now last and cannot go further down. Deleting A then leaves C, Renamed, as
            // expected after OK.
            dialog.Control(IDC_MOVE_PROFILE_DOWN).Click();
            EXPECT_FALSE(dialog.Control(IDC_MOVE_PROFILE_DOWN).IsEnabled());

            list.Select(L"A");
            dialog.Control(IDC_DELETE_PROFILE).Click();
            ExpectMessage(L"delete", IDYES);
            EXPECT_FALSE(dialog.Control(IDC_DELETE_PROFILE).IsEnabled());
            dialog.Control(IDC_PROFILE_KEEPS_PAPER).Click();
            dialog.Control(button).Click();
        });
    }
    EXPECT_THAT(Stored(), ElementsAre(L"C", L"Renamed"));
    // The sheet uses the renamed profile, so OK has to carry the new name into its settings too;
    // otherwise they would name a profile that is gone.
    EXPECT_EQ(FieldText(sheet.Settings().profile.name), L"Renamed");
    EXPECT_FALSE(sheet.Settings().job.generalFlags.HasAny(kProfileKeepsPaper));

    // The printer's profile of the same name is another one: renaming the user's leaves the sheet's current profile.
    ProfileBench device(printer, kDeviceSheet);
    ASSERT_TRUE(device.Profiles().AddProfile(device.Record(L"Renamed", ProfileKind::PrinterWide)));
    // The profile was stored through another bench, so the sheet has to read its list again to
    // learn of it.
    sheet.Profiles().Reload();
    // Same name, other kind: with this flag the sheet's current profile is the printer's "Renamed"
    // and no longer the user's.
    sheet.Settings().job.generalFlags.Set(GeneralFlag::PrinterProfile);
    Open(sheet, DialogKind::EditProfile, [](const Window& dialog) {
        dialog.Control(IDC_PROFILE_LIST).Select(L"Renamed");
        // Two profiles bear this name now. The check makes sure that the selected entry is one
        // that can be renamed.
        ASSERT_TRUE(dialog.Control(IDC_PROFILE_NAME).IsEnabled());
        dialog.Control(IDC_PROFILE_NAME).Type(L"Mine");
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(Stored(), ElementsAre(L"C", L"Mine", L"Renamed"));
    EXPECT_EQ(FieldText(sheet.Settings().profile.name), L"Renamed");
}

// Measures the position in pixels. The picture is first drawn alone to learn how many empty
// columns it has on its left, then the list draws its entry, and the two results must differ by
// six.
TEST_F(ProfileDialogs, TheEditListDrawsAConfiguredProfilesPictureSixPixelsIn) {
    const ProfileRecord records[] = {sheet.Record(L"Dealer", ProfileKind::Configured)};
    const TestPrinter configured(SamplePrinter::Colour,
                                 {.configuration = ConfigImage()
                                                       .Block(ConfigRecordId::Profiles, WriteProfileBlob(records, 0))
                                                       .Number(ConfigRecordId::ProfileCount, 1)
                                                       .Number(ConfigRecordId::ProfileVersion, 0x30000)
                                                       .Build()});
    ProfileBench bench(configured);
    // Finds the first column that is not in the window's background colour. `from` is the item
    // column shown at the left edge of the canvas, so subtracting it should turn a canvas column
    // into an item column.
    const auto leftOfPicture = [](const Canvas& canvas, int from) {
        return canvas.BoundsWhere([&](COLORREF pixel) { return pixel != GetSysColor(COLOR_WINDOW); }).x - from;
    };
    const Canvas alone(16, 16);
    CmDrawTools::Fill(alone.Dc(), {0, 0, 16, 16}, GetSysColor(COLOR_WINDOW));
    DrawMonoBitmap(bench.Context(), alone.Dc(), 0, 0, IDB_CONFIGURED_PROFILE);
    const int margin = leftOfPicture(alone, 0);

    Open(bench, DialogKind::EditProfile, [&](const Window& dialog) {
        const Window list = dialog.Control(IDC_PROFILE_LIST);
        // Past the mark of a fixed profile, and before the name.
        const Canvas canvas(28 - 7, 20);
        Perform([&] {
            const auto index = SendMessageW(list.Handle(), LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Dealer"));
            ASSERT_GE(index, 0);
            // Shifts the drawing so that column 7 of the item falls on column 0 of the canvas; its
            // 21 columns then show item columns 7 to 27. With a margin of 1, for example, the
            // picture begins at item column 7, which is 6 + 1.
            SetViewportOrgEx(canvas.Dc(), -7, 0, nullptr);
            // The item is made by hand so that the list draws on the canvas. Its state stays zero,
            // which means unselected: a highlight would fill the background with another colour
            // and be taken for the picture.
            const DRAWITEMSTRUCT item{.CtlType = ODT_LISTBOX,
                                      .CtlID = IDC_PROFILE_LIST,
                                      .itemID = static_cast<UINT>(index),
                                      .itemAction = ODA_DRAWENTIRE,
                                      .hwndItem = list.Handle(),
                                      .hDC = canvas.Dc(),
                                      .rcItem = {0, 0, 200, 20}};
            // The message goes to the dialog, because the parent of an owner-drawn list does the
            // drawing.
            SendMessageW(dialog.Handle(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        });
        EXPECT_EQ(leftOfPicture(canvas, -7), 6 + margin);
        dialog.Control(IDCANCEL).Click();
    });
}

TEST_F(ProfileDialogs, ARefusedWriteIsToldAndChangesNothing) {
    Add({L"A", L"B"});
    CopyText(sheet.Settings().profile.name, L"B");
    sheet.Settings().job.generalFlags.Clear(kProfileKindFlags);
    // Each pass repeats the same edits with the refusal set up differently. A rename and a
    // deletion are both pending, so a save that stopped halfway would leave a list with just one
    // of them.
    for (const int writes : {0, 1, 3}) {
        Open(sheet, DialogKind::EditProfile, [&](const Window& dialog) {
            dialog.Control(IDC_PROFILE_NAME).Type(L"Renamed");
            dialog.Control(IDC_PROFILE_LIST).Select(L"A");
            dialog.Control(IDC_DELETE_PROFILE).Click();
            ExpectMessage(L"delete", IDYES);
            // Set up after the edits and just before OK, so it is the saving that meets the
            // refusal.
            const RefusedWrite refused(writes);
            dialog.Control(IDOK).Click();
            ExpectMessage(L"could not be saved");
            EXPECT_TRUE(refused.Happened());
            EXPECT_TRUE(dialog.Exists());
            // The failed OK left the dialog open with its edits, so it still has to be cancelled.
            dialog.Control(IDCANCEL).Click();
        });
        EXPECT_THAT(Stored(), ElementsAre(L"A", L"B")) << writes;
        EXPECT_EQ(FieldText(sheet.Settings().profile.name), L"B");
    }

    ProfileBench device(printer, kDeviceSheet);
    CreateItemManager(device.User());
    Open(device, DialogKind::PrinterProfiles, [&](const Window& page) {
        const size_t entries = page.Control(IDC_SHARED_PROFILE_LIST).Entries().size();
        Offer(sheet.Record(L"Shared"));
        const RefusedWrite refused(1);
        page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        ExpectMessage(L"could not be saved");
        EXPECT_EQ(page.Control(IDC_SHARED_PROFILE_LIST).Entries().size(), entries);
        page.Control(IDCANCEL).Click();
    });
    // An import that fails must leave neither a list entry nor data under the profile's name.
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"SIZE-Shared"));
    EXPECT_THAT(ProfileBench(printer, kDeviceSheet).AddedNames(), IsEmpty());

    // A built-in profile made the printer's own needs a copy; without it nothing changes and the page stays.
    Open(device, DialogKind::PrinterProfiles, [&](const Window& page) {
        page.Control(IDC_SHARED_PROFILE_LIST).Select(L"Confidential");
        const RefusedWrite refused(1);
        page.Control(IDOK).Click();
        ExpectMessage(L"could not be saved");
        EXPECT_TRUE(refused.Happened());
        EXPECT_TRUE(page.Exists());
        page.Control(IDCANCEL).Click();
    });
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"PPCurPName"));
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"SIZE-Confidential"));
}

TEST_F(ProfileDialogs, AnExportedProfileImportsOnAnotherModelAfterAQuestion) {
    Add({L"Travels"});
    // The file dialogs run inside the program that prints, whose working directory is its own.
    const std::wstring workingDirectory = WorkingDirectory();
    const std::wstring exported = folder.Path() + L"\\out.vpf";
    Open(sheet, DialogKind::EditProfile, [&](const Window& dialog) {
        dialog.Control(IDC_PROFILE_LIST).Select(L"Travels");
        // The folder "no" does not exist, so writing fails. The dialog must carry on, as the next
        // export is made from the same window.
        chosenFile = folder.Path() + L"\\no\\such.vpf";
        dialog.Control(IDC_EXPORT_PROFILE).Click();
        ExpectMessage(L"could not be written");
        chosenFile = exported;
        dialog.Control(IDC_EXPORT_PROFILE).Click();
        // Reads back the file just exported, whose profile is still in this list, hence the clash
        // of names.
        dialog.Control(IDC_IMPORT_PROFILE).Click();
        ExpectMessage(L"same name");
    });

    // Far larger than any profile, and never read.
    const std::wstring large = folder.Write(L"large.vpf", WriteProfileFile(sheet.Record(L"Large")));
    {
        // Opened without sharing, so the handle must be closed at the end of this block before the
        // import can open the file.
        const UniqueKernelHandle file(
            CreateFileW(large.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // Moves the end of the file to 300 MB without writing that much. The start is still a
        // valid profile, so nothing but the size can be the reason for its refusal.
        ASSERT_TRUE(file && SetFilePointerEx(file.Get(), {.QuadPart = 300LL << 20}, nullptr, FILE_BEGIN) &&
                    SetEndOfFile(file.Get()));
    }
    const TestPrinter other(SamplePrinter::Mono);
    ProfileBench otherSheet(other);
    Open(otherSheet, DialogKind::EditProfile, [&](const Window& dialog) {
        // The order matters: the same file is first declined and then accepted, so the single
        // profile found at the end comes from the last round. The files before it must each end in
        // a message and leave the dialog usable.
        const std::tuple<std::wstring, const wchar_t*, int> files[] = {
            {exported + L".gone", L"could not be opened", IDOK},
            {folder.Write(L"cut.vpf", Bytes(40, 1)), L"not a profile", IDOK},
            {large, L"not a profile", IDOK},
            {exported, L"different printer model", IDNO},
            {exported, L"different printer model", IDYES}};
        for (const auto& [file, words, button] : files) {
            chosenFile = file;
            dialog.Control(IDC_IMPORT_PROFILE).Click();
            ExpectMessage(words, button);
        }
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(ProfileBench(other).AddedNames(), ElementsAre(L"Travels"));
    // ChooseFile changes the directory as the system's dialog would unless told not to, so this
    // fails if a file dialog is opened without that flag and the directory is not put back.
    EXPECT_EQ(WorkingDirectory(), workingDirectory);
}

TEST_F(ProfileDialogs, TheAdministratorAddsRenamesAndDeletes) {
    ProfileBench device(printer, kDeviceSheet);
    CreateItemManager(device.User());
    CreateWatermarks(device.User(), {});
    // An empty name in the page's own settings gives its watermark list a first entry with number
    // 0, by which it can be told from the list of a profile.
    CopyText(device.Settings().watermark.name, L"");
    device.User().GetWaterMark()->ReloadList();
    Open(device, DialogKind::PrinterProfiles, [&](const Window& page) {
        const Window list = page.Control(IDC_SHARED_PROFILE_LIST);
        EXPECT_FALSE(page.Control(IDC_EDIT_SHARED_PROFILE).IsEnabled());
        // The sheet of a profile lists the watermarks of that profile's settings, and the page its own again after.
        const auto listsUnnamed = [&] {
            bool unnamed = false;
            Perform([&] { unnamed = device.User().GetWaterMark()->GetList().front().number == 0; });
            return unnamed;
        };
        ASSERT_TRUE(listsUnnamed());
        list.Select(L"Confidential");
        page.Control(IDC_ADD_SHARED_PROFILE).Click();
        const Window confidential = TopWindow();
        EXPECT_FALSE(listsUnnamed());
        confidential.Control(IDCANCEL).Click();
        // The page has its own watermarks back only when the profile's sheet is gone, so the check
        // has to wait for that.
        ASSERT_TRUE(WaitUntilClosed(confidential));
        EXPECT_TRUE(listsUnnamed());

        // A new profile starts from the selected one. Only the name and the copies are entered
        // below, so the two-on-one layout found at the end comes from here.
        list.Select(L"2 on 1 (1-sided)");
        page.Control(IDC_ADD_SHARED_PROFILE).Click();
        // The top window is looked up anew for each step, since message boxes come and go above
        // the profile's sheet.
        TopWindow().Control(IDC_PROFILE_NAME).Type(L"confidential");
        TopWindow().Control(IDOK).Click();
        ExpectMessage(L"comes with");
        TopWindow().Control(IDC_PROFILE_NAME).Type(L"Office");
        TopWindow().ShowPage(L"Page Setup").Control(IDC_COPIES).Type(L"8");
        TopWindow().Control(IDOK).Click();
        EXPECT_EQ(list.SelectedEntry(), L"Office");

        Offer(sheet.Record(L"Imported"));
        page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        Offer(sheet.Record(L"1-sided"));
        page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        ExpectMessage(L"comes with");
        Offer(sheet.Record(L"Spare"));
        page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        // The import selected "Spare", so that is what gets deleted, and the selection falls back
        // to "Imported".
        page.Control(IDC_DELETE_SHARED_PROFILE).Click();
        ExpectMessage(L"delete", IDYES);
        EXPECT_EQ(list.SelectedEntry(), L"Imported");

        list.Select(L"Office");
        page.Control(IDC_EDIT_SHARED_PROFILE).Click();
        TopWindow().Control(IDC_PROFILE_NAME).Type(L"IMPORTED");
        TopWindow().Control(IDOK).Click();
        ExpectMessage(L"replace", IDYES);
        // Six built-in profiles and "IMPORTED". Had the renamed profile kept its old entry beside
        // the replaced one, there would be eight.
        EXPECT_EQ(list.Entries().size(), 7U);
    });
    ProfileBench next(printer);
    // The script clicks OK in the sheets of the profiles but not on the page itself, and the
    // printer holds the result.
    EXPECT_THAT(next.AddedNames(), ElementsAre(L"IMPORTED"));
    const auto imported = next.SettingsOf(L"IMPORTED");
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->job.pageLayout, PageLayout::Nup);
    EXPECT_EQ(imported->pub.dmCopies, 8);
    // Editing a profile's settings must not spill over into those of the page it was opened from.
    EXPECT_EQ(device.Settings().job.pageLayout, PageLayout::Normal);
}

// Renamed onto another's name, a profile replaces that one where it stands, and its own entry goes.
TEST_F(ProfileDialogs, APrinterProfileRenamedOntoAnotherTakesThatOnesPlace) {
    ProfileBench device(printer, kDeviceSheet);
    for (const wchar_t* name : {L"A", L"C", L"B"}) {
        ASSERT_TRUE(device.Profiles().AddProfile(device.Record(name, ProfileKind::PrinterWide)));
    }
    PrinterProfileList list(device.User());
    // The first argument is the name the profile had, and the record carries the new one. A, C, B
    // becomes C, B: the B with 4 copies stands where the old B stood, not in A's place at the
    // front.
    ASSERT_TRUE(list.Store(L"A", device.Record(L"B", ProfileKind::PrinterWide, 4)));
    std::vector<std::wstring> listed;
    for (const PrinterProfileItem& item : list.Items()) {
        // The list also holds fixed entries, which are not among those added here.
        if (!item.fixed) listed.push_back(item.name);
    }
    EXPECT_THAT(listed, ElementsAre(L"C", L"B"));
    ProfileBench next(printer, kDeviceSheet);
    EXPECT_THAT(next.AddedNames(), ElementsAre(L"C", L"B"));
    const auto renamed = next.SettingsOf(L"B");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->pub.dmCopies, 4);
}

TEST_F(ProfileDialogs, ThePrinterHoldsUpTo50OfItsOwnProfiles) {
    ProfileBench device(printer, kDeviceSheet);
    // Stores 49 profiles, one below the limit, so that a single import fills it.
    for (int number = 1; number < 50; ++number) {
        ASSERT_TRUE(device.Profiles().AddProfile(device.Record(std::to_wstring(number), ProfileKind::PrinterWide)));
    }
    Open(device, DialogKind::PrinterProfiles, [&](const Window& page) {
        // Adding and importing both need a free place, so the two buttons must agree whenever this
        // is asked.
        const auto mayAdd = [&] {
            const bool add = page.Control(IDC_ADD_SHARED_PROFILE).IsEnabled();
            EXPECT_EQ(page.Control(IDC_IMPORT_SHARED_PROFILE).IsEnabled(), add);
            return add;
        };
        page.Control(IDC_SHARED_PROFILE_LIST).Select(L"49");
        EXPECT_TRUE(mayAdd());
        Offer(sheet.Record(L"Fiftieth"));
        page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        EXPECT_FALSE(mayAdd());
        // A built-in profile is selected to show that the limit holds whatever the selection is.
        page.Control(IDC_SHARED_PROFILE_LIST).Select(L"Default Settings");
        EXPECT_FALSE(mayAdd());
        page.Control(IDC_SHARED_PROFILE_LIST).Select(L"Fiftieth");
        page.Control(IDC_DELETE_SHARED_PROFILE).Click();
        ExpectMessage(L"delete", IDYES);
        EXPECT_TRUE(mayAdd());
        page.Control(IDCANCEL).Click();
    });

    // A configuration holds 20 besides its configured profile, the driver's own among them.
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditProfiles, 0x20000);
    CopyText(pseudo.Block().profileName, L"Configured");
    ContextCreateRecord caller = kDeviceSheet;
    caller.printer = pseudo.Handle();
    ProfileBench configuration(printer, caller);
    Open(configuration, DialogKind::PrinterProfiles, [&](const Window& page) {
        const Window list = page.Control(IDC_SHARED_PROFILE_LIST);
        list.Select(L"Confidential");
        // The six profiles of the driver leave room for 14 imports, and the configured one brings
        // the list to 21 entries. The bound of 30 merely ends the loop should the button stay
        // enabled.
        for (int number = 1; number < 30 && page.Control(IDC_IMPORT_SHARED_PROFILE).IsEnabled(); ++number) {
            Offer(sheet.Record(L"Imported " + std::to_wstring(number)));
            page.Control(IDC_IMPORT_SHARED_PROFILE).Click();
        }
        EXPECT_EQ(list.Entries().size(), 21U);
        EXPECT_FALSE(page.Control(IDC_ADD_SHARED_PROFILE).IsEnabled());
        page.Control(IDCANCEL).Click();
    });
}

TEST_F(ProfileDialogs, WithoutPermissionToSelectDocumentsStartFromTheCurrentProfile) {
    ProfileBench device(printer, kDeviceSheet);
    device.Settings().layout.edging = Edging::DoubleLine;
    ASSERT_TRUE(device.Profiles().AddProfile(device.Record(L"Framed", ProfileKind::PrinterWide)));
    // Makes a profile the printer's current one, withdraws the permission to select, and returns
    // the settings a new document sheet then starts with. They are copied to the heap because the
    // bench they come from is a temporary.
    const auto makeCurrent = [&](const wchar_t* previous, const wchar_t* name) {
        Open(device, DialogKind::PrinterProfiles, [&](const Window& page) {
            EXPECT_EQ(page.Control(IDC_SHARED_PROFILE_LIST).SelectedEntry(), previous);
            page.Control(IDC_SHARED_PROFILE_LIST).Select(name);
            // A click toggles the box, so it is clicked only while checked; on the second call the
            // permission is already withdrawn.
            if (page.Control(IDC_PERMIT_PROFILE_SELECTION).IsChecked())
                page.Control(IDC_PERMIT_PROFILE_SELECTION).Click();
            EXPECT_FALSE(page.Control(IDC_PERMIT_PROFILE_EDITING).IsChecked());
            page.Control(IDOK).Click();
        });
        // The caller's own settings have neither a watermark nor the double line, so finding these
        // in the document shows that they came from the current profile.
        const Bytes callers = sheet.Record(L"").devmode;
        ContextCreateRecord document = kDocumentSheet;
        document.inputDevmode = reinterpret_cast<const DEVMODEW*>(callers.data());
        return std::make_unique<FullDevmode>(ProfileBench(printer, document).Settings());
    };

    EXPECT_TRUE(makeCurrent(L"Default Settings", L"Confidential")->watermark.flags.Has(WatermarkFlag::On));
    EXPECT_EQ(device.User().ReadPermission(), Permission::Neither);
    EXPECT_EQ(makeCurrent(L"Confidential", L"Framed")->layout.edging, Edging::DoubleLine);
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"PPCurPFlg", 0), 2U);
    // A built-in profile needs a copy while it is the current one; after the change to "Framed"
    // none may remain.
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"SIZE-Confidential"));
}

TEST_F(ProfileDialogs, WhoMayOnlyLookChangesNothing) {
    ContextCreateRecord caller = kDeviceSheet;
    caller.mayChange = false;
    ProfileBench device(printer, caller);
    Open(device, DialogKind::PrinterProfiles, [](const Window& page) {
        for (const int id : {IDC_ADD_SHARED_PROFILE, IDC_IMPORT_SHARED_PROFILE, IDC_PERMIT_PROFILE_SELECTION}) {
            EXPECT_FALSE(page.Control(id).IsEnabled());
        }
        // OK can still be clicked, but it must not store the selection.
        page.Control(IDOK).Click();
    });
    EXPECT_FALSE(GetPrinterDataBinary(printer.Handle(), L"PPCurPName"));
}

TEST_F(ProfileDialogs, APseudoPrintersListIsOrderedAndReset) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditProfiles, 0x20000);
    CopyText(pseudo.Block().profileName, L"Configured");
    ContextCreateRecord caller = kDeviceSheet;
    caller.printer = pseudo.Handle();
    ProfileBench device(printer, caller);
    Open(device, DialogKind::PrinterProfiles, [](const Window& page) {
        const Window list = page.Control(IDC_SHARED_PROFILE_LIST);
        // The configured profile is fixed at the top: it can be neither copied, deleted nor moved.
        // Entry 1 is thus the first that moves, and it cannot go up past it.
        list.Select(L"Configured");
        for (const int id : {IDC_ADD_SHARED_PROFILE, IDC_DELETE_SHARED_PROFILE, IDC_MOVE_PROFILE_DOWN}) {
            EXPECT_FALSE(page.Control(id).IsEnabled());
        }
        list.Select(1);
        EXPECT_FALSE(page.Control(IDC_MOVE_PROFILE_UP).IsEnabled());
        page.Control(IDC_MOVE_PROFILE_DOWN).Click();
        list.Select(L"Confidential");
        page.Control(IDC_DELETE_SHARED_PROFILE).Click();
        ExpectMessage(L"delete", IDYES);
        page.Control(IDOK).Click();
    });
    // The entry moved down now stands second, and "Confidential" is gone. The configured profile
    // does not count among the added names.
    EXPECT_THAT(
        ProfileBench(printer, caller).AddedNames(),
        ElementsAre(L"2 on 1 (1-sided)", L"Default Settings", L"2 on 1 (2-sided)", L"1-sided", L"Fit to Letter"));
    // Deleting "Confidential" moved the selection to this entry, and OK makes the selected entry
    // the current profile.
    EXPECT_EQ(FieldText(pseudo.Block().currentProfileName), L"Fit to Letter");

    Open(device, DialogKind::PrinterProfiles, [](const Window& page) {
        page.Control(IDC_DEFAULTS).Click();
        // The reset brings the deleted profile back: six built-in ones and the configured one.
        EXPECT_EQ(page.Control(IDC_SHARED_PROFILE_LIST).Entries().size(), 7U);
    });

    // Who may only look can neither reset nor reorder the list.
    caller.mayChange = false;
    ProfileBench looking(printer, caller);
    Open(looking, DialogKind::PrinterProfiles, [](const Window& page) {
        // This entry could be moved down above, so a disabled button here comes from the missing
        // right to change.
        page.Control(IDC_SHARED_PROFILE_LIST).Select(1);
        for (const int id : {IDC_DEFAULTS, IDC_MOVE_PROFILE_UP, IDC_MOVE_PROFILE_DOWN}) {
            EXPECT_FALSE(page.Control(id).IsEnabled()) << id;
        }
    });
}

TEST_F(ProfileDialogs, AnExportMarksThePageOfTheDeviceSheetChangedUnlessItIsCancelled) {
    ProfileBench device(printer, kDeviceSheet);
    ASSERT_TRUE(device.Profiles().AddProfile(device.Record(L"Travels", ProfileKind::PrinterWide)));
    device.User().Members().findDialogClass = FindDialogClass;
    const auto page = BuildDialogDescriptor(device.Context(), DialogKind::PrinterProfiles);
    ASSERT_TRUE(page);

    // The page as the device sheet holds it, in a window that stands for the sheet.
    static int changes = 0;
    // The page reports changes to its parent window, so a hidden plain window is enough to receive
    // them in place of a property sheet.
    const UniqueWindow sheetWindow(
        CreateWindowExW(0, WC_STATICW, nullptr, WS_POPUP, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr));
    // Counts the reports and passes every message on. The counter is static because a window
    // procedure cannot capture.
    SetWindowSubclass(
        sheetWindow.Get(),
        [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
            if (message == PSM_CHANGED) ++changes;
            return DefSubclassProc(window, message, wParam, lParam);
        },
        0, 0);
    // Declared before the dialog so that it is destroyed after it, since the page is given its
    // address.
    PageContext pageContext = CreatePageContext(device.Context(), nullptr, PageMode::SheetPage);
    // A property sheet hands its page this record when the page is created, so the page finds its
    // context in the same place here.
    const PROPSHEETPAGEW record{.lParam = reinterpret_cast<LPARAM>(&pageContext)};
    const UniqueWindow dialog(CreateDialogIndirectParamW(
        device.Context().Core().LoadResourceModule(), reinterpret_cast<const DLGTEMPLATE*>(page->dialogTemplate.data()),
        sheetWindow.Get(), page->procedure, reinterpret_cast<LPARAM>(&record)));
    ASSERT_TRUE(dialog);
    HWND list = GetDlgItem(dialog.Get(), IDC_SHARED_PROFILE_LIST);
    // Selects the last entry, the profile just added. The message itself raises no selection
    // notice, so the page has to read the selection when the button is clicked.
    SendMessageW(list, LB_SETCURSEL, SendMessageW(list, LB_GETCOUNT, 0, 0) - 1, 0);
    // Sending returns only when the click has been handled, so the count is complete by then. It
    // is reset first, as earlier steps may have left reports.
    const auto exportSelected = [&] {
        changes = 0;
        SendMessageW(dialog.Get(), WM_COMMAND, MAKEWPARAM(IDC_EXPORT_SHARED_PROFILE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog.Get(), IDC_EXPORT_SHARED_PROFILE)));
        return changes;
    };
    {
        // Replaces the fixture's save dialog inside this block; afterwards ChooseFile answers
        // again.
        const ImportHook cancelled(nullptr, "GetSaveFileNameW", +[](OPENFILENAMEW*) -> BOOL { return FALSE; });
        EXPECT_EQ(exportSelected(), 0);
    }
    chosenFile = folder.Path() + L"\\out.vpf";
    EXPECT_EQ(exportSelected(), 1);
    EXPECT_NE(GetFileAttributesW(chosenFile.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ProfileDialogs, TheFileDialogAsksAgainAfterAnInvalidName) {
    static int shown;
    // Counts how often the dialog is shown and returns FALSE each time, as the count is never
    // below zero.
    const ImportHook failing(nullptr, "GetOpenFileNameW", +[](OPENFILENAMEW*) -> BOOL { return ++shown < 0; });
    // The first failure is an invalid name, which has the dialog shown again; the second is of
    // another kind, which has to end the attempts.
    const ImportHook error(
        nullptr, "CommDlgExtendedError",
        +[]() -> DWORD { return shown == 1 ? FNERR_INVALIDFILENAME : CDERR_DIALOGFAILURE; });
    // The counter is static and would keep its value if the test ran again in the same process.
    shown = 0;
    Open(sheet, DialogKind::EditProfile, [](const Window& dialog) {
        dialog.Control(IDC_IMPORT_PROFILE).Click();
        const std::wstring first = AnswerMessageBox(IDOK);
        // The two failures must be told in different words.
        EXPECT_NE(AnswerMessageBox(IDOK), first);
    });
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace vms::test
