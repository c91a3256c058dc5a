// The driver as it ships, used from end to end as a new user and other programs use it: on each sample printer that
// the host program installs, the pages through the spooler, a profile through its own dialogs, the summary, the
// settings API and a job through the host program.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "base/bytes.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/handles.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/job_output/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/profiles/ids.h"
#include "resources/summary/ids.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "tools/install/printer_installer.h"
#include "vocabulary/sdk_id.h"

namespace vms::test {
namespace {

using desktop::AnswerMessageBox;
using desktop::TopWindow;
using desktop::Window;
using testing::HasSubstr;
using testing::Not;

// What the host program prints, and its exit code.
std::pair<int, std::string> RunHost(const std::wstring& arguments) {
    std::FILE* pipe = _wpopen((JoinPath(BuildFolder(), L"vmshost.exe") + L' ' + arguments + L" 2>&1").c_str(), L"rb");
    std::string output;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    return {_pclose(pipe), output};
}

std::wstring ReadClipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

std::string ReadFile(const std::wstring& path) {
    const Bytes bytes = ReadWholeFile(path).value_or(Bytes());
    return {bytes.begin(), bytes.end()};
}

// Whether the bytes hold the text, in either of the encodings that Windows programs store.
bool Contains(std::string_view bytes, const std::wstring& text) {
    const std::string narrow = WideToAnsiACP(text);
    const std::string_view wide(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return bytes.find(narrow) != bytes.npos || bytes.find(wide) != bytes.npos;
}

// Picks the first entry that holds the words; false when there is none.
bool SelectEntryWith(const Window& list, std::wstring_view words) {
    for (const std::wstring& entry : list.Entries()) {
        if (entry.find(words) == entry.npos) continue;
        list.Select(entry);
        return true;
    }
    return false;
}

// The printers that ./run installs, unused at the start of each suite; the first is the default.
class SamplePrinters : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TearDownTestSuite();
        ASSERT_EQ(RunHost(L"caps").first, 0) << "the host installs the sample printers";
    }
    static void TearDownTestSuite() {
        for (const SamplePrinterPackage& sample : ListSamplePrinters()) RemovePrinter(sample.printerName);
    }
};

class Product : public SamplePrinters, public testing::WithParamInterface<std::wstring> {
protected:
    Product() {
        name = GetParam();
        EXPECT_TRUE(OpenPrinterW(name.data(), printer.Put(), nullptr));
    }

    // Agrees to what the message boxes on top ask.
    static void Confirm() {
        for (Window box = TopWindow(); box.IsMessageBox(); box = TopWindow()) {
            AnswerMessageBox(box.FindControl(IDYES) ? IDYES : IDOK);
        }
    }

    void Skip(const char* step) { std::printf("%ls cannot %s: skipped\n", name.c_str(), step); }

    // A file dialog of Windows, answered as a user types a path into it.
    static void ChooseFile(const std::wstring& path) {
        constexpr int kFileNameBox = 0x47C;
        const Window dialog = TopWindow();
        dialog.Control(kFileNameBox).Type(path);
        dialog.Control(IDOK).Click();
    }

    // The host's answer to a request of the settings API, or why it has none.
    std::wstring Get(SdkId id) {
        const std::string output = RunHost(FormatText(L"get 0x%X --printer \"%s\"", ToRaw(id), name.c_str())).second;
        return AnsiToWideACP(output.substr(0, output.find_first_of("\r\n")));
    }

