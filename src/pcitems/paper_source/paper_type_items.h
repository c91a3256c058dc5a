// The paper type of each kind of page. Each plan has controls of its own, so several items show one field.
#pragma once

#include "items/rows.h"

namespace vms {

extern const ListBoxItem PCSvLB_PaperSourceType;
extern const ComboItem PCSvCB_FirstPageType;
extern const ComboItem PCSvCB_OtherPageType;
extern const ComboItem PCSvCB_LastPageType;
extern const ComboItem PCSvCB_FirstPage2ndType;
extern const ComboItem PCSvCB_2ndPage2ndType;
extern const ComboItem PCSvCB_OtherPage2ndType;
extern const ComboItem PCSvCB_LastPage2ndType;
extern const ComboItem PCSvCB_CoverPageType;
extern const ComboItem PCSvCB_OtherPageCoverType;
extern const ComboItem PCSvCB_InterleafType;
extern const ComboItem PCSvCB_TextPaperType;
extern const ComboItem PCSvCB_PaperType;

}  // namespace vms
