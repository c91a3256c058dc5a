// The dialogs that choose paper types.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeMediaLibraryDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeExceptionMediaLibraryDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakePaperTypeDialog(const DialogInit& init);

}  // namespace vms
