// Works modal windows from a script, as a user would.
//
//     Drive([&] { result = OpenPreferences(); },
//           [&] {
//               const Window sheet = TopWindow();
//               sheet.Control(IDC_COPIES).Type(L"0");
//               sheet.Control(IDOK).Click();
//               EXPECT_THAT(AnswerMessageBox(IDOK), HasSubstr(L"copies"));
//               sheet.Control(IDCANCEL).Click();
//           });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/desktop/window.h"

namespace vms::desktop {

// Runs `open` on this thread and `script` on another, which starts once this thread waits for messages. Windows that
// the script leaves open are cancelled. What either throws is thrown again here.
void Drive(const std::function<void()>& open, const std::function<void()>& script);

// Runs an action on the windows' thread. Returns when it has ended, or when a modal window that it opened is showing.
// Outside Drive it just runs the action and what that posted.
void Perform(const std::function<void()>& action);

// The dialog, sheet or message box that takes input now. FindTopWindow answers nothing where TopWindow throws.
std::optional<Window> FindTopWindow();
Window TopWindow();

// Waits for a window that was told to close, such as a sheet whose OK was pressed, to go, for as long as a dialog may
// take to appear on a busy machine. Answers whether it went. It stops waiting at once when a message box comes up in
// front, as when a dialog refuses and says why.
bool WaitUntilClosed(const Window& window);

// Presses a button of the message box on top and answers the box's text. Throws when no message box is on top.
std::wstring AnswerMessageBox(int button);

}  // namespace vms::desktop
