// Profiles as values, and their stored forms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/flags.h"
#include "vocabulary/setting_values.h"

namespace vms {

enum class ProfileKind : std::uint16_t {
    BuiltIn = 1,      ///< Comes with the driver or its configuration file.
    PrinterWide = 2,  ///< In the printer's data, for all its users.
    PerUser = 4,      ///< In the user's registry.
    Configured = 16,  ///< The settings that a configuration file was made with.
};

/// The kind of the profile that was last applied to a DEVMODE.
ProfileKind KindFromFlags(Flags<GeneralFlag> flags);

inline constexpr size_t kMaxProfileNameLength = 31;
inline constexpr size_t kMaxProfileCommentLength = 255;
inline constexpr int kProfileIconCount = 150;
inline constexpr std::uint16_t kNoProfileIcon = 0xFFFF;

/// Profile names do not differ by letter case.
bool IsSameProfileName(std::wstring_view a, std::wstring_view b);
/// A name becomes part of a registry path, so it is neither empty nor has a backslash.
bool IsStorableProfileName(std::wstring_view name);

/// What a table knows of a profile.
struct ProfileEntry {
    std::wstring name;
    ProfileKind kind = ProfileKind::PerUser;
    std::uint16_t icon = 0;

    bool Is(std::wstring_view otherName, ProfileKind otherKind) const {
        return kind == otherKind && IsSameProfileName(name, otherName);
    }
    bool operator==(const ProfileEntry&) const = default;
};

/// Which profiles there are, in the order in which they are offered.
using ProfileTable = std::vector<ProfileEntry>;

struct ProfileRecord : ProfileEntry {
    std::wstring comment;
    std::uint16_t flags = 0;  ///< Only carried.
    Bytes devmode;            ///< Packed.

    bool operator==(const ProfileRecord&) const = default;
};

/// A stored record is this, followed by the DEVMODE.
struct ProfileRecordHeader {
    std::uint16_t size;  ///< Of the whole record.
    wchar_t name[kMaxProfileNameLength + 1];
    wchar_t comment[kMaxProfileCommentLength + 1];
    std::uint16_t icon;
    ProfileKind kind;
    std::uint16_t flags;
};
static_assert(sizeof(ProfileRecordHeader) == 584 && offsetof(ProfileRecordHeader, icon) == 578);

/// A stored table is a row of these, ended by one without a name.
struct ProfileTableEntry {
    wchar_t name[kMaxProfileNameLength + 1];
    ProfileKind kind;
    std::uint16_t icon;
};
static_assert(sizeof(ProfileTableEntry) == 68);

Bytes WriteProfileRecord(const ProfileRecord& record);
/// Nothing when the bytes do not hold the size that the record states, or a text has no end.
std::optional<ProfileRecord> ParseProfileRecord(ByteView bytes);

Bytes WriteProfileTable(const ProfileTable& table);
/// Up to the end mark or the last whole entry.
ProfileTable ParseProfileTable(ByteView bytes);
ProfileTable TableOf(std::span<const ProfileRecord> records);

// A blob holds records one after another. Each has room for a DEVMODE of `devmodeSize` bytes, or for its own if that is
// longer.
Bytes WriteProfileBlob(std::span<const ProfileRecord> records, size_t devmodeSize);
/// At most `count` records; a damaged one ends the list. A name that fills its field is cut to kMaxProfileNameLength.
std::vector<ProfileRecord> ParseProfileBlob(ByteView bytes, size_t count, size_t devmodeSize);

}  // namespace vms
