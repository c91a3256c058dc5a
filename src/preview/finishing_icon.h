#pragma once

#include "platform/windows.h"

namespace vms {

struct FullDevmode;

/// The icon that shows what the finisher does with the job.
UINT GetFinishingIconId(const FullDevmode& settings);

}  // namespace vms
