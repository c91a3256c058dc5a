#pragma once

// The headers of the core data as earlier drivers stored them.

#include <cstdint>

#include "vocabulary/core_data.h"

namespace vms {

struct OldestCoreDataHeader {
    std::int16_t optionBlockOffset;  ///< always 28, which marks the form
    std::int16_t optionBlockSize;
    Flags<CoreDataFlag> flags;
    std::uint8_t unused[8];
    std::int16_t spares[5];
    SpoolMode spoolMode;
};
static_assert(sizeof(OldestCoreDataHeader) == ToRaw(CoreDataForm::Oldest));

struct OlderCoreDataHeader {
    CoreDataForm form;
    PdlFamily deviceCode;
    std::uint32_t optionBlockTag;
    std::int16_t optionBlockOffset;
    std::int16_t optionBlockSize;
    Flags<CoreDataFlag> flags;
    std::uint8_t unused[8];
    std::int16_t spares[5];
    SpoolMode spoolMode;
};
static_assert(sizeof(OlderCoreDataHeader) == 36);

}  // namespace vms
