#pragma once

#include <span>
#include <vector>

#include "core/lists/bin_list.h"
#include "vocabulary/media_record.h"
#include "vocabulary/ps_model_part.h"

// The paper sources of a printer with its installed decks.

namespace vms {

class CoreInstance;
struct DeviceDescription;
struct PsOptionBlock;

/// The sources that users and applications are offered, with their names and what they hold. Empty without a
/// description.
BinList BuildPsBinList(CoreInstance& core);

/// The sources that a cover, an inserted sheet or a transparency may name. Unlike the former it has no inserter trays,
/// which have tests of their own, and it counts the envelope feeder as a source.
std::vector<BinId> BuildUsableSourceList(const DeviceDescription& description, const PsOptionBlock& options);

/// Every source that the model can be fitted with; only the ids are filled in.
BinList BuildAllSourcesList(const DeviceDescription& description);

/// A further source for each of the brand media that some source holds. Its id carries the medium's position.
BinList BuildBrandMediaBinList(const PsOptionBlock& options, std::span<const MediaRecord> brandMedia);

/// The job's source once a medium is chosen for it. A source that is one of the brand media decides the medium each
/// time the settings are read, so it becomes the chosen medium's own, or the choice by paper type where the medium is
/// none of them; any other source stays.
BinId SourceForChosenMedium(BinId source, MediaSelection chosen, std::span<const MediaRecord> brandMedia);

}  // namespace vms
