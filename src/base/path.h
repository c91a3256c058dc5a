// Taking Windows paths apart and putting them together.
#pragma once

#include <string>
#include <string_view>

namespace vms {

// "C:\a\b.dll" has the file name "b.dll" and the folder "C:\a".
std::wstring_view FileNameOf(std::wstring_view path);
std::wstring_view FolderOf(std::wstring_view path);
// With its dot: ".dll". Empty when the file name has none.
std::wstring_view ExtensionOf(std::wstring_view path);

std::wstring JoinPath(std::wstring_view folder, std::wstring_view fileName);

// Whether a name from outside, joined to a folder, can only name a file in that folder.
bool IsPlainFileName(std::wstring_view name);

}  // namespace vms
