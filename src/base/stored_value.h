// What printer data and the registry have in common: both answer a query with an error code and a size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/windows.h"

namespace vms {

// Whether a call that returns its error code succeeded. A failure is left in the thread's last error.
inline bool Succeeded(DWORD error) {
    if (error != ERROR_SUCCESS) SetLastError(error);
    return error == ERROR_SUCCESS;
}

// Reads a whole value of unknown size through `query(ByteSpan buffer, DWORD& size)`, which answers an error code.
template <typename Query>
std::optional<Bytes> ReadWholeValue(Query query) {
    constexpr size_t kFirstGuess = 1024;
    constexpr int kAttempts = 4;  // Another process may be growing the value.

    Bytes value(kFirstGuess);
    DWORD error = ERROR_MORE_DATA;
    for (int attempt = 0; attempt < kAttempts && error == ERROR_MORE_DATA; ++attempt) {
        DWORD size = static_cast<DWORD>(value.size());
        error = query(ByteSpan(value), size);
        if (error == ERROR_SUCCESS || error == ERROR_MORE_DATA) value.resize(size);
    }
    if (!Succeeded(error)) return std::nullopt;
    return value;
}

inline std::wstring StoredTextOr(const std::optional<Bytes>& value, std::wstring_view fallback) {
    return value ? TextFromBytes(*value) : std::wstring(fallback);
}

}  // namespace vms
