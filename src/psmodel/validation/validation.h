#pragma once

#include "core/devmode/devmode_modes.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Takes the model's part of the source over and makes the whole target printable with the printer's installed
/// options. The core's blocks must be merged already. The source is changed too, so it must be the driver's own copy.
/// Also reloads the user's department account into the printer's option block.
///
/// False, changing nothing, without a description and for a source with an unterminated colour profile name.
bool ValidatePrivateDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& target, MergeMode mode);

/// As DropHostProcessing, except that a device that can impose a booklet keeps it. False without a description.
bool ApplyPrinterClassFixups(CoreInstance& core, FullDevmode& devmode);

}  // namespace vms
