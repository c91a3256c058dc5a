// The paper sources of a job. The page has controls of their own for each plan, so several items show one field.
#pragma once

#include <vector>

#include "items/rows.h"

namespace vms {

/// A choice for each of the printer's bins that has a name, with the bin's id as value.
std::vector<CmSvChoice> BuildBinChoices(const CmSv& item);

extern const ListBoxItem CmSvLB_PaperSource;
extern const ComboItem CmSvCB_FirstPage;
extern const ComboItem CmSvCB_OtherPage;
extern const ComboItem CmSvCB_LastPage;
extern const ComboItem CmSvCB_FirstPage2nd;
extern const ComboItem CmSvCB_2ndPage2nd;
extern const ComboItem CmSvCB_OtherPage2nd;
extern const ComboItem CmSvCB_LastPage2nd;
extern const ComboItem CmSvCB_CoverPage;
extern const ComboItem CmSvCB_OtherPageCover;
extern const ComboItem CmSvCB_Interleaf;
extern const CheckItem CmSvCK_InterLeafPrint;
extern const ButtonItem CmSvPB_PaperDefault;

}  // namespace vms