    std::wstring name;
    UniquePrinter printer;
    TempFolder folder;
};

TEST_P(Product, AStapledBookletWithACoverAndAWatermarkGoesFromThePagesToTheRenderer) {
    const LONG size = DocumentPropertiesW(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0);
    ASSERT_GT(size, 0);
    Bytes devmode(size);
    auto* settings = reinterpret_cast<DEVMODEW*>(devmode.data());
    ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Get(), name.data(), settings, nullptr, DM_OUT_BUFFER), IDOK);

    const std::wstring profile = L"Booklet for the fair";
    const std::wstring file = folder.Path() + L"\\booklet.vpf";
    const std::wstring pin = L"2468";
    bool booklet = false, stapled = false, covered = false;
    std::wstring summary, watermark;
    LONG answer = 0;
    desktop::Drive(
        [&] {
            answer = DocumentPropertiesW(nullptr, printer.Get(), name.data(), settings, settings,
                                         DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
        },
        [&] {
            const Window sheet = TopWindow();
            sheet.ShowPage(L"Finishing");
            booklet = SelectEntryWith(sheet.Control(IDC_PRINTING), L"Booklet");
            if (!booklet) Skip("print a booklet");
            Confirm();
            // Smaller finishers stitch with a switch, production lines with a choice of folds.
            if (const auto fold = sheet.FindControl(IDC_CENTER_FOLD_STAPLE);
                fold && fold->IsVisible() && fold->IsEnabled()) {
                fold->Click();
                stapled = fold->IsChecked();
            } else if (const auto folds = sheet.FindControl(IDC_CENTER_FOLD);
                       folds && folds->IsVisible() && folds->IsEnabled()) {
                stapled = SelectEntryWith(*folds, L"Saddle Stitch");
            }
            Confirm();
            if (!stapled) Skip("staple a booklet");

            sheet.ShowPage(L"Paper Source");
            if (const auto covers = sheet.FindControl(IDC_FRONT_AND_BACK_COVER)) {
                covers->Click();
                covered = SelectEntryWith(TopWindow().Control(IDC_COVER_SETTINGS), L"Front");
                TopWindow().Control(IDOK).Click();
            }
            if (!covered) Skip("add a cover");

            sheet.ShowPage(L"Page Setup");
            sheet.Control(IDC_STAMP).Click();
            watermark = sheet.Control(IDC_STAMP_SELECT).SelectedEntry();

            // Saved, exported, deleted and imported again: what the summary then shows came back from the file.
            sheet.Control(IDC_ADD_PROFILE).Click();
            TopWindow().Control(IDC_PROFILE_NAME).Type(profile);
            TopWindow().Control(IDOK).Click();
            EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), profile);

            sheet.Control(IDC_EDIT_PROFILE).Click();
            Window editor = TopWindow();
            Window list = editor.Control(IDC_PROFILE_LIST);
            list.Select(profile);
            editor.Control(IDC_EXPORT_PROFILE).Click();
            ChooseFile(file);
            Confirm();
            editor.Control(IDCANCEL).Click();

            // The profile in use cannot go.
            sheet.Control(IDC_PROFILE).Select(0);
            sheet.Control(IDC_EDIT_PROFILE).Click();
            editor = TopWindow();
            list = editor.Control(IDC_PROFILE_LIST);
            list.Select(profile);
            editor.Control(IDC_DELETE_PROFILE).Click();
            Confirm();
            EXPECT_THAT(list.Entries(), Not(testing::Contains(profile)));
            editor.Control(IDC_IMPORT_PROFILE).Click();
            ChooseFile(file);
            Confirm();
            EXPECT_THAT(list.Entries(), testing::Contains(profile));
            editor.Control(IDOK).Click();
            sheet.Control(IDC_PROFILE).Select(profile);
            Confirm();

            sheet.Control(IDC_VIEW_SETTINGS).Click();
            TopWindow().Control(IDC_SUMMARY_COPY).Click();
            summary = ReadClipboard();
            TopWindow().Control(IDOK).Click();

            // Not part of a profile: a secured job, with a user name and PIN for it.
            sheet.Control(IDC_JOB_OPERATION).Select(L"Secured Print");
            TopWindow().Control(IDYES).Click();
            TopWindow().Control(IDC_SECURED_USER_NAME).Type(L"Alex");
            TopWindow().Control(IDC_SECURED_PIN).Type(pin);
            TopWindow().Control(IDOK).Click();
            sheet.Control(IDOK).Click();
        });
    ASSERT_EQ(answer, IDOK);

    // As a program keeps what the user chose for the next documents.
    PRINTER_INFO_9W kept{settings};
    ASSERT_TRUE(SetPrinterW(printer.Get(), 9, reinterpret_cast<BYTE*>(&kept), 0));

    // The summary reads what the pages show.
    const auto line = [&](const wchar_t* label, const wchar_t* value) { return std::wstring(label) + L'\t' + value; };
    EXPECT_THAT(summary, HasSubstr(line(L"Print a watermark", L"On")));
    EXPECT_THAT(summary, HasSubstr(watermark));
    if (booklet) EXPECT_THAT(summary, HasSubstr(line(L"Print style", L"Booklet Printing")));
    if (stapled) EXPECT_THAT(summary, HasSubstr(line(L"Center fold", L"Fold + Saddle Stitch")));
    if (covered) EXPECT_THAT(summary, HasSubstr(line(L"Covers", L"Front Cover")));
    EXPECT_THAT(summary, Not(HasSubstr(pin)));

    // Another program reads the same through the settings API, from the settings that the printer now starts with.
    constexpr wchar_t kOn[] = L"1 (0x1)";
    constexpr wchar_t kSecuredJob[] = L"5 (0x5)";
    EXPECT_EQ(Get(SdkId::CurrentProfile), L'"' + profile + L'"');
    EXPECT_EQ(Get(SdkId::Stamp), kOn);
    EXPECT_EQ(Get(SdkId::JobOperation), kSecuredJob);
    if (booklet) EXPECT_EQ(Get(SdkId::Booklet), kOn);
    if (stapled) EXPECT_EQ(Get(SdkId::CenterFoldStaple), kOn);
    if (covered) {
        // Only the production lines offer the covers to other programs.
        const std::wstring source = Get(SdkId::FrontCoverSource);
        if (source.find(L"not supported") == source.npos) {
            EXPECT_NE(source, L"0 (0x0)");
        } else {
            Skip("tell other programs of its covers");
        }
    }

    // The job, as the renderer sees it: the secured job's PIN reaches it, and is shown nowhere.
    _wputenv((L"VMS_UNATTENDED=" + folder.Path()).c_str());
    const auto [exitCode, job] = RunHost(FormatText(L"print secured --printer \"%s\"", name.c_str()));
    EXPECT_EQ(exitCode, 0) << job;
    EXPECT_THAT(job, HasSubstr("secured print   \"Sample document\" of \"Alex\", with a PIN"));
    EXPECT_THAT(job, HasSubstr("would now be printed"));
    const std::string exported = ReadFile(file);
    const std::string_view stored(reinterpret_cast<const char*>(devmode.data()), devmode.size());
    for (const std::string_view bytes : {std::string_view(job), std::string_view(exported), stored}) {
        EXPECT_FALSE(Contains(bytes, pin));
    }
}

