// Random clicks, keys and entries across both sheets and every dialog that they open.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <random>

#include "base/path.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/devmode/packed_form.h"
#include "platform/library.h"
#include "soak/soak.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "vocabulary/full_devmode.h"

#include <commctrl.h>
#include <prsht.h>

namespace vms::test {
namespace {

using desktop::FindTopWindow;
using desktop::Window;

constexpr const wchar_t* kTexts[] = {L"",
                                     L"0",
                                     L"1",
                                     L"-1",
                                     L"7",
                                     L"25",
                                     L"100",
                                     L"255",
                                     L"999",
                                     L"65536",
                                     L"2147483648",
                                     L"12.5",
                                     L"0,5",
                                     L"abc",
                                     L"\\",
                                     L"a\\b",
                                     L"%s%n",
                                     L"Ünïcødé 名前",
                                     L"                                        "};
// Settings that turn on buttons which the defaults keep off, so that the dialogs behind them are in reach. Each round
// starts from one of them; the driver drops what the printer cannot do.
constexpr void (*kStartingPoints[])(FullDevmode&) = {
    [](FullDevmode&) {},
    [](FullDevmode& d) { d.job.pageLayout = PageLayout::Booklet; },
    [](FullDevmode& d) { d.job.operation = JobOperation::Secured; },
    [](FullDevmode& d) {
        d.model.output.mixedPaper.Set(MixedPaperFlag::On);
        d.job.outputSize.id = PaperId::A4;
    },
    [](FullDevmode& d) { d.model.output.flags.Set({OutputFlag::CFold, OutputFlag::EmbedDocumentNumber}); },
    [](FullDevmode& d) {
        d.model.colour.monoHalftone = MonoHalftone::Custom;
        d.model.ps.flags.Set(PsFlag::GreyMode);
    },
    [](FullDevmode& d) {
        d.model.output.finishing.Set(FinishingFlag::MiddleFold);
        d.paperSource.selection = PaperSelection::InsertSheet;
    },
};

constexpr UINT kKeys[] = {VK_SPACE, VK_TAB, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_BACK};

// A window as a report names it. It sends the window no message, so that it works while the windows' thread is stuck.
std::string Describe(HWND handle) {
    if (!handle) return "none";
    if (!IsWindow(handle)) return "a window that is gone";
    wchar_t kind[MAX_PATH] = {}, text[MAX_PATH] = {};
    GetClassNameW(handle, kind, MAX_PATH);
    InternalGetWindowText(handle, text, MAX_PATH);
    std::string name = WideToAnsi(kind, CP_UTF8) + ' ' + std::to_string(GetDlgCtrlID(handle)) + " \"" +
                       WideToAnsi(text, CP_UTF8) + '"';
    if (!IsWindowVisible(handle)) name += " hidden";
    if (!IsWindowEnabled(handle)) name += " disabled";
    return name;
}

// Every window of the thread that shows the sheets, and what that thread holds.
std::string DescribeWindows(DWORD thread) {
    std::string report;
    EnumThreadWindows(
        thread,
        [](HWND handle, LPARAM text) -> BOOL {
            std::string& out = *reinterpret_cast<std::string*>(text);
            out += "\n    " + Describe(handle);
            if (HWND owner = GetWindow(handle, GW_OWNER)) out += ", owned by " + Describe(owner);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&report));
    GUITHREADINFO held{.cbSize = sizeof held};
    GetGUIThreadInfo(thread, &held);
    return "\n  windows:" + report + "\n  focus: " + Describe(held.hwndFocus) +
           "\n  capture: " + Describe(held.hwndCapture) + "\n  active: " + Describe(held.hwndActive) +
           "\n  menu owner: " + Describe(held.hwndMenuOwner) + "\n  thread flags: " + std::to_string(held.flags);
}

bool IsSheet(const Window& window) {
    return PropSheet_GetCurrentPageHwnd(window.Handle()) != nullptr;
}

// File, font and colour dialogs belong to the system.
bool IsSystemDialog(const Window& window) {
    const auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window.Handle(), GWLP_HINSTANCE));
    return module && EqualsIgnoringCase(FileNameOf(GetModulePath(module)), L"comdlg32.dll");
}

// A button whose text ends in "..." opens a dialog.
bool OpensADialog(const Window& control) {
    return EqualsIgnoringCase(control.ClassName(), WC_BUTTONW) && control.Text().ends_with(L"...");
}

// A user who clicks about at random: in the window that takes input, one control a step.
class Monkey {
public:
    Monkey(std::uint32_t seed, Watchdog& watchdog) : random_(seed), watchdog_(watchdog) {}

