// The driver as it ships, used from end to end as a new user and other programs use it: on each sample printer that
// the host program installs, the pages through the spooler, a profile through its own dialogs, the summary, the
// settings API through the host program, and a job.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/bytes.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/text.h"
#include "entry/exports.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/job_output/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/profiles/ids.h"
#include "resources/summary/ids.h"
#include "sim/renderer/simulated_job.h"
#include "support/host_program.h"
#include "support/import_hook.h"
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

// What each sample printer can make of the booklet, by its model: the office printers' finishers have no saddle
// stitcher, and the mono printer takes no covers at all.
struct Abilities {
    bool booklet = true;
    bool stapled = true;
    bool covered = true;
    bool coversByRequest = true;  ///< only the production lines tell other programs of their covers
};
const std::map<int, Abilities> kAbilitiesOfModels = {
    {1017, {.stapled = false, .coversByRequest = false}},
    {1057, {.stapled = false, .covered = false, .coversByRequest = false}},
    {1001, {}},
    {1036, {}}};

int ModelOf(const std::wstring& printer) {
    for (const SamplePrinterPackage& sample : ListSamplePrinters()) {
        if (sample.printerName == printer) return sample.modelNumber;
    }
    return 0;
}

// The printers that ./run installs, unused at the start of each suite; the first is the default.
class SamplePrinters : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TearDownTestSuite();
        ASSERT_EQ(RunHostProgram(L"caps").first, 0) << "the host installs the sample printers";
    }
    static void TearDownTestSuite() {
        for (const SamplePrinterPackage& sample : ListSamplePrinters()) RemovePrinter(sample.printerName);
    }
};

class Product : public SamplePrinters, public testing::WithParamInterface<std::wstring> {
protected:
    Product() { EXPECT_TRUE(OpenPrinterW(name.data(), printer.Put(), nullptr)); }

    // The steps on the pages. Each says which it cannot do.

    void MakeStapledBooklet(const Window& sheet) {
        sheet.ShowPage(L"Finishing");
        booklet = SelectEntryWith(sheet.Control(IDC_PRINTING), L"Booklet");
        Confirm();
        if (!booklet) return Skip("print a booklet");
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
    }

    void AddCover(const Window& sheet) {
        sheet.ShowPage(L"Paper Source");
        if (const auto covers = sheet.FindControl(IDC_FRONT_AND_BACK_COVER)) {
            covers->Click();
            covered = SelectEntryWith(TopWindow().Control(IDC_COVER_SETTINGS), L"Front");
            TopWindow().Control(IDOK).Click();
        }
        if (!covered) Skip("add a cover");
    }

    void AddWatermark(const Window& sheet) {
        sheet.ShowPage(L"Page Setup");
        sheet.Control(IDC_STAMP).Click();
        watermark = sheet.Control(IDC_STAMP_SELECT).SelectedEntry();
    }

