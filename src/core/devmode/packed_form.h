#pragma once

// The form in which a DEVMODE leaves the driver and comes back: the public part, a PackedHeader, and the blocks and the
// model part as a stream. Every DEVMODE of a printer packs to the same size.

#include "base/bytes.h"
#include "core/devmode/stored_headers.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Puts the parts together; `size` must hold them all.
Bytes JoinPackedDevmode(DEVMODEW pub, const PackedHeader& header, ByteView tags, ByteView data, size_t size);

/// The packed bytes, rounded up to a multiple of four. Notes the ICM method in the source, see savedIcmMethod.
Bytes WritePackedDevmode(CoreInstance& core, FullDevmode& source);

/// The size of WritePackedDevmode's answer for every DEVMODE of the printer, from the tables alone. 0 while an
/// extension writes a section of its own, whose size only a pack shows.
uint32_t MeasurePackedDevmode(CoreInstance& core);

/// Reads a wide DEVMODE of one of the packed kinds into a zeroed destination, which a failure leaves partly written.
/// Blocks may come in any order, and those that the printer does not use are dropped.
bool ExpandPackedDevmode(CoreInstance& core, ByteView source, FullDevmode& destination);

}  // namespace vms