    /// One step on what is in front. `sheet` is the sheet that the run opened, which only the run closes.
    void Step(const Window& sheet) {
        const std::optional<Window> top = FindTopWindow();
        if (!top) return;
        try {
            if (top->IsMessageBox()) return Answer(*top);
            if (IsSystemDialog(*top)) return Close(*top, IDCANCEL);
            const bool nested = top->Handle() != sheet.Handle();
            if (nested && Below(30) == 0) return Close(*top, Below(2) ? IDOK : IDCANCEL);
            if (IsSheet(*top) && Below(12) == 0) {
                const Window tabs = top->Tabs();
                const auto titles = tabs.Entries();
                if (titles.empty()) return;
                const std::wstring& title = titles[Below(titles.size())];
                Note(*top, "turn to " + WideToAnsi(title, CP_UTF8));
                top->ShowPage(title);
                return;
            }
            Act(IsSheet(*top) ? top->CurrentPage() : *top, nested);
        } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): the step is over
            // The window changed under the step, as it does for a user: a control was greyed or a dialog closed.
        }
    }

    /// Closes what the run left open above the sheet.
    void CloseDownTo(const Window& sheet) {
        constexpr int kMostSteps = 12;
        for (int step = 0; step < kMostSteps; ++step) {
            const std::optional<Window> top = FindTopWindow();
            if (!top || top->Handle() == sheet.Handle()) return;
            if (top->IsMessageBox()) {
                desktop::AnswerMessageBox(top->FindControl(IDNO) ? IDNO : top->FindControl(IDCANCEL) ? IDCANCEL : IDOK);
            } else {
                Close(*top, IDCANCEL);
            }
        }
        ADD_FAILURE() << "a window above the sheet does not close";
    }

    size_t Below(size_t limit) { return limit ? random_() % limit : 0; }

    /// The latest steps, oldest first.
    std::string Recent() {
        const std::scoped_lock lock(mutex_);
        std::string steps;
        for (const std::string& step : recent_) steps += "\n    " + step;
        return steps;
    }

    /// The run comes to a step of its own.
    void Mark(std::string what) {
        constexpr size_t kKept = 16;
        std::string step = std::to_string(++steps_) + ": " + std::move(what);
        watchdog_.Feed(step);
        const std::scoped_lock lock(mutex_);
        if (recent_.size() == kKept) recent_.pop_front();
        recent_.push_back(std::move(step));
    }