    // Saved, exported, deleted and imported again: the settings that the sheet then has came back from the file.
    void SaveExportDeleteAndImportProfile(const Window& sheet) {
        sheet.Control(IDC_ADD_PROFILE).Click();
        TopWindow().Control(IDC_PROFILE_NAME).Type(profile);
        TopWindow().Control(IDOK).Click();
        EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), profile);

        EditProfiles(sheet, [&](const Window& editor, const Window& list) {
            list.Select(profile);
            editor.Control(IDC_EXPORT_PROFILE).Click();
            ChooseFile(file);
        });
        // The profile in use cannot go. The first profile has no watermark, so the one that the sheet shows at the
        // end came back with the imported profile.
        sheet.Control(IDC_PROFILE).Select(0);
        Confirm();
        EXPECT_FALSE(sheet.Control(IDC_STAMP).IsChecked());
        EditProfiles(sheet, [&](const Window& editor, const Window& list) {
            list.Select(profile);
            editor.Control(IDC_DELETE_PROFILE).Click();
            Confirm();
            EXPECT_THAT(list.Entries(), Not(testing::Contains(profile)));
            editor.Control(IDC_IMPORT_PROFILE).Click();
            ChooseFile(file);
            EXPECT_THAT(list.Entries(), testing::Contains(profile));
            list.Select(profile);
            profileSummary = ReadSummary(editor);
        });
        sheet.Control(IDC_PROFILE).Select(profile);
        Confirm();
        EXPECT_TRUE(sheet.Control(IDC_STAMP).IsChecked());
    }

    void EditProfiles(const Window& sheet, const std::function<void(const Window&, const Window&)>& edit) {
        sheet.Control(IDC_EDIT_PROFILE).Click();
        const Window editor = TopWindow();
        edit(editor, editor.Control(IDC_PROFILE_LIST));
        editor.Control(IDOK).Click();
    }

    // As the user copies it to read it elsewhere. Nothing that was copied before counts.
    static std::wstring ReadSummary(const Window& sheet) {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        sheet.Control(IDC_VIEW_SETTINGS).Click();
        TopWindow().Control(IDC_SUMMARY_COPY).Click();
        TopWindow().Control(IDOK).Click();
        return ReadClipboard();
    }

    // Not part of a profile: a secured job, with a user name and PIN for it.
    void ChooseSecuredJob(const Window& sheet) {
        sheet.Control(IDC_JOB_OPERATION).Select(L"Secured Print");
        TopWindow().Control(IDYES).Click();
        TopWindow().Control(IDC_SECURED_USER_NAME).Type(user);
        TopWindow().Control(IDC_SECURED_PIN).Type(pin);
        TopWindow().Control(IDOK).Click();
    }

    // A job with the settings, whose renderer asks for the secured job's user name and PIN.
    SimulatedRenderer PrintSecuredJob(DEVMODEW* settings) {
        SimulatedRenderer renderer;
        renderer.job = {.prompts = JobPrompt::SecuredPrint, .securedPromptMode = 1};
        const UniqueModule driver = LoadLibraryByPath(DriverPath());
        const ImportHook escape(driver.Get(), "ExtEscape", SimulatedRenderer::Escape);
        desktop::Drive(
            [&] {
                SimulatedJob(printer.Get(), name.data(), driver.Get(), renderer)
                    .Run(settings, [](const std::function<void()>& start) { start(); });
            },
            [&] {
                // The prompt starts from what the user chose, and shows no PIN.
                const Window prompt = TopWindow();
                EXPECT_EQ(prompt.Control(IDC_PROMPT_USER_NAME).Text(), user);
                EXPECT_TRUE(GetWindowLongW(prompt.Control(IDC_PROMPT_PIN).Handle(), GWL_STYLE) & ES_PASSWORD);
                prompt.Control(IDOK).Click();
            });
        return renderer;
    }

    // The host's answer to a request of the settings API, or why it has none.
    std::wstring Get(SdkId id) const {
        const std::string output =
            RunHostProgram(FormatText(L"get 0x%X --printer \"%s\"", ToRaw(id), name.c_str())).second;
        return AnsiToWideACP(output.substr(0, output.find_first_of("\r\n")));
    }

    // The answer of the settings API of the loaded driver for the settings, in the host program's words.
    std::wstring Read(SdkId id, std::vector<uint8_t> settings) const {
        const UniqueModule driver = LoadLibraryByPath(DriverPath());
        const auto request = GetExport<decltype(VemraDeviceModeW)>(driver.Get(), "VemraDeviceModeW");
        auto* devmode = reinterpret_cast<DEVMODEW*>(settings.data());
        uint32_t size = 0;
        request(nullptr, name.c_str(), nullptr, SdkOpCode::Size, ToRaw(id), devmode, &size);
        std::vector<std::byte> value(std::max<uint32_t>(size, sizeof size));
        if (request(nullptr, name.c_str(), nullptr, SdkOpCode::Get, ToRaw(id), devmode, value.data()) !=
            SdkResult::Done) {
            return L"refused";
        }
        if (value.size() == sizeof size) {
            std::memcpy(&size, value.data(), sizeof size);
            return FormatText(L"%u (0x%X)", size, size);
        }
        const std::wstring text(reinterpret_cast<const wchar_t*>(value.data()), value.size() / sizeof(wchar_t));
        return L'"' + text.substr(0, text.find(L'\0')) + L'"';
    }

    // Agrees to what the message boxes on top ask.
    static void Confirm() {
        for (Window box = TopWindow(); box.IsMessageBox(); box = TopWindow()) {
            AnswerMessageBox(box.FindControl(IDYES) ? IDYES : IDOK);
        }
    }

    // A file dialog of Windows, answered as a user types a path into it.
    static void ChooseFile(const std::wstring& path) {
        constexpr int kFileNameBox = 0x47C;
        const Window dialog = TopWindow();
        dialog.Control(kFileNameBox).Type(path);
        dialog.Control(IDOK).Click();
        Confirm();
    }

    void Skip(const char* step) const { std::printf("%ls cannot %s: skipped\n", name.c_str(), step); }

    std::wstring DriverPath() const {
        DWORD size = 0;
        GetPrinterDriverW(printer.Get(), nullptr, 2, nullptr, 0, &size);
        Bytes info(size);
        if (!GetPrinterDriverW(printer.Get(), nullptr, 2, info.data(), size, &size)) return {};
        return reinterpret_cast<const DRIVER_INFO_2W*>(info.data())->pConfigFile;
    }

    std::wstring name = GetParam();
    UniquePrinter printer;
    TempFolder folder;
    const std::wstring profile = L"Booklet for the fair";
    const std::wstring file = folder.Path() + L"\\booklet.vpf";
    const std::wstring user = L"Alex";
    const std::wstring pin = L"2468";

    std::wstring profileSummary;
    // What the printer could do, and the watermark that it offered.
    bool booklet = false;
    bool stapled = false;
    bool covered = false;
    std::wstring watermark;
};

