/*
 * Shows the driver's windows to a user or, when VMS_UNATTENDED is set, works them itself and saves
 * pictures. In the second case the opening call and the code that operates its windows both go to
 * desktop::Drive. Sheets are walked page by page and cancelled, while prompts are filled in, saved
 * and confirmed one after another until none is left.
 */
#include "tools/host/unattended.h"

#include <cstdlib>
#include <cwctype>
#include <filesystem>

#include "resources/job_output/ids.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/picture.h"
#include "tools/host/console.h"

namespace vms::host {
namespace {

using desktop::Window;

// The folder that ./run names when there is no display, or a test a Windows one.
const wchar_t* PictureFolder() {
    // Null means that a user is present. Save makes a string of the result without a test, so it
    // may be called just in the unattended branches.
    return _wgetenv(L"VMS_UNATTENDED");
}

void Save(const Window& window, std::wstring_view name, int number, std::wstring_view title) {
    const std::wstring folder = PictureFolder();
    const std::wstring path = folder + L'/' + PictureName(name, number, title);
    // Wine shows the Unix file system as drive Z.
    const std::wstring drive = folder.starts_with(L'/') ? L"Z:" : L"";
    // "/tmp/a" is written as "Z:/tmp/a", while the message below keeps the path without the drive.
    std::filesystem::create_directories(drive + folder);
    desktop::SavePicture(window, drive + path);
    PrintLine(L"Saved " + path);
}

}  // namespace

std::wstring PictureName(std::wstring_view series, int number, std::wstring_view title) {
    std::wstring file;
    // Letters and digits are kept in lower case, and a run of other characters becomes one hyphen:
    // "prompt", 3 and "PIN (A)" give "prompt-03-pin-a.png".
    for (const wchar_t letter : std::wstring(series) + FormatText(L" %02d ", number) + std::wstring(title)) {
        if (std::iswalnum(letter)) {
            file += static_cast<wchar_t>(std::towlower(letter));
        } else if (!file.ends_with(L'-')) {
            file += L'-';
        }
    }
    // One removal is enough, because the loop never puts two hyphens in a row.
    if (file.ends_with(L'-')) file.pop_back();
    return file + L".png";
}

void ShowSheet(std::wstring_view name, const std::function<void()>& open) {
    if (!PictureFolder()) return open();
    desktop::Drive(open, [&] {
        const std::optional<Window> sheet = desktop::FindTopWindow();
        if (!sheet) return;
        PrintLine(L"There is no display, so here are pictures of the pages.");
        int number = 0;
        for (const std::wstring& title : sheet->Tabs().Entries()) {
            // The page has to be in front before the picture is taken, since Save takes the whole
            // sheet.
            sheet->ShowPage(title);
            Save(*sheet, name, ++number, title);
        }
        // Ends the sheet, so that the `open` that waits for it can return.
        sheet->Control(IDCANCEL).Click();
    });
}

void ShowPrompts(std::wstring_view name, const std::function<void()>& open) {
    if (!PictureFolder()) return open();
    desktop::Drive(open, [&] {
        // Looks for the top window anew on each turn, so a prompt that follows another is found
        // and numbered too.
        for (int number = 1; const std::optional<Window> prompt = desktop::FindTopWindow(); ++number) {
            if (const auto department = prompt->FindControl(IDC_PROMPT_DEPARTMENT)) {
                // Every sample printer knows this one.
                department->Type(L"1000");
                prompt->Control(IDC_PROMPT_DEPARTMENT_PIN).Type(L"1234");
            }
            // Saved before the click, which may destroy the window.
            Save(*prompt, name, number, prompt->Text());
            if (const Window ok = prompt->Control(IDOK); ok.IsEnabled()) ok.Click();
            // A prompt that is gone was accepted. One that remains may have put up a message,
            // which is printed and answered before the prompt is cancelled.
            if (!prompt->Exists()) continue;
            if (desktop::TopWindow().IsMessageBox()) PrintLine(L"The prompt says: " + desktop::AnswerMessageBox(IDOK));
            // Asked again, because the prompt may have closed after its message was answered.
            if (prompt->Exists()) prompt->Control(IDCANCEL).Click();
        }
    });
}

}  // namespace vms::host
