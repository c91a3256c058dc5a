#pragma once

#include "platform/windows.h"

namespace vms {

struct FullDevmode;

/// The icon that shows at which edge a booklet or book opens.
UINT GetBookIconId(const FullDevmode& settings);

/// The icon that shows what the finisher does with the job.
UINT GetFinishingIconId(const FullDevmode& settings);

}  // namespace vms
