#pragma once

#include <optional>
#include <string>

#include "presets/profiles/profile_record.h"

namespace vms {

class CmPreset;

/// The tables and records in the user's registry (ProfileKind::PerUser) and in the printer's data (every other kind).
/// A write that fails puts back what was there. A pseudo printer has neither place: nothing is found and every write
/// is refused.
class ProfileStorage {
public:
    explicit ProfileStorage(const CmPreset& store) : store_(store) {}

    /// Nothing when it is missing or cannot be read.
    std::optional<ProfileTable> ReadTable(ProfileKind place) const;
    bool WriteTable(ProfileKind place, const ProfileTable& table) const;
    /// False only when the place is known to have none.
    bool HasTable(ProfileKind place) const;

    /// The stored bytes, whatever they hold.
    std::optional<Bytes> ReadRecord(ProfileKind place, const std::wstring& name) const;
    bool WriteRecord(ProfileKind place, const std::wstring& name, ByteView record) const;
    /// False only when the place is known to have none.
    bool HasRecord(ProfileKind place, const std::wstring& name) const;
    /// True also when there was none.
    bool DeleteRecord(ProfileKind place, const std::wstring& name) const;

private:
    const CmPreset& store_;
};

}  // namespace vms
