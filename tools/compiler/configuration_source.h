#pragma once

#include <string_view>

#include "base/bytes.h"
#include "core/description/device_description.h"
#include "tools/compiler/source.h"

namespace vms {

/// The configuration record file of a printer's [configuration] table. It carries the rules too, because a description
/// that names such a file has no other source of them.
Bytes CompileConfiguration(const SourceValue& configuration, const DeviceDescription& description,
                           std::string_view rules);

}  // namespace vms
