#pragma once

#include <functional>

#include "core/description/device_description.h"
#include "vocabulary/feature.h"
#include "vocabulary/model_number.h"

namespace vms {

/// All that the questions to a device, and the meaning of its answers, depend on.
struct ModelFacts {
    ModelNumber model = 0;
    const DeviceDescription& description;
    std::function<bool(Feature)> has;

    // The regional variants in force.
    bool international = false;
    bool japanesePapers = false;
    bool singleCassette = false;

    bool TakesStorage() const { return IsPresent(description.features.storageState); }
    bool HasDuplex() const { return IsPresent(description.features.finishing.duplex); }
    PdlFamily Family() const { return description.identity.pageLanguage.family; }
};

}  // namespace vms
