#pragma once

#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// The function version of a fresh printer.
constexpr FunctionVersion GetLowestSpecVersion() {
    return FunctionVersion::V1;
}

/// The newest function version that the model was made with.
FunctionVersion GetHighestSpecVersion(ModelNumber model);

/// Derives the block's `functions` and `extensions` from the model and the block's `version`.
void SetModelOptionDefaults(ModelNumber model, PsOptionBlock& options, bool internationalVariant);

/// Whether the model's function version has the function. Only the models whose versions differ in their paper sizes
/// are asked; every other model answers true.
bool IsOptionBitForModel(ModelNumber model, const PsOptionBlock& options, DeviceFunction function);

}  // namespace vms
