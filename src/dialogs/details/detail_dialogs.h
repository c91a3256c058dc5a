// The lists of rarely used finishing and quality settings.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeFinishingDetailsList(const DialogInit& init);
std::unique_ptr<CmProc> MakeQualityDetailsList(const DialogInit& init);

}  // namespace vms
