// Registry values. Value types are not checked, writing creates missing keys, and a failure leaves its cause in the
// thread's last error.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/handles.h"
#include "platform/windows.h"

namespace vms {

// Every product of the maker keeps its values below this key of HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE.
inline constexpr std::wstring_view kMakerKey = L"Software\\Vemra\\";

// While one lives, the reads of this thread open each key below a root once, and find a missing key missing once.
// One made inside another adds nothing.
// Building a DEVMODE reads the same user values in each of its merges, and Wine asks its server for every open.
// A change to the registry through these functions forgets what was remembered.
class RememberedKeys : Immovable {
public:
    RememberedKeys();
    ~RememberedKeys();

    // Null for a missing key. The key stays open until this ends.
    HKEY Open(HKEY root, const std::wstring& path);
    void Forget() { keys_.clear(); }

private:
    struct Remembered {
        HKEY root;
        std::wstring path;
        UniqueKey key;
        DWORD error;
    };
    RememberedKeys* outer_;
    std::vector<Remembered> keys_;
};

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
