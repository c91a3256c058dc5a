#pragma once

#include <span>

#include "core/lists/bin_list.h"

namespace vms {

class CoreInstance;
struct DeviceDescription;
struct FullDevmode;

/// Takes every block of the destination from the source, or from the defaults where the source lacks it, and brings it
/// into line with the destination's public part, which must be merged already. May change the printer's core data.
void MergePrivateBlocks(CoreInstance& core, const DeviceDescription& description, const FullDevmode& source,
                        FullDevmode& destination);

/// Removes what needs a job spooled on the computer when the printer is set not to: the core's default of
/// ApplyConstraints.
void DropHostProcessing(CoreInstance& core, FullDevmode& devmode);

/// The bin when it is listed or, where those are offered, one of the user's media; otherwise the automatic bin.
BinId CheckBinInList(std::span<const BinListRow> bins, BinId bin, bool userMediaBins);

}  // namespace vms
