// The dialogs behind the page setup page.
#pragma once

#include "sheets/framework/dialog_proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeLayoutOptionsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeCustomPaperDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeClearTonerDialog(const DialogInit& init);

}  // namespace vms