TEST_P(Product, AStapledBookletWithACoverAndAWatermarkGoesFromThePagesToTheRenderer) {
    const LONG size = DocumentPropertiesW(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0);
    ASSERT_GT(size, 0);
    Bytes devmode(size);
    auto* settings = reinterpret_cast<DEVMODEW*>(devmode.data());
    ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Get(), name.data(), settings, nullptr, DM_OUT_BUFFER), IDOK);

    std::wstring summary;
    LONG answer = 0;
    desktop::Drive(
        [&] {
            answer = DocumentPropertiesW(nullptr, printer.Get(), name.data(), settings, settings,
                                         DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
        },
        [&] {
            const Window sheet = TopWindow();
            MakeStapledBooklet(sheet);
            AddCover(sheet);
            AddWatermark(sheet);
            SaveExportDeleteAndImportProfile(sheet);
            summary = ReadSummary(sheet);
            ChooseSecuredJob(sheet);
            sheet.Control(IDOK).Click();
        });
    ASSERT_EQ(answer, IDOK);
    // Each printer does all the steps that it can, so that none is skipped unnoticed.
    const Abilities& can = kAbilitiesOfModels.at(ModelOf(name));
    EXPECT_EQ(booklet, can.booklet);
    EXPECT_EQ(stapled, can.stapled);
    EXPECT_EQ(covered, can.covered);
    // As a program keeps what the user chose for the next documents.
    PRINTER_INFO_9W kept{settings};
    ASSERT_TRUE(SetPrinterW(printer.Get(), 9, reinterpret_cast<BYTE*>(&kept), 0));

    // The summaries of the imported profile and of the pages read what the pages show.
    const auto line = [&](const wchar_t* label, const wchar_t* value) { return std::wstring(label) + L'\t' + value; };
    for (const std::wstring& read : {profileSummary, summary}) {
        EXPECT_THAT(read, HasSubstr(line(L"Print a watermark", L"On")));
        // A profile keeps a copy of its watermark, not the name of a listed one: the summary shows the copy's text.
        EXPECT_THAT(read, HasSubstr(line(L"  Text", watermark.c_str())));
        if (booklet) EXPECT_THAT(read, HasSubstr(line(L"Print style", L"Booklet Printing")));
        if (stapled) EXPECT_THAT(read, HasSubstr(line(L"Center fold", L"Fold + Saddle Stitch")));
        if (covered) EXPECT_THAT(read, HasSubstr(line(L"Covers", L"Front Cover")));
    }

    // Another program reads the same through the settings API, from the settings that the printer now starts with.
    std::map<SdkId, std::wstring> answers;
    const auto ask = [&](SdkId id) -> const std::wstring& { return answers[id] = Get(id); };
    constexpr wchar_t kOn[] = L"1 (0x1)";
    constexpr wchar_t kSecuredJob[] = L"5 (0x5)";
    EXPECT_EQ(ask(SdkId::CurrentProfile), L'"' + profile + L'"');
    EXPECT_EQ(ask(SdkId::Stamp), kOn);
    EXPECT_EQ(ask(SdkId::JobOperation), kSecuredJob);
    if (booklet) EXPECT_EQ(ask(SdkId::Booklet), kOn);
    if (stapled) EXPECT_EQ(ask(SdkId::CenterFoldStaple), kOn);
    if (covered && can.coversByRequest) {
        EXPECT_NE(ask(SdkId::FrontCoverSource), L"0 (0x0)");
    } else if (covered) {
        Skip("tell other programs of its covers");
    }

    // The renderer gets the secured job's PIN; the settings, the profile's file and the summary do not hold it.
    const SimulatedRenderer renderer = PrintSecuredJob(settings);
    ASSERT_EQ(renderer.answers.size(), 1U);
    const JobStartRecord& secured = renderer.answers.front().record;
    EXPECT_EQ(renderer.answers.front().escape, PrivateEscape::SecuredPrintAnswer);
    EXPECT_TRUE(secured.securedOutcome.accepted);
    EXPECT_EQ(FieldText(secured.userName), user);
    EXPECT_EQ(FieldText(secured.securedPassword), pin);
    EXPECT_FALSE(renderer.flags.Has(JobFlag::Cancelled));

    // The settings of the job's device context say the same, which is what the renderer goes by.
    for (const auto& [id, answer] : answers) EXPECT_EQ(Read(id, renderer.devmode), answer) << ToRaw(id);

    const std::string exported = ReadFile(file);
    const std::string_view stored(reinterpret_cast<const char*>(devmode.data()), devmode.size());
    for (const std::string_view bytes : {std::string_view(exported), stored}) EXPECT_FALSE(Contains(bytes, pin));
    EXPECT_THAT(summary, Not(HasSubstr(pin)));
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
        // The sample printers print to a file, which Wine's own printer driver writes into the program's folder.
        EXPECT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, folder_.Path().c_str(),
                                   &startup, &started));
        process_ = UniqueKernelHandle(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        id_ = started.dwProcessId;
    }
    ~Notepad() override {
        TerminateProcess(process_.Get(), 0);
        WaitForSingleObject(process_.Get(), kAttempts * kPauseMs);
    }

    // What it has printed.
    std::string Printed() const {
        std::string printed;
        for (const auto& file : std::filesystem::directory_iterator(folder_.Path()))
            printed += ReadFile(file.path().wstring());
        return printed;
    }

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

    TempFolder folder_;
    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

