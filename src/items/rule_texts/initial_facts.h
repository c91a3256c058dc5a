#pragma once

#include <string>

namespace vms {

struct DeviceDescription;

/// States the device's capabilities as facts of the rule language.
std::string BuildInitialFacts(const DeviceDescription& description);

}  // namespace vms
