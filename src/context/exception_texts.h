// What the exception pages say about the job and its paper sources.
#pragma once

#include <string>

#include "vocabulary/bin_id.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// The name of a paper source, with an inserter's trays named as they are fitted. Empty for one that the printer lacks.
std::wstring GetPaperDisplayName(DriverContext& context, BinId source);

/// The job's own paper, output size, sides and colour mode in one line. Empty when its paper has no name.
std::wstring BuildJobSummary(DriverContext& context, const FullDevmode& devmode);

}  // namespace vms
