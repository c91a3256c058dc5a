#pragma once

#include <string>

namespace vms::host {

/// Installs the build's sample printers, or brings them up to date, and makes one the default: the one named, in any
/// case of letters, or the first for an empty name. Answers its name.
std::wstring InstallSamplePrinters(const std::wstring& chosen);

}  // namespace vms::host
