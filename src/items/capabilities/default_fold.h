#pragma once

#include "core/description/device_description.h"

namespace vms {

/// The fold that the rules mean when they name none: the device's first, or none at all.
inline FoldEntry DefaultFold(const FinishingGroup& finishing) {
    return finishing.folds.empty() ? FoldEntry{} : finishing.folds.front();
}

}  // namespace vms
