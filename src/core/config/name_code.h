#pragma once

#include <cstdint>
#include <string_view>

namespace vms {

/// The 16-bit checksum of a name that DEVMODEs and configuration file names carry.
uint16_t NameCode(std::string_view name);
/// Only the low byte of each character counts.
uint16_t NameCode(std::wstring_view name);

}  // namespace vms
