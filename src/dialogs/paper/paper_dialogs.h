// The dialogs about paper: inserted sheets, tabs and covers, and what the printer's sources hold.
#pragma once

#include "sheets/framework/dialog_proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeInsertedSheetsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeTabPaperDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeTabPositionDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeCoverDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakePaperSourcesDialog(const DialogInit& init);

}  // namespace vms
