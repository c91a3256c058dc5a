// Without a display nobody can look at the windows or answer them, so the host saves pictures of them instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vms::host {

/// "preferences-02-paper-source.png"
std::wstring PictureName(std::wstring_view series, int number, std::wstring_view title);

/// Runs `open`, which shows a property sheet. Unattended, each page is saved and the sheet is cancelled.
void ShowSheet(std::wstring_view name, const std::function<void()>& open);

/// Runs `open`, which may show prompts. Unattended, each is saved and confirmed, or cancelled when it insists.
void ShowPrompts(std::wstring_view name, const std::function<void()>& open);

}  // namespace vms::host
