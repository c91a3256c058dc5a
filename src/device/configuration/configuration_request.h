#pragma once

#include "device/configuration/model_facts.h"
#include "device/record/retrieval.h"

namespace vms {

/// What to ask a device of that model about its options.
ConfigurationRequest BuildConfigurationRequest(const ModelFacts& facts);

}  // namespace vms
