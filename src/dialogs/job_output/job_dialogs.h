// Whose job it is and where it waits: the prompts at the start of a job, and the dialogs of their stored answers.
#pragma once

#include "sheets/framework/dialog_proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeSecuredPrintPrompt(const DialogInit& init);
std::unique_ptr<CmProc> MakeSecuredPrintDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeHoldQueueDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeAccountPrompt(const DialogInit& init);
std::unique_ptr<CmProc> MakeAccountDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeJobOwnerDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeMailboxDialog(const DialogInit& init);

}  // namespace vms
