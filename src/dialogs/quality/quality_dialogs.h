// The dialogs behind the quality page and its list of details.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

/// Also the pages of the fine adjustment.
std::unique_ptr<CmProc> MakeTonerDensityDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeTrueTypeSettingsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeQualityDetailsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeProfileSettingsDialog(const DialogInit& init);

}  // namespace vms
