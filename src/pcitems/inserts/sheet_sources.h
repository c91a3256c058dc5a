// The sources of the sheets that are added to a job: covers and inserted sheets.
#pragma once

#include <optional>
#include <vector>

#include "items/framework/choice_item.h"
#include "psmodel/sources/inserter_sources.h"

namespace vms {

/// The printer's real bins, then the inserter trays that can supply such a sheet.
std::vector<CmSvChoice> BuildSheetSourceChoices(const CmSv& item, const FullDevmode& devmode, InserterUse use);

/// Answers CHANGEPAPER(paper) with the source that suits the paper, and any other verb with that source only when
/// `current` cannot feed the paper. With `doubled` a sheet of twice its size is meant.
std::optional<BinId> FindReplacementSource(const CmSv& item, const ActionCall& call, BinId current,
                                           bool doubled = false);

/// The choice of that source, else the manual tray, else the automatic one; or null.
const CmSvChoice* FindSourceOrFallback(const CmSvMulti& item, BinId source);

}  // namespace vms
