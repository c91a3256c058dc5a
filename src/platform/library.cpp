/*
 * Joins the system directory and a file name into a full path before loading, and finds the path
 * of a loaded module.
 */
#include "platform/library.h"

namespace vms {

std::wstring GetSystemDirectoryPath() {
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    // For a buffer that is too small the call answers the size it needs, so that case gives an
    // empty string too.
    return length > 0 && length < MAX_PATH ? std::wstring(directory, length) : std::wstring();
}

UniqueModule LoadSystemLibrary(std::wstring_view fileName) {
    const std::wstring directory = GetSystemDirectoryPath();
    if (directory.empty()) return {};
    return LoadLibraryByPath(directory + L"\\" + std::wstring(fileName));
}

UniqueModule LoadLibraryByPath(const std::wstring& path) {
    return UniqueModule(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

std::wstring GetModulePath(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        // A full buffer means a path that was cut, so the size doubles from 260 to 520 and on. A
        // failure answers 0 and ends the loop with an empty string.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace vms
