// The font and colour of the date, user name and page number that the driver prints.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeFormatSettingsDialog(const DialogInit& init);

}  // namespace vms
