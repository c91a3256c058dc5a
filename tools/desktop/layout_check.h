#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace vms::desktop {

// What is wrong with a dialog or page, one line for each fault: text that does not fit its control, controls that
// overlap or leave the dialog, and access keys used twice. A hidden control overlaps nothing and has no access key, so
// controls that take turns in one place start hidden.
std::vector<std::wstring> CheckLayout(HWND dialog);

// Creates each dialog template of a module as it is drawn, with no code behind it, and hands it over. The window is
// null when the template cannot be created.
void ForEachTemplate(HMODULE module, const std::function<void(UINT id, HWND dialog)>& visit);

}  // namespace vms::desktop
