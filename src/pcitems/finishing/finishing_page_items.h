// The Finishing page's list of further settings, and its buttons for the large preview and for perfect binding.
#pragma once

#include "items/rows.h"

namespace vms {

/// Its choices are the column headings; the page fills the rows.
extern const ListViewItem PCSvLV_FinishingSetting;
extern const ButtonItem PCSvPB_PopupPreview2;
extern const ButtonItem PCSvPB_FinishingBinding;

}  // namespace vms
