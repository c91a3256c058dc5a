// The other tests mean something only if these tools notice what they are there to notice.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <string_view>

#include "base/path.h"
#include "support/crash_reports.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/picture.h"

namespace vms {
namespace {

using namespace desktop;

enum { kDialog = 1, kName = 10, kSize, kCheck, kGreyed };
// A name under which OK closes the dialog only after a while.
constexpr std::wstring_view kLateName = L"Later";
constexpr UINT_PTR kLateClose = 1;
constexpr UINT kLateCloseMs = 1000;

// The branches are tried in order, so OK first meets the empty-name and late-name cases and ends
// the dialog at once only when neither applies. Comparing the whole parameter with IDOK works
// because a button click has notification code 0 in the high word.
INT_PTR CALLBACK AskForName(HWND dialog, UINT message, WPARAM command, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (const wchar_t* size : {L"A4", L"Letter"}) {
            SendDlgItemMessageW(dialog, kSize, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
        }
    } else if (message == WM_COMMAND && command == IDOK && Window(dialog).Control(kName).Text().empty()) {
        MessageBoxW(dialog, L"Enter a name.", L"Test", MB_OK);
    } else if (message == WM_COMMAND && command == IDOK && Window(dialog).Control(kName).Text() == kLateName) {
        // Stands for a window that ends its closing in a message that comes later, as a slow machine delivers it.
        SetTimer(dialog, kLateClose, kLateCloseMs, nullptr);
    } else if (message == WM_TIMER && command == kLateClose) {
        // A timer repeats until it is killed, so it is stopped before the dialog ends.
        KillTimer(dialog, kLateClose);
        EndDialog(dialog, IDOK);
    } else if (message == WM_COMMAND && (command == IDOK || command == IDCANCEL)) {
        EndDialog(dialog, static_cast<INT_PTR>(command));
    }
    // TRUE on WM_INITDIALOG lets the system set the first keyboard focus; FALSE leaves other
    // messages to the default handling.
    return message == WM_INITDIALOG;
}

INT_PTR OpenDialog() {
    return DialogBoxW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialog), nullptr, AskForName);
}

TEST(TestSupport, AScriptWorksADialogAndItsMessageBox) {
    const test::TempFolder folder;
    const std::wstring picture = JoinPath(folder.Path(), L"dialog.png");
    INT_PTR result = 0;
    // DialogBoxW returns only once the dialog has ended, so result keeps its 0 until the script in
    // the second lambda has closed it.
    Drive([&] { result = OpenDialog(); },
          [&] {
              const Window dialog = TopWindow();
              dialog.Control(IDOK).Click();
              // The message box disables its owner while it is open, so a click in the dialog must
              // throw instead of being lost.
              EXPECT_THROW(dialog.Control(kCheck).Click(), std::runtime_error);
              EXPECT_EQ(AnswerMessageBox(IDOK), L"Enter a name.");

              dialog.Control(kSize).Select(L"Letter");
              dialog.Control(kCheck).Click();
              dialog.Control(kName).Type(L"Report");
              EXPECT_EQ(dialog.Control(kSize).SelectedEntry(), L"Letter");
              EXPECT_TRUE(dialog.Control(kCheck).IsChecked());
              SavePicture(dialog, picture);
              dialog.PressKey(VK_RETURN);
          });
    EXPECT_EQ(result, IDOK);
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

// A closing that takes a while is waited for; a refusal is not mistaken for one.
TEST(TestSupport, AScriptWaitsForADialogThatClosesLateAndNotForOneThatRefuses) {
    INT_PTR result = 0;
    Drive([&] { result = OpenDialog(); },
          [&] {
              const Window dialog = TopWindow();
              dialog.Control(IDOK).Click();
              // Here the dialog stays open behind its message box, so the wait has to give up and
              // return false.
              EXPECT_FALSE(WaitUntilClosed(dialog)) << "the dialog asks for a name";
              EXPECT_EQ(AnswerMessageBox(IDOK), L"Enter a name.");

              dialog.Control(kName).Type(kLateName);
              dialog.Control(IDOK).Click();
              // The timer needs 1000 ms, so right after the click the window must still be there.
              EXPECT_TRUE(dialog.Exists()) << "the closing has not yet ended";
              EXPECT_TRUE(WaitUntilClosed(dialog));
          });
    EXPECT_EQ(result, IDOK);
}

TEST(TestSupport, AScriptThatFailsDoesNotLeaveItsDialogOpen) {
    INT_PTR result = 0;
    // The exception has to come out of Drive, and the dialog has to be ended on the way; otherwise
    // DialogBoxW would not return and result would still be 0.
    EXPECT_THROW(Drive([&] { result = OpenDialog(); }, [] { TopWindow().Control(kGreyed).Click(); }),
                 std::runtime_error);
    EXPECT_EQ(result, IDCANCEL);
}

TEST(TestSupport, ACrashReportFailsATestThatDidNotAskForIt) {
    const auto report = [] {
        const wchar_t* text = L"DrvDocumentEvent";
        // A null handle names no event log, so it is the call itself and its text that must be
        // noticed.
        ReportEventW(nullptr, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, 0, &text, nullptr);
    };
    EXPECT_NONFATAL_FAILURE(report(), "DrvDocumentEvent");

    // The same report that failed the test above is collected here for as long as this object
    // lives.
    const test::ExpectedCrashReports expected;
    report();
    EXPECT_EQ(expected.reports.size(), 1u);
}

}  // namespace
}  // namespace vms
