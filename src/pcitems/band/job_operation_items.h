// The band's job operations and its status monitor.
#pragma once

#include <string>
#include "items/rows.h"

namespace vms {

/// The tooltip of an entry of the job-operation combo box; empty for any other control or entry.
std::wstring JobOperationTooltipText(DriverContext& context, HWND dialog, int control, int entry);

extern const VariantOf<ComboItem> PCSvCB_JobOperation;
extern const VariantOf<ButtonItem> PCSvPB_JobOperationsDetailSetting;
extern const VariantOf<ButtonItem> PCSvPB_StatusMonitor;
extern const OnOffItem PCSvOnOff_CheckStatusMonitor;

}  // namespace vms
