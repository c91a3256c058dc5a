#pragma once

#include <memory>

namespace vms {

class CoreInstance;
struct FullDevmode;

/// The driver default with whatever can be used of the DEVMODE that the spooler keeps for the printer.
std::unique_ptr<FullDevmode> BuildPrinterDefault(CoreInstance& core);

/// The printer default with the caller's DEVMODE: all of it when it is a sound one of this model, else its public part.
std::unique_ptr<FullDevmode> BuildCurrentDevmode(CoreInstance& core);

/// Null for null.
std::unique_ptr<FullDevmode> CopyOf(const FullDevmode* devmode);

}  // namespace vms
