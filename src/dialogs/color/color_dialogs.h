// The dialogs behind the colour and quality pages, and the printer's PostScript options.
#pragma once

#include "sheets/framework/dialog_proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeColorDetailsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeVelutoneDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeTonerAdjustmentDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeGrayscaleDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeHalftoneDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakePsOptionsDialog(const DialogInit& init);

}  // namespace vms
