// The printer's sources as the rules see them: what each holds, and which papers it can feed.
#pragma once

#include "items/rows.h"

namespace vms {

/// The kind of a listed paper, which is PaperId::Custom for every form; PaperId::None for one that is not listed.
PaperId GetFormKind(const DriverContext& context, PaperId form);

extern const VariantOf<ChoiceItem> PCSvMulti_PaperSourceTable;

}  // namespace vms
