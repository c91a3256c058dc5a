#include "core/config/config_file_cache.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>

#include "base/file.h"
#include "platform/windows.h"

namespace vms {
namespace {

using SharedFile = std::shared_ptr<const std::optional<ConfigRecordFile>>;

// What tells one content of a path from the next: a file written anew changes its time of writing, one put in its
// place its time of creation as well.
struct FileStamp {
    uint64_t size = 0;
    uint64_t created = 0;
    uint64_t written = 0;

    bool operator==(const FileStamp&) const = default;
};

struct CacheEntry {
    std::wstring path;
    FileStamp stamp;
    SharedFile file;  ///< null for a free entry
    uint64_t lastUse = 0;
};

std::mutex cacheLock;
std::array<CacheEntry, 8> cache;
uint64_t uses = 0;

uint64_t Join(DWORD high, DWORD low) {
    return uint64_t{high} << 32 | low;
}

// Asking costs no open of the file, which is most of what reading a small one costs.
std::optional<FileStamp> StampOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return FileStamp{.size = Join(data.nFileSizeHigh, data.nFileSizeLow),
                     .created = Join(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime),
                     .written = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

/// The entry of the path, else a free one, else the least recently used of those that nobody holds.
CacheEntry* FindEntryToFill(const std::wstring& path) {
    CacheEntry* best = nullptr;
    for (CacheEntry& entry : cache) {
        if (entry.file && entry.path == path) return &entry;
        // Only the cache hands out a first reference, under its lock, so a count of one cannot rise meanwhile.
        const bool held = entry.file.use_count() > 1;
        if (!held && (!best || entry.lastUse < best->lastUse)) best = &entry;
    }
    return best;
}

}  // namespace

SharedFile GetCachedConfigFile(const std::wstring& path) {
    const std::lock_guard lock(cacheLock);
    // The stamp is taken before the content is read, so a file that changes meanwhile is read again next time.
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) return nullptr;
    ++uses;
    for (CacheEntry& entry : cache) {
        if (entry.file && entry.path == path && entry.stamp == *stamp) {
            entry.lastUse = uses;
            return entry.file;
        }
    }

    std::optional<Bytes> image = ReadWholeFile(path);
    if (!image) return nullptr;
    auto file = std::make_shared<const std::optional<ConfigRecordFile>>(ConfigRecordFile::FromImage(std::move(*image)));
    if (CacheEntry* entry = FindEntryToFill(path)) *entry = {path, *stamp, file, uses};
    return file;
}

void ReleaseConfigFileCache() {
    const std::lock_guard lock(cacheLock);
    cache.fill({});
}

}  // namespace vms
