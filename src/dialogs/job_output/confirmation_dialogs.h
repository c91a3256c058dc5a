// The dialogs that confirm where a job goes and whose it is.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeMailboxPrompt(const DialogInit& init);
std::unique_ptr<CmProc> MakeSecuredPrintConfirmDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeUserNamePrompt(const DialogInit& init);

}  // namespace vms
