#pragma once

#include <string>

#include "platform/windows.h"

namespace vms {

/// Enters a file of the driver directory into the spooler's list of the driver's files, so that clients of a print
/// server get it too. The names are also kept in a list of our own, from which they return after a driver update has
/// replaced the spooler's.
bool RegisterDependentConfigFile(HANDLE printer, const std::wstring& fileName);

}  // namespace vms
