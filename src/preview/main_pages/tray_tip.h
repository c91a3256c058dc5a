#pragma once

#include <string>
#include <vector>

#include "vocabulary/bin_id.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// The source's name, its paper and, where known, its paper type and how much is left. Empty without a description.
std::vector<std::wstring> BuildTrayTip(DriverContext& context, const FullDevmode& settings, BinId source);

}  // namespace vms