std::vector<std::wstring> SamplePrinterNames() {
    std::vector<std::wstring> names;
    for (const SamplePrinterPackage& sample : ListSamplePrinters()) names.push_back(sample.printerName);
    return names;
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, Product, testing::ValuesIn(SamplePrinterNames()),
                         [](const testing::TestParamInfo<std::wstring>& info) {
                             std::string name;
                             for (const wchar_t letter : info.param) {
                                 if (std::iswalnum(letter)) name += static_cast<char>(letter);
                             }
                             return name;
                         });

// A program that is not ours, in a process of its own: its windows are worked by posted messages, so that nothing
// here waits for a dialog that it opens.
class Notepad : public SamplePrinters {
protected:
    Notepad() {
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION started;
        wchar_t command[] = L"notepad.exe";
        EXPECT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
        process_ = UniqueKernelHandle(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        id_ = started.dwProcessId;
    }
    ~Notepad() override { TerminateProcess(process_.Get(), 0); }

    // The first visible window of the program that passes the test, once there is one.
    Window Await(const std::function<bool(const Window&)>& test) const {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::vector<HWND> windows;
            EnumWindows(
                [](HWND window, LPARAM list) -> BOOL {
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&windows));
            for (const HWND handle : windows) {
                DWORD owner = 0;
                GetWindowThreadProcessId(handle, &owner);
                if (owner == id_ && IsWindowVisible(handle) && test(Window(handle))) return Window(handle);
            }
            Sleep(kPauseMs);
        }
        throw std::runtime_error("Notepad shows no such window.");
    }
    Window AwaitDialogWith(int control) const {
        return Await([control](const Window& window) { return window.IsDialog() && window.FindControl(control); });
    }
    static void Press(const Window& button) { PostMessageW(button.Handle(), BM_CLICK, 0, 0); }
    static bool Gone(const Window& window) {
        for (int attempt = 0; attempt < kAttempts && window.IsVisible(); ++attempt) Sleep(kPauseMs);
        return !window.IsVisible();
    }
    static bool BecomesChecked(const Window& button) {
        for (int attempt = 0; attempt < kAttempts && !button.IsChecked(); ++attempt) Sleep(kPauseMs);
        return button.IsChecked();
    }

    // The Print command of its File menu, and the Properties button of the print dialog.
    static constexpr WPARAM kPrintCommand = 0x104;
    static constexpr int kPropertiesButton = 0x401;

private:
    static constexpr int kAttempts = 500;
    static constexpr DWORD kPauseMs = 20;

    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

TEST_F(Notepad, KeepsAChangeOfTheDriversPagesForItsNextVisit) {
    const Window main = Await([](const Window& window) { return window.ClassName() == L"Notepad"; });
    PostMessageW(main.Handle(), WM_COMMAND, kPrintCommand, 0);
    const Window print = AwaitDialogWith(kPropertiesButton);

    // A public setting and one of the driver's own.
    Press(print.Control(kPropertiesButton));
    Window sheet = AwaitDialogWith(IDC_LANDSCAPE);
    EXPECT_FALSE(sheet.Control(IDC_LANDSCAPE).IsChecked());
    EXPECT_FALSE(sheet.Control(IDC_STAMP).IsChecked());
    Press(sheet.Control(IDC_LANDSCAPE));
    Press(sheet.Control(IDC_STAMP));
    EXPECT_TRUE(BecomesChecked(sheet.Control(IDC_LANDSCAPE)));
    EXPECT_TRUE(BecomesChecked(sheet.Control(IDC_STAMP)));
    Press(sheet.Control(IDOK));
    ASSERT_TRUE(Gone(sheet));

    Press(print.Control(kPropertiesButton));
    sheet = AwaitDialogWith(IDC_LANDSCAPE);
    EXPECT_TRUE(sheet.Control(IDC_LANDSCAPE).IsChecked());
    EXPECT_TRUE(sheet.Control(IDC_STAMP).IsChecked());
    Press(sheet.Control(IDCANCEL));
    EXPECT_TRUE(Gone(sheet));
    Press(print.Control(IDCANCEL));
    EXPECT_TRUE(Gone(print));
}

}  // namespace
}  // namespace vms::test
