#pragma once

#include <memory>
#include <string>

#include "core/instance/model_hooks.h"

namespace vms {

struct DeviceDescription;

/// The description in that file, parsed once and then shared by every thread of the process. Ten are kept; when all
/// ten are held, a further one lives only as long as its holder. Null when the file is missing or damaged.
std::shared_ptr<const DeviceDescription> GetCachedDescription(const std::wstring& path, CoreMode mode);

/// Empties the cache, for the unloading of the driver. A record that is still held stays good.
void ReleaseDescriptionCache();

}  // namespace vms
