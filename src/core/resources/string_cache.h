#pragma once

// Every default DEVMODE needs a few strings, and loading the language DLL for them would cost a call that shows no
// window more than all its other work. So the process keeps the strings that its core instances have asked for.

#include <functional>
#include <string>

#include "platform/windows.h"

namespace vms {

/// The string of the module at that path. `load` is called only for a string that is new, and may answer null.
std::wstring GetCachedString(const std::wstring& modulePath, UINT id, const std::function<HMODULE()>& load);

void ReleaseStringCache();

}  // namespace vms
