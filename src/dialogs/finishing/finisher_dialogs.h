// The dialogs that set up the finisher's work in detail.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeSubsetStapleDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeFinishingOptionsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeFoldDetailsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeFinishingAdjustDialog(const DialogInit& init);

}  // namespace vms
