#pragma once

#include <optional>

#include "base/bytes.h"

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Rewrites a packed DEVMODE of a driver for ANSI systems as the wide packed form. Nothing when its stream is unsound,
/// needs more than the printer's packed size, or has a section of an extension module.
std::optional<Bytes> ConvertAnsiPackedDevmode(CoreInstance& core, ByteView source);

/// Brings the resolution and the colour depths of such a DEVMODE into line: the core's default of OnWidened.
void RepairWidenedDevmode(FullDevmode& devmode);

}  // namespace vms