private:
    void Note(const Window& window, const std::string& what) { Mark(what + " on " + Describe(window.Handle())); }

    void Answer(const Window& box) {
        std::vector<int> buttons;
        for (const int button : {IDOK, IDCANCEL, IDYES, IDNO, IDRETRY, IDABORT, IDIGNORE}) {
            if (box.FindControl(button)) buttons.push_back(button);
        }
        if (buttons.empty()) return;
        const int button = buttons[Below(buttons.size())];
        Note(box, "answer " + std::to_string(button));
        desktop::AnswerMessageBox(button);
    }

    void Close(const Window& dialog, int button) {
        Note(dialog, "close with " + std::to_string(button));
        desktop::Perform([&] { SendMessageW(dialog.Handle(), WM_COMMAND, button, 0); });
    }

    void Act(const Window& content, bool nested) {
        std::vector<Window> usable;
        for (const Window& control : content.Descendants()) {
            if (!control.IsVisible() || !control.IsEnabled()) continue;
            // Help starts another program; OK and Cancel of a dialog are pressed above, at a rate of their own.
            if (control.Id() == IDHELP || control.Id() == IDOK || control.Id() == IDCANCEL) continue;
            usable.push_back(control);
        }
        if (usable.empty()) return;
        // A user tries the buttons that open further dialogs more than their share of the controls.
        std::vector<Window> openers;
        std::ranges::copy_if(usable, std::back_inserter(openers), OpensADialog);
        const std::vector<Window>& choices = !openers.empty() && Below(4) == 0 ? openers : usable;
        const Window& control = choices[Below(choices.size())];
        const std::wstring kind = control.ClassName();
        if (EqualsIgnoringCase(kind, WC_BUTTONW)) {
            if ((GetWindowLongW(control.Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) return;
            Note(control, "click");
            control.Click();
        } else if (EqualsIgnoringCase(kind, WC_COMBOBOXW) || EqualsIgnoringCase(kind, WC_LISTBOXW) ||
                   EqualsIgnoringCase(kind, WC_LISTVIEWW)) {
            if (const size_t entries = control.Entries().size()) {
                const auto entry = static_cast<int>(Below(entries));
                Note(control, "choose " + std::to_string(entry));
                control.Select(entry);
            }
            if (EqualsIgnoringCase(kind, WC_COMBOBOXW) && Below(4) == 0) TypeInto(control);
        } else if (EqualsIgnoringCase(kind, WC_EDITW)) {
            TypeInto(control);
        } else if (EqualsIgnoringCase(kind, TRACKBAR_CLASSW)) {
            const auto low = static_cast<int>(SendMessageW(control.Handle(), TBM_GETRANGEMIN, 0, 0));
            const auto high = static_cast<int>(SendMessageW(control.Handle(), TBM_GETRANGEMAX, 0, 0));
            const int position = low + static_cast<int>(Below(static_cast<size_t>(std::max(high - low, 0)) + 1));
            Note(control, "slide to " + std::to_string(position));
            control.Slide(position);
        } else if (Below(3) == 0) {
            // Enter and Escape on the sheet itself would close it, which only the run does.
            const UINT key =
                nested && Below(8) == 0 ? (Below(2) ? VK_RETURN : VK_ESCAPE) : kKeys[Below(std::size(kKeys))];
            Note(control, "press key " + std::to_string(key));
            control.Focus();
            control.PressKey(key);
        } else {
            RECT area{};
            GetClientRect(control.Handle(), &area);
            const POINT point{static_cast<LONG>(Below(static_cast<size_t>(std::max<LONG>(area.right, 1)))),
                              static_cast<LONG>(Below(static_cast<size_t>(std::max<LONG>(area.bottom, 1))))};
            Note(control, "click at " + std::to_string(point.x) + "," + std::to_string(point.y));
            control.ClickAt(point);
        }
    }

    void TypeInto(const Window& control) {
        const std::wstring text =
            Below(5) == 0 ? std::to_wstring(random_() % 100000) : kTexts[Below(std::size(kTexts))];
        Note(control, "type \"" + WideToAnsi(text, CP_UTF8) + '"');
        control.Type(text);
    }

    std::mt19937 random_;
    Watchdog& watchdog_;
    std::mutex mutex_;  // the watchdog reads the latest steps
    std::deque<std::string> recent_;
    int steps_ = 0;
};

// OK, as a user would press it: a page that keeps the user on a bad entry says so, and gets a plain one: the lowest
// that the entry's up-down steps to, or 1 where none steps it.
void PressOk(Monkey& monkey, const Window& sheet) {
    constexpr int kMostTries = 6;
    std::string story;  // what each try met, for a sheet that stays open
    for (int attempt = 0; attempt < kMostTries && sheet.Exists(); ++attempt) {
        monkey.Mark("press OK, try " + std::to_string(attempt + 1));
        // A click on a preview posts the command that opens its dialog, which then shows a round of messages later.
        desktop::Perform([] {});
        monkey.CloseDownTo(sheet);
        try {
            sheet.Control(IDOK).Click();
            const std::optional<Window> top = FindTopWindow();
            if (!top || !top->IsMessageBox()) {
                story += "\n  OK pressed; in front: " + (top ? WideToAnsi(top->Text(), CP_UTF8) : "nothing");
                continue;
            }
            story += "\n  the message: " + WideToAnsi(top->MessageText(), CP_UTF8);
            desktop::AnswerMessageBox(top->FindControl(IDOK) ? IDOK : IDYES);
            if (const std::optional<Window> page = FindTopWindow(); page && IsSheet(*page)) {
                for (const Window& control : page->CurrentPage().Descendants()) {
                    if (!control.HasFocus() || !EqualsIgnoringCase(control.ClassName(), WC_EDITW)) continue;
                    const std::optional<Window> upDown = control.UpDown();
                    control.Type(upDown ? std::to_wstring(upDown->UpDownRange().first) : L"1");
                }
            }
        } catch (const std::runtime_error& error) {
            story += std::string("\n  ") + error.what();
        }
    }
    if (sheet.Exists()) {
        ADD_FAILURE() << "OK does not close the sheet:" << story << "\n  the latest steps:" << monkey.Recent()
                      << DescribeWindows(GetWindowThreadProcessId(sheet.Handle(), nullptr));
    }
}

class RandomUse : public testing::TestWithParam<SamplePrinter> {
protected:
    /// Works the sheet for `steps` steps, then presses OK.
    void Work(Monkey& monkey, int steps) {
        const std::optional<Window> sheet = FindTopWindow();
        ASSERT_TRUE(sheet && IsSheet(*sheet));
        for (int step = 0; step < steps && sheet->Exists(); ++step) monkey.Step(*sheet);
        PressOk(monkey, *sheet);
        monkey.Mark("wait for the sheet to close");
    }

    static size_t PrinterIndex() {
        return static_cast<size_t>(std::ranges::find(kSamplePrinters, GetParam()) - std::begin(kSamplePrinters));
    }

    /// The printer's defaults with one of the starting points.
    Bytes StartingFrom(size_t point) const {
        const Bytes defaults = DefaultDevmode(printer);
        FullDevmode settings = Unpacked(defaults);
        kStartingPoints[point % std::size(kStartingPoints)](settings);
        const auto context = DriverContext::Create({.printer = printer.Handle()});
        Bytes packed = context->Core().PackDevmode(settings);
        EXPECT_EQ(packed.size(), defaults.size());
        return packed;
    }

    /// The settings as they were packed, before the driver checks them.
    FullDevmode Unpacked(Bytes packed) const {
        const auto context = DriverContext::Create({.printer = printer.Handle()});
        auto settings = std::make_unique<FullDevmode>();
        EXPECT_TRUE(ExpandPackedDevmode(context->Core(), packed, *settings));
        return *settings;
    }

    /// What the driver makes of settings that a program hands back to it.
    Bytes Checked(Bytes devmode) const {
        Bytes checked = devmode;
        std::wstring printerName = name;
        EXPECT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), printerName.data(), AsDevmode(checked),
                                      AsDevmode(devmode), DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        return checked;
    }

    /// The sheet returned whole settings that the driver takes, and that settle when it checks them. The first check
    /// may still tidy what no setting uses, such as the pair of a mixed-paper job that was turned off.
    void ExpectValid(const Bytes& devmode) {
        ASSERT_GE(devmode.size(), sizeof(DEVMODEW));
        Unpacked(devmode);
        const DEVMODEW& header = *reinterpret_cast<const DEVMODEW*>(devmode.data());
        EXPECT_EQ(header.dmSize, sizeof(DEVMODEW));
        EXPECT_EQ(header.dmSize + header.dmDriverExtra, devmode.size());
        EXPECT_EQ(std::wstring(header.dmDeviceName, wcsnlen(header.dmDeviceName, CCHDEVICENAME)),
                  name.substr(0, CCHDEVICENAME - 1));
        const Bytes once = Checked(devmode);
        ASSERT_EQ(once.size(), devmode.size());
        EXPECT_EQ(Changes(Unpacked(once), Unpacked(Checked(once))), "") << "checking them again changes these bytes";
    }

    static std::string Changes(const FullDevmode& first, const FullDevmode& second) {
        const ByteView before = BytesOf(first), after = BytesOf(second);
        std::string changed;
        for (size_t at = 0; at < before.size(); ++at) {
            if (before[at] != after[at]) {
                changed +=
                    " " + std::to_string(at) + ": " + std::to_string(before[at]) + " to " + std::to_string(after[at]);
            }
        }
        return changed;
    }

    PrivateUserRegistry userRegistry;
    TestPrinter printer{GetParam(), ThroughTheSpooler()};
    std::wstring name = printer.Name();
};

