// Which papers a source can be set to hold, and whether it may be used for automatic selection.
#pragma once

#include "core/description/device_description.h"
#include "vocabulary/ps_option_block.h"

namespace vms {

/// By the description's lists. All forms count as PaperId::Custom.
bool IsPaperAllowedInSource(const DeviceDescription& description, const PsOptionBlock& options, BinId source,
                            PaperId paper);

struct AutoSelectionRule {
    AutoSelection forced = AutoSelection::Unset;  ///< Unset leaves the source's choice as it is.
    bool userMayChoose = false;

    bool operator==(const AutoSelectionRule&) const = default;
};

/// Once the source is shown, or its paper changed.
AutoSelectionRule GetAutoSelectionRule(std::uint16_t model, const PsOptionBlock& options, BinId source, PaperId paper);
/// Before the source is shown: only where the feed tables have it so, since the user has not seen it change.
bool IsAutoSelectedFromStart(std::uint16_t model, const PsOptionBlock& options, BinId source, PaperId paper);

/// Whether the paper is small enough to lie either way round in a source that the feed tables say nothing about.
bool FitsBothWays(PaperId paper);

}  // namespace vms
