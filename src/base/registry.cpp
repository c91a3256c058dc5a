/*
 * Reads, writes and deletes registry values, turning error codes into a bool or an optional and
 * the thread's last error. Each operation opens its key through one of the Open functions with an
 * Access, then goes through Query, Store or a delete call. Reads by root and path take their key
 * from the thread's RememberedKeys when one is alive; opening a key with other than read access
 * empties that store first. A failed open yields a null key, which the helpers pass on without
 * touching the last error.
 */
#include "base/registry.h"

#include <algorithm>
#include <vector>

#include "base/stored_value.h"
#include "platform/handles.h"

namespace vms {
namespace {

// Points to the outermost RememberedKeys of this thread and does not own it. Being per thread, it
// needs no lock.
constinit thread_local RememberedKeys* rememberedKeys = nullptr;

// Predefined keys have the highest handle values, starting at HKEY_CLASSES_ROOT. Only they are fit
// to be remembered by value: the handle of an opened key may stand for another key once it is
// closed.
bool IsRootKey(HKEY key) {
    return reinterpret_cast<ULONG_PTR>(key) >= reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT);
}

// How a key is reached: opened with an access right, or created with options.
struct Access {
    REGSAM rights = KEY_READ;
    std::optional<DWORD> createOptions;
};

constexpr Access kRead{KEY_READ};
// Opens existing keys only, so that deleting something below a missing key does not create that
// key.
constexpr Access kChange{KEY_ALL_ACCESS};
constexpr Access kCreate{KEY_ALL_ACCESS, REG_OPTION_NON_VOLATILE};

UniqueKey Open(HKEY parent, const std::wstring& path, const Access& access) {
    // A key remembered as missing may be about to be created, and a remembered one deleted. Reads
    // after the change must open afresh.
    if (rememberedKeys && access.rights != kRead.rights) rememberedKeys->Forget();
    HKEY key = nullptr;
    const LSTATUS error = access.createOptions
                              ? RegCreateKeyExW(parent, path.c_str(), 0, nullptr, *access.createOptions, access.rights,
                                                nullptr, &key, nullptr)
                              : RegOpenKeyExW(parent, path.c_str(), 0, access.rights, &key);
    return UniqueKey(Succeeded(error) ? key : nullptr);
}

// The paths to open one below the other: a single one where the parts together are short enough. None for a bad key.
std::vector<std::wstring> StepsTo(const JoinedKey& key) {
    std::vector<std::wstring> parts;
    std::wstring joined;
    for (std::wstring_view part : key.parts) {
        if (part.size() > MAX_PATH) return {};
        if (part.empty()) continue;
        parts.emplace_back(part);
        joined.append(joined.empty() ? L"" : L"\\").append(part);
    }
    // Parts of 100, 100 and 50 characters join to 252 with their separators and take one open.
    // Three of 100 make 302, too long for one path, and are opened one below the other.
    if (parts.size() > 1 && joined.size() < MAX_PATH) return {joined};
    return parts;
}

UniqueKey Open(const JoinedKey& path, const Access& access) {
    const std::vector<std::wstring> steps = StepsTo(path);
    if (steps.empty()) SetLastError(ERROR_INVALID_PARAMETER);

    UniqueKey key;
    for (const std::wstring& step : steps) {
        // The parent stays open during the call; the assignment replaces it only afterwards.
        key = Open(key ? key.Get() : path.root, step, access);
        if (!key) break;
    }
    return key;
}

/// A key opened for reading, which the thread's RememberedKeys may hold instead.
struct ReadKey {
    // Empty when `key` is borrowed from RememberedKeys, which then closes it.
    UniqueKey owned;
    HKEY key = nullptr;
};

ReadKey OpenForReading(HKEY root, const std::wstring& path) {
    if (rememberedKeys && IsRootKey(root)) return {.key = rememberedKeys->Open(root, path)};
    ReadKey opened{.owned = Open(root, path, kRead)};
    opened.key = opened.owned.Get();
    return opened;
}

DWORD Query(HKEY key, const std::wstring& name, DWORD* type, ByteSpan buffer, DWORD& size) {
    // Without somewhere for the data to go, the call would succeed as a size query.
    BYTE nothing = 0;
    // Goes in as the room in the buffer and comes back as the size of the data.
    size = static_cast<DWORD>(buffer.size());
    return RegQueryValueExW(key, name.c_str(), nullptr, type, buffer.empty() ? &nothing : buffer.data(), &size);
}

std::optional<Bytes> ReadWhole(HKEY key, const std::wstring& name, DWORD* type) {
    // The failed open has already left its cause in the last error.
    if (!key) return std::nullopt;
    return ReadWholeValue([&](ByteSpan buffer, DWORD& size) { return Query(key, name, type, buffer, size); });
}

bool Store(const UniqueKey& key, const std::wstring& name, DWORD type, ByteView data) {
    return key &&
           Succeeded(RegSetValueExW(key.Get(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())));
}

bool DeleteKeyBelow(const UniqueKey& key, const std::wstring& subKey) {
    // An empty name would delete the key itself.
    return key && Succeeded(subKey.empty() ? ERROR_INVALID_PARAMETER : RegDeleteKeyW(key.Get(), subKey.c_str()));
}

}  // namespace

