#pragma once

#include "core/description/device_description.h"
#include "tools/compiler/source.h"

namespace vms {

/// The description that a printer's source gives, without its rules. The papers' printable sizes and their measures in
/// dots are worked out from their sizes and margins.
DeviceDescription ReadDescriptionSource(const SourceValue& source);

}  // namespace vms
