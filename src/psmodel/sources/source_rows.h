#pragma once

#include <span>

#include "vocabulary/ps_option_block.h"

// What the paper sources of a printer are set up to hold.

namespace vms {

struct FullDevmode;

// The stored rows have three end marks, each relied on by some readers.

/// The rows before the first without a bin.
std::span<const SourceSetting> SourcesWithBin(const PsOptionBlock& options);
/// The rows before the first without a name.
std::span<const SourceSetting> SourcesWithName(const PsOptionBlock& options);
/// The rows with a bin, before the first whose medium was not reported.
std::span<const SourceSetting> SourcesWithMedia(const PsOptionBlock& options);

/// Whether every source that the job draws on is set to a free size, from which the printer can finish user-defined
/// paper like any other. Where the printer chooses the source, one such source is enough.
bool FeedsFromFreeSizeSources(const FullDevmode& devmode, const PsOptionBlock& options);

}  // namespace vms
