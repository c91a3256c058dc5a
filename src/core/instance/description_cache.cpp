#include "core/instance/description_cache.h"

#include <array>
#include <mutex>
#include <utility>

#include "core/description/description_file.h"
#include "core/description/stored_description.h"

namespace vms {
namespace {

struct CacheEntry {
    std::wstring path;
    std::shared_ptr<const DeviceDescription> description;
    uint32_t hits = 0;  ///< 0 for a free entry.
};

std::mutex cacheLock;
std::array<CacheEntry, 10> cache;

/// The first free entry, else the least used of those that nobody holds.
CacheEntry* FindEntryToFill() {
    CacheEntry* best = nullptr;
    for (CacheEntry& entry : cache) {
        // Only the cache hands out a first reference, under its lock, so a count of one cannot rise meanwhile.
        const bool held = entry.description.use_count() > 1;
        if (!held && (!best || entry.hits < best->hits)) best = &entry;
    }
    return best;
}

}  // namespace

std::shared_ptr<const DeviceDescription> GetCachedDescription(const std::wstring& path, CoreMode mode) {
    const std::lock_guard lock(cacheLock);
    for (CacheEntry& entry : cache) {
        if (entry.description && entry.path == path) {
            ++entry.hits;
            return entry.description;
        }
    }

    const std::shared_ptr<DeviceDescription> description = LoadDeviceDescription(path);
    if (!description) return nullptr;
    RuleData& rules = description->ruleData;
    if (mode != CoreMode::Rendering && rules.ruleText.empty() && rules.source == RuleSource::Text) {
        rules.ruleText = std::exchange(rules.configData, {});
        StoredDescription::Attach(*description);
    }
    if (CacheEntry* entry = FindEntryToFill()) *entry = {path, description, 1};
    return description;
}

void ReleaseDescriptionCache() {
    const std::lock_guard lock(cacheLock);
    cache.fill({});
}

}  // namespace vms
