/*
 * Keeps loaded strings in one process-wide map, keyed by id and module path and guarded by a
 * mutex.
 */
#include "core/resources/string_cache.h"

#include <map>
#include <mutex>

#include "core/resources/resource_chooser.h"

namespace vms {
namespace {

std::mutex cacheLock;
std::map<std::pair<UINT, std::wstring>, std::wstring> cache;

}  // namespace

std::wstring GetCachedString(const std::wstring& modulePath, UINT id, const std::function<HMODULE()>& load) {
    auto key = std::pair(id, modulePath);
    {
        const std::lock_guard lock(cacheLock);
        if (const auto known = cache.find(key); known != cache.end()) return known->second;
    }

    // Loading takes the loader's lock, so it happens outside ours.
    const HMODULE module = load();
    // A module that fails to load is not remembered, so the next call tries again.
    if (!module) return {};
    std::wstring text = LoadModuleString(module, id);
    const std::lock_guard lock(cacheLock);
    // Two threads may load the same string, and the later one overwrites the entry. The result is
    // copied out before the lock is released.
    return cache[std::move(key)] = std::move(text);
}

void ReleaseStringCache() {
    const std::lock_guard lock(cacheLock);
    cache.clear();
}

}  // namespace vms
