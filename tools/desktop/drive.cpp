#include "tools/desktop/drive.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/handles.h"

namespace vms::desktop {
namespace {

using namespace std::chrono_literals;

constexpr UINT kRunAction = WM_APP;
constexpr DWORD kLongestActionMs = 60000;
// A dialog on its way may take seconds to show on a machine under heavy load; no dialog stays hidden for long.
constexpr auto kLongestAppearance = 20s;
constexpr int kMostOpenWindows = 16;

// The window through which the script reaches the windows' thread; null outside Drive.
std::atomic<HWND> messenger = nullptr;

LRESULT CALLBACK MessengerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunAction) return DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<std::function<void()>> action(reinterpret_cast<std::function<void()>*>(lParam));
    (*action)();
    return 0;
}

void Post(std::function<void()> action) {
    // The procedure owns the action once the message is posted.
    auto* posted = new std::function<void()>(std::move(action));
    if (!PostMessageW(messenger, kRunAction, 0, reinterpret_cast<LPARAM>(posted))) delete posted;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): MessengerProcedure deletes it

DWORD WindowsThread() {
    return messenger ? GetWindowThreadProcessId(messenger, nullptr) : GetCurrentThreadId();
}

// Topmost first.
std::vector<Window> Dialogs() {
    std::vector<Window> dialogs;
    EnumThreadWindows(
        WindowsThread(),
        [](HWND handle, LPARAM list) -> BOOL {
            if (Window(handle).IsDialog()) reinterpret_cast<std::vector<Window>*>(list)->emplace_back(handle);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

// Posted messages are taken in order, so this returns once all earlier ones have been taken by some message loop, and
// the ones that those posted in turn: a click posts mouse messages, on which a control may post a command that opens
// a dialog. A thread that never stops posting is given up on after a number of rounds.
void SignalOnceDrained(const std::shared_ptr<UniqueKernelHandle>& reached, int roundsLeft) {
    Post([reached, roundsLeft] {
        if (roundsLeft > 0 && HIWORD(GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE) {
            SignalOnceDrained(reached, roundsLeft - 1);
        } else {
            SetEvent(reached->Get());
        }
    });
}

void WaitForMessageLoop() {
    constexpr int kMostRounds = 64;
    const auto reached = std::make_shared<UniqueKernelHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    SignalOnceDrained(reached, kMostRounds);
    if (WaitForSingleObject(reached->Get(), kLongestActionMs) != WAIT_OBJECT_0) {
        throw std::runtime_error("The window does not respond.");
    }
}

// A modal dialog shows itself only when its message queue first runs empty.
void Settle() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestAppearance;
    WaitForMessageLoop();
    while (std::ranges::any_of(Dialogs(), [](const Window& dialog) { return !dialog.IsVisible(); }) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    WaitForMessageLoop();
}

void DispatchWaitingMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void CancelOpenWindows() {
    for (int i = 0; i < kMostOpenWindows; ++i) {
        const std::optional<Window> top = FindTopWindow();
        if (!top) return;
        int button = IDCANCEL;
        for (int id : {IDOK, IDNO, IDCANCEL}) {
            if (top->IsMessageBox() && top->FindControl(id)) button = id;
        }
        Perform([window = top->Handle(), button] { SendMessageW(window, WM_COMMAND, button, 0); });
    }
}

// Runs a step and keeps the first thing thrown.
void Attempt(const std::function<void()>& step, std::exception_ptr& failure) {
    try {
        step();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

}  // namespace

void Drive(const std::function<void()>& open, const std::function<void()>& script) {
    const UniqueWindow window(
        CreateWindowW(L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    SetWindowLongPtrW(window.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MessengerProcedure));
    messenger = window.Get();

    std::exception_ptr openFailure;
    std::exception_ptr scriptFailure;
    bool finished = false;
    std::thread user([&] {
        Attempt(Settle, scriptFailure);
        Attempt(script, scriptFailure);
        Attempt(CancelOpenWindows, scriptFailure);
        Post([&] { finished = true; });
    });

    Attempt(open, openFailure);
    DispatchWaitingMessages();
    while (!finished) {
        WaitMessage();
        DispatchWaitingMessages();
    }
    user.join();
    messenger = nullptr;

    if (openFailure || scriptFailure) std::rethrow_exception(openFailure ? openFailure : scriptFailure);
}

void Perform(const std::function<void()>& action) {
    if (WindowsThread() == GetCurrentThreadId()) {
        action();
        DispatchWaitingMessages();
    } else {
        Post(action);
        Settle();
    }
}

std::optional<Window> FindTopWindow() {
    // A message box without an owner disables nothing.
    std::vector<Window> dialogs = Dialogs();
    std::ranges::stable_partition(dialogs, &Window::IsMessageBox);
    for (const Window& dialog : dialogs) {
        if (dialog.IsVisible() && dialog.IsEnabled()) return dialog;
    }
    return std::nullopt;
}

Window TopWindow() {
    // The script may ask for a dialog that a slow machine has not yet made; the windows' thread cannot wait for one.
    const auto deadline = std::chrono::steady_clock::now() + kLongestAppearance;
    for (;;) {
        if (const std::optional<Window> top = FindTopWindow()) return *top;
        if (WindowsThread() == GetCurrentThreadId() || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("No dialog is open.");
}

bool WaitUntilClosed(const Window& window) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestAppearance;
    for (;;) {
        if (!window.Exists()) return true;
        if (const std::optional<Window> top = FindTopWindow(); top && top->IsMessageBox()) return false;
        if (WindowsThread() == GetCurrentThreadId() || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
}

std::wstring AnswerMessageBox(int button) {
    const Window box = TopWindow();
    if (!box.IsMessageBox()) box.Fail("is not a message box");
    std::wstring text = box.MessageText();
    // The lone OK button of a message box has the id of Cancel on Windows.
    box.Control(button == IDOK && !box.FindControl(IDOK) ? IDCANCEL : button).Click();
    return text;
}

}  // namespace vms::desktop
