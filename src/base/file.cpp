#include "base/file.h"

#include "platform/handles.h"
#include "platform/windows.h"

namespace vms {

std::optional<Bytes> ReadWholeFile(const std::wstring& path) {
    constexpr LONGLONG kMaxSize = 256 << 20;

    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxSize) return std::nullopt;

    Bytes content(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.Get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return content;
}

}  // namespace vms
