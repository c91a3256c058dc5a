#pragma once

#include "core/devmode/incoming_kind.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Classifies for the instance's own device.
DevmodeClass ClassifyDevmode(CoreInstance& core, ByteView devmode, Widening widening = Widening::IfMarked);

/// Brings a DEVMODE of any kind that has a private part into the full form; a failure leaves the destination zeroed.
/// The packed DEVMODE with which the instance was created must also pass the checks; the driver's own stores need not.
bool ConvertIncomingDevmode(CoreInstance& core, ByteView source, FullDevmode& destination,
                            Widening widening = Widening::IfMarked);

/// Merges the public fields and, of the private settings, only the output method that dmCollate stands for.
bool MergePublicPartOnly(CoreInstance& core, const DEVMODEW& source, FullDevmode& destination);

}  // namespace vms
