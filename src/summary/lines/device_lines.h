// The device lines of the settings summary.
#pragma once

#include <cstdint>
#include <span>

#include "summary/lines/section_lines.h"
#include "summary/report/summary_writer.h"

namespace vms {

/// A device option and the bits of an option word that stand for it.
struct OptionName {
    UINT text;
    std::uint32_t mask;
};

/// The first option that the word has a bit of; `otherwise` when it has none.
UINT FindOptionName(std::span<const OptionName> names, std::uint32_t word, UINT otherwise);

/// The size of the memory added to the printer, whether counted in thousands or in powers of two; "None" for a size
/// that no module has.
UINT AddedMemoryName(std::uint32_t bytes);

/// Whether the model shows the option line of that kind: the regional variant and the device's function version
/// rule some out.
bool IsOptionLineAvailable(const SummaryWriter& writer, int kind);

}  // namespace vms
