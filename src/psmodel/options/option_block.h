#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

// The making, checking and conversion of the option block. The core data around it is the core's.

namespace vms {

struct DeviceDescription;

inline constexpr std::uint16_t kPsOptionBlockVersion = 0x2065;

/// The sources that a new block has rows for.
inline constexpr BinId kDefaultSources[] = {BinId::Manual,    BinId::Cassette1, BinId::Cassette2, BinId::Cassette3,
                                            BinId::Cassette4, BinId::Cassette5, BinId::Cassette6, BinId::Cassette7};

/// What the core data's header says about an option block of this model in the current layout.
constexpr std::uint32_t PsOptionBlockSignature(ModelNumber model) {
    return static_cast<std::uint32_t>(model) << 16 | kPsOptionBlockVersion;
}

/// The options of a device as delivered.
PsOptionBlock MakeDefaultPsOptionBlock(const DeviceDescription& description, bool internationalVariant);

/// Takes a stored block of any layout and length, or of another model, over into `options`, which holds the defaults.
/// What the stored block lacks keeps its default. `signature` is that of the stored core data.
void ConvertPsOptionBlock(PsOptionBlock& options, ByteView stored, std::uint32_t signature, ModelNumber model,
                          bool internationalVariant);

}  // namespace vms
