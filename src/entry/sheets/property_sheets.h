// The document and the device property sheet. The Common Property Sheet UI calls once for each reason; the context
// lives from the first to the last, in the sheet block's UserData.
#pragma once

#include "context/control_filter.h"
#include "platform/driver_interface.h"

namespace vms {

class EntryCall;

/// Above 0 for success, else -1. Without a sheet block, `parameter` is the header, and the call copies the DEVMODE or
/// answers its size.
LONG DocumentPropertySheets(EntryCall& call, PROPSHEETUI_INFO* info, LPARAM parameter);
LONG DevicePropertySheets(EntryCall& call, PROPSHEETUI_INFO* info, LPARAM parameter);

/// Whether the sheet was opened to edit the user's default rather than one document's settings.
bool IsUserDefaultEdit(HANDLE printer, DWORD mode);

}  // namespace vms
