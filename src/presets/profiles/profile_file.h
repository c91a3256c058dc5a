// The file in which a profile travels to another printer or computer.
#pragma once

#include <optional>

#include "presets/profiles/profile_record.h"

namespace vms {

/// The record follows it.
struct ProfileFileHeader {
    char magic[32];
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
};
static_assert(sizeof(ProfileFileHeader) == 36);

Bytes WriteProfileFile(const ProfileRecord& record);
/// Nothing for another kind of file, and for a damaged record. The DEVMODE is not looked at.
std::optional<ProfileRecord> ParseProfileFile(ByteView file);

}  // namespace vms
