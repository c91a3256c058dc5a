// Opening the driver's two sheets. Both throw a Failure when the driver refuses.
#pragma once

#include "base/bytes.h"

namespace vms::host {

class Printer;

/// True after OK, when `devmode` holds the new settings.
bool OpenPreferences(Printer& printer, Bytes& devmode);

/// What the printer folder of Windows does for the driver's part of a printer's properties.
void OpenProperties(Printer& printer);

}  // namespace vms::host
