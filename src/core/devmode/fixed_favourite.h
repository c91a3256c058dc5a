#pragma once

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Where the administrator does not let users choose a profile, imposes the printer's current one on the DEVMODE. The
/// user keeps the paper, the copies, the sides and what is done with the job. A missing or damaged profile changes
/// nothing; false only when the merge fails.
bool ApplySelectionPermission(CoreInstance& core, FullDevmode& devmode);

}  // namespace vms
