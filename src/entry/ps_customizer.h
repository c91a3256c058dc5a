// What makes the entry points those of the PostScript user interface.
#pragma once

#include <vector>

#include "entry/context_overrides.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/model_number.h"

namespace vms {

const ContextOverrides& GetCustomizerOverrideTable(ContextKind kind);

struct PageRow {
    DialogKind kind;
    UINT title;
};

/// The pages of a sheet, in order. A pseudo printer has no sheet of its own for the device page.
std::vector<PageRow> ListSheetPages(PageSet pageSet, ModelNumber model, bool pseudoPrinter);

}  // namespace vms
