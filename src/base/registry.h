// Registry values. Value types are not checked, writing creates missing keys, and a failure leaves its cause in the
// thread's last error.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

// Reads into the caller's buffer. `size` receives the bytes stored, also when they do not fit; 0 when there is no
// value.
bool RegReadValue(HKEY root, const std::wstring& key, const std::wstring& name, ByteSpan buffer, DWORD* size = nullptr);
// Reads the whole value.
std::optional<Bytes> RegReadValue(HKEY root, const std::wstring& key, const std::wstring& name);
DWORD RegReadDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD fallback);
std::wstring RegReadStringOrDefault(HKEY root, const std::wstring& key, const std::wstring& name,
                                    std::wstring_view fallback);

bool RegWriteBinary(HKEY root, const std::wstring& key, const std::wstring& name, ByteView data);
bool RegWriteDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD value);

// Fails when `subKey` has keys below it.
bool RegDeleteSubKey(HKEY root, const std::wstring& key, const std::wstring& subKey);

// A key named by up to three parts of at most 260 characters each; empty parts are left out.
struct JoinedKey {
    HKEY root = nullptr;
    std::array<std::wstring_view, 3> parts;
};

std::optional<Bytes> RegQueryJoinedKey(const JoinedKey& key, const std::wstring& name, DWORD* type = nullptr);
// `options` are those of RegCreateKeyExW.
bool RegWriteJoinedKey(const JoinedKey& key, const std::wstring& name, DWORD type, ByteView data,
                       DWORD options = REG_OPTION_NON_VOLATILE);
bool RegDeleteValueJoinedKey(const JoinedKey& key, const std::wstring& name);
bool RegDeleteJoinedKey(const JoinedKey& key, const std::wstring& subKey);

}  // namespace vms
