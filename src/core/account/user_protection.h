#pragma once

#include <optional>

#include "base/bytes.h"

namespace vms {

/// Encrypts a secret with the current user's key, before it goes into the registry.
std::optional<Bytes> ProtectForUser(ByteView secret);

/// Nothing when the data are damaged or another user's.
std::optional<Bytes> UnprotectForUser(ByteView data);

}  // namespace vms