TEST_F(Notepad, KeepsAChangeOfTheDriversPagesForItsNextVisit) {
    const Window main = Await([](const Window& window) { return window.ClassName() == L"Notepad"; });
    PostMessageW(main.Handle(), WM_COMMAND, kPrintCommand, 0);
    Window print = AwaitDialogWith(kPropertiesButton);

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

    // Opened again from the same print dialog, and from the next one after printing, which keeps the settings.
    const auto expectKept = [&] {
        Press(print.Control(kPropertiesButton));
        sheet = AwaitDialogWith(IDC_LANDSCAPE);
        EXPECT_TRUE(sheet.Control(IDC_LANDSCAPE).IsChecked());
        EXPECT_TRUE(sheet.Control(IDC_STAMP).IsChecked());
        Press(sheet.Control(IDCANCEL));
        EXPECT_TRUE(Gone(sheet));
    };
    expectKept();
    Press(print.Control(IDOK));
    ASSERT_TRUE(Gone(print));
    PostMessageW(main.Handle(), WM_COMMAND, kPrintCommand, 0);
    print = AwaitDialogWith(kPropertiesButton);
    // It printed with the settings that the driver gave it.
    EXPECT_THAT(Printed(), HasSubstr("%%Orientation: Landscape"));
    expectKept();
    Press(print.Control(IDCANCEL));
    EXPECT_TRUE(Gone(print));
}

}  // namespace
}  // namespace vms::test