TEST_P(RandomUse, LeavesNoCrashNoHangAndAValidDevmode) {
    const std::uint32_t seed = SoakSeed() + static_cast<std::uint32_t>(GetParam());
    SCOPED_TRACE(RepeatWith(SoakSeed()));
    Monkey* steps = nullptr;
    const DWORD windowsThread = GetCurrentThreadId();
    Watchdog watchdog([&] { return "\n  the latest steps:" + steps->Recent() + DescribeWindows(windowsThread); });
    Monkey monkey(seed, watchdog);
    steps = &monkey;
    // A fifth of the steps go to the printer's own sheet, whose changes the document sheet then offers.
    const int count = SoakCount(5000, 250);
    const int rounds = SoakCount(5, 1);
    for (int round = 0; round < rounds; ++round) {
        if (round > 0) SayStillWorking("round " + std::to_string(round + 1) + " of " + std::to_string(rounds));
        monkey.Mark("open the printer's properties, round " + std::to_string(round + 1));
        desktop::Drive([&] { OpenPrinterProperties(printer); }, [&] { Work(monkey, count / rounds / 5); });

        monkey.Mark("open Printing Preferences, round " + std::to_string(round + 1));
        Bytes devmode = StartingFrom(PrinterIndex() + static_cast<size_t>(round));
        LONG result = 0;
        desktop::Drive(
            [&] {
                result = DocumentPropertiesW(nullptr, printer.Handle(), name.data(), AsDevmode(devmode),
                                             AsDevmode(devmode), DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
            },
            [&] { Work(monkey, count / rounds * 4 / 5); });
        ASSERT_EQ(result, IDOK);
        monkey.Mark("check the settings, round " + std::to_string(round + 1));
        ExpectValid(devmode);
    }
}

INSTANTIATE_TEST_SUITE_P(Printers, RandomUse, testing::ValuesIn(kSamplePrinters));

}  // namespace
}  // namespace vms::test
