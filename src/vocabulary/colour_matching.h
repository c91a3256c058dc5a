#pragma once

#include <cstdint>

#include "vocabulary/stored_field.h"

namespace vms {

/// Who matches the colours of a kind of object.
enum class MatchingMode : std::uint8_t {
    Off = 0,
    Driver = 1,
    Profile = 2,  ///< a colour profile does; the adjustment values do not apply
};

/// The rendering intent of a kind of object.
enum class MatchingIntent : std::uint8_t {
    Perceptual = 0,
    Colorimetric = 1,
    Saturation = 2,
    AbsoluteColorimetric = 3,
    Photo = 4,
    Vivid = 5,
};

/// The colour adjustment and matching of one kind of object. The four values are -10 to 10, two units a step.
struct IccRecord {
    std::int8_t balanceX;    ///< 0: across the colour map
    std::int8_t balanceY;    ///< 1: up the colour map
    std::int8_t brightness;  ///< 2: first slider
    std::int8_t contrast;    ///< 3: second slider
    MatchingMode mode;       ///< 4
    MatchingIntent intent;   ///< 5
    std::uint8_t gamma;      ///< 6: one of four tone curves, 0 to 3
    std::uint8_t variant;    ///< 7: 0 to 2; only carried
    char profileFile[14];    ///< 8: ANSI, such as "\VMZS15.ICC"
    std::uint8_t padding[2];
};

/// What took the place of an IccRecord under ColourLayout::Older.
struct OlderProfileRecord {
    MatchingMode mode;       ///< 0
    MatchingIntent intent;   ///< 1
    std::uint8_t gamma;      ///< 2
    std::uint8_t variant;    ///< 3
    std::int8_t values[14];  ///< 4: each -10 to 10
    char profileFile[14];    ///< 18
};

struct ProfileSlot {
    OlderProfileRecord older;  ///< 0: counts under ColourLayout::Older only
    IccRecord icc;             ///< 32
};

/// Further values of a slot that matches by profile. The renderer reads them; the pages only check and clear them.
struct ProfileTail {
    std::uint32_t profileKind;  ///< 0: 0 to 4
    std::uint8_t unused4[12];
    std::uint16_t options[3];  ///< 16: 0 to 2, then two switches
    std::uint8_t unused22[34];
};

enum class ColourLayout : std::uint16_t { Older = 256, Current = 512 };

// Indexes of the three slots, paths and tails.
inline constexpr int kTextSlot = 0;      ///< its IccRecord is at 32
inline constexpr int kGraphicsSlot = 1;  ///< at 88
inline constexpr int kImageSlot = 2;     ///< at 144

inline constexpr std::uint8_t kNeutralColourLevel = 2;

/// Block 0x50000, as a whole setting 250 (0x50001).
struct ColourMatching {
    ProfileSlot slots[3];  ///< 0
    std::uint8_t unused168[2];
    ColourLayout layout;          ///< 170
    std::uint8_t adjustImages;    ///< 172: 0 or 1, the adjustment applies to kImageSlot
    std::uint8_t adjustGraphics;  ///< 173
    std::uint8_t adjustText;      ///< 174
    std::uint8_t monochrome;      ///< 175: 1 while the job prints without colour
    std::uint8_t levels[2];       ///< 176: 1 to 5; every merge sets both to 2
    std::uint8_t sample;          ///< 178: 0 to 3; only carried
    std::uint8_t unused179;
    wchar_t profilePaths[3][260];  ///< 180: packed empty, since the packed size has no room for them
    ProfileTail tails[3];          ///< 1740
    std::uint8_t unused1908[32];
};

static_assert(sizeof(IccRecord) == 24 && sizeof(OlderProfileRecord) == 32 && sizeof(ProfileTail) == 56);
static_assert(sizeof(ColourMatching) == 1940);

}  // namespace vms
