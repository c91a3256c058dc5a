#pragma once

#include "core/devmode/devmode_modes.h"
#include "platform/windows.h"

// What the model changes in the public fields and the capabilities that applications see.

namespace vms {

class CoreInstance;
struct FullDevmode;

/// The core's public defaults with a scale and, in the international variant, two-sided printing.
bool AdjustDefaultDevmode(CoreInstance& core, FullDevmode& devmode);

/// The core's merge of the public part, and of the scale unless the printer is set up not to offer one.
bool AdjustMergedDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination);

/// A paper that is given by its size alone is matched to a listed one within a millimetre, and noted as such.
PaperMatching MarkCustomPaperDevmode(FullDevmode& source);

/// The core's answers, except that the fields, collating and stapling follow the installed options.
DWORD PsDeviceCapabilities(CoreInstance& core, WORD capability, void* output, const DEVMODEW* devmode);

}  // namespace vms
