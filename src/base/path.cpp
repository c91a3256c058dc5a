#include "base/path.h"

#include <algorithm>

namespace vms {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

}  // namespace

std::wstring_view FileNameOf(std::wstring_view path) {
    const size_t separator = path.find_last_of(kSeparators);
    return separator == path.npos ? path : path.substr(separator + 1);
}

std::wstring_view FolderOf(std::wstring_view path) {
    const size_t separator = path.find_last_of(kSeparators);
    return path.substr(0, separator == path.npos ? 0 : separator);
}

std::wstring_view ExtensionOf(std::wstring_view path) {
    const std::wstring_view name = FileNameOf(path);
    return name.substr(std::min(name.rfind(L'.'), name.size()));
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view fileName) {
    std::wstring path(folder);
    if (!path.empty() && kSeparators.find(path.back()) == kSeparators.npos) path += L'\\';
    return path.append(fileName);
}

bool IsPlainFileName(std::wstring_view name) {
    // Windows drops trailing dots and blanks, so ".. " would be the parent folder.
    return name.find_first_not_of(L". ") != name.npos && name.find_first_of(L"\\/:*?\"<>|") == name.npos &&
           std::ranges::none_of(name, [](wchar_t c) { return c < L' '; });
}

}  // namespace vms
