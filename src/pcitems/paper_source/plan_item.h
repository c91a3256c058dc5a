// The source plans of this printer class, which add inserted sheets to the common ones.
#pragma once

#include "items/rows.h"

namespace vms {

/// For a job whose pages all share one paper: it has no inserted sheets, and prints on tabs when that paper is tab
/// paper.
void SetSheetFlagsOfOnePaper(ModelNumber model, SourcePart& source);

extern const VariantOf<ComboItem> PCSvCB_PaperSelection;

}  // namespace vms