// An inner one leaves the remembering to the outer one.
RememberedKeys::RememberedKeys() : outer_(rememberedKeys) {
    if (!outer_) rememberedKeys = this;
}

RememberedKeys::~RememberedKeys() {
    // Only the outermost one was registered, so the end of an inner one leaves the remembering in
    // force.
    if (!outer_) rememberedKeys = nullptr;
}

// The handle is lent: Forget closes it, so it must not be held across a write or delete made
// through these functions. Paths are compared exactly; another spelling of the same key merely
// gets its own entry.
HKEY RememberedKeys::Open(HKEY root, const std::wstring& path) {
    auto known =
        std::ranges::find_if(keys_, [&](const Remembered& key) { return key.root == root && key.path == path; });
    if (known == keys_.end()) {
        // Reading access is what keeps this open from calling Forget on the very list being
        // filled.
        UniqueKey key = vms::Open(root, path, kRead);
        const DWORD error = key ? ERROR_SUCCESS : GetLastError();
        known = keys_.insert(keys_.end(), {root, path, std::move(key), error});
    }
    // Repeats the error of the first attempt, because RegReadValue takes the cause of a null key
    // from the last error.
    if (!known->key) SetLastError(known->error);
    return known->key.Get();
}

bool RegReadValue(HKEY root, const std::wstring& key, const std::wstring& name, ByteSpan buffer, DWORD* size) {
    const ReadKey opened = OpenForReading(root, key);
    DWORD stored = 0;
    const DWORD error = opened.key ? Query(opened.key, name, nullptr, buffer, stored) : GetLastError();
    if (size) *size = error == ERROR_SUCCESS || error == ERROR_MORE_DATA ? stored : 0;
    return Succeeded(error);
}

std::optional<Bytes> RegReadValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    // The temporary ReadKey lives to the end of the full expression, so an owned key is still open
    // while the value is read.
    return ReadWhole(OpenForReading(root, key).key, name, nullptr);
}

DWORD RegReadDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD fallback) {
    DWORD value = 0;
    return RegReadValue(root, key, name, WritableBytesOf(value)) ? value : fallback;
}

std::wstring RegReadStringOrDefault(HKEY root, const std::wstring& key, const std::wstring& name,
                                    std::wstring_view fallback) {
    return StoredTextOr(RegReadValue(root, key, name), fallback);
}

bool RegWriteBinary(HKEY root, const std::wstring& key, const std::wstring& name, ByteView data) {
    return Store(Open(root, key, kCreate), name, REG_BINARY, data);
}

bool RegWriteDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD value) {
    return Store(Open(root, key, kCreate), name, REG_DWORD, BytesOf(value));
}

bool RegDeleteSubKey(HKEY root, const std::wstring& key, const std::wstring& subKey) {
    return DeleteKeyBelow(Open(root, key, kChange), subKey);
}

std::optional<Bytes> RegQueryJoinedKey(const JoinedKey& key, const std::wstring& name, DWORD* type) {
    // Joined keys are opened anew for each read, without the thread's remembered keys.
    return ReadWhole(Open(key, kRead).Get(), name, type);
}

// The options apply to each level that has to be created on the way; levels that already exist
// keep their own.
bool RegWriteJoinedKey(const JoinedKey& key, const std::wstring& name, DWORD type, ByteView data, DWORD options) {
    return Store(Open(key, {KEY_ALL_ACCESS, options}), name, type, data);
}

// A value that does not exist counts as a failure, as does a missing key.
bool RegDeleteValueJoinedKey(const JoinedKey& key, const std::wstring& name) {
    const UniqueKey opened = Open(key, kChange);
    return opened && Succeeded(RegDeleteValueW(opened.Get(), name.c_str()));
}

bool RegDeleteJoinedKey(const JoinedKey& key, const std::wstring& subKey) {
    return DeleteKeyBelow(Open(key, kChange), subKey);
}

}  // namespace vms
