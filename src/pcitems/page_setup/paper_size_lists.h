// The page size and the output size with the papers of the printer.
#pragma once

#include <string>
#include <vector>

#include "items/rows.h"

namespace vms {

struct PaperListRow;

/// A paper as a choice: the rules' keyword, its id as value and SDK value, and its name, which marks a user's form.
CmSvChoice PaperChoice(const CmSv& item, const PaperListRow& paper);

enum class PaperSizeList { PageSizes, OutputSizes };

/// The output sizes begin with "match page size" and lack the papers that the device cannot print on.
std::vector<CmSvChoice> BuildPaperSizeChoices(const CmSv& item, PaperSizeList list);

extern const VariantOf<ComboItem> PCSvCB_PageSize;
extern const VariantOf<ComboItem> PCSvCB_OutPutSize;

}  // namespace vms
