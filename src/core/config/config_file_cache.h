#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/config/config_record_file.h"

namespace vms {

/// The configuration record file at that path, read once and then shared by every thread of the process for as long as
/// the file keeps its size and its times of creation and of the last write. Eight are kept; when all eight are held, a
/// further one lives only as long as its holder. Null when the file cannot be read; nothing when it is damaged.
std::shared_ptr<const std::optional<ConfigRecordFile>> GetCachedConfigFile(const std::wstring& path);

/// Empties the cache, for the unloading of the driver. A file that is still held stays good.
void ReleaseConfigFileCache();

}  // namespace vms
