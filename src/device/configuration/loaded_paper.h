// The codes with which a device says what a source holds.
#pragma once

#include <cstdint>

#include "device/configuration/model_facts.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// None for a size that this model, or this region, does not know.
PaperId MapDevicePaper(const ModelFacts& facts, const PsOptionBlock& options, std::uint16_t code);

/// PrinterDefault for an unknown code.
MediaType MapDeviceMediaType(const ModelFacts& facts, std::uint16_t code);

}  // namespace vms
