// The dialogs of the device settings that concern the printer's functions, fonts and add-ins.
#pragma once

#include "sheets/framework/proc.h"

namespace vms {

std::unique_ptr<CmProc> MakeDeviceFunctionDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeDeviceDetailsDialog(const DialogInit& init);
std::unique_ptr<CmProc> MakeFontSubstitutionPage(const DialogInit& init);
std::unique_ptr<CmProc> MakeAddinInfoDialog(const DialogInit& init);

}  // namespace vms
