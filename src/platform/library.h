// Loading libraries without searching the host's current directory or PATH.
#pragma once

#include <string>
#include <string_view>

#include "platform/handles.h"

namespace vms {

// The system directory of Windows; empty on failure.
std::wstring GetSystemDirectoryPath();

// Loads a library of Windows ("uxtheme.dll") from the system directory.
UniqueModule LoadSystemLibrary(std::wstring_view fileName);

// Loads a library by its full path; what it imports is looked for in its own folder first.
UniqueModule LoadLibraryByPath(const std::wstring& path);

// The full path of a loaded module, or of the program for a null one; empty on failure.
std::wstring GetModulePath(HMODULE module);

// An export as a pointer to `Function`; null when the module or the export is missing.
template <typename Function>
Function* GetExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace vms
