#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace vms {

// The content of an existing file, which others may read meanwhile. Nothing when it cannot be read whole or is larger
// than any file of a driver has reason to be.
std::optional<Bytes> ReadWholeFile(const std::wstring& path);

}  // namespace vms
