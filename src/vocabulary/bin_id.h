#pragma once

#include <cstdint>

namespace vms {

/// Other programs name an inserter's trays by numbers from one of these on, beyond the bin ids: the usual numbers, and
/// the older ones, which the models without the newer requests and a perfect binder's inserter keep.
inline constexpr std::uint32_t kFirstSdkTray = 0x10000;
inline constexpr std::uint32_t kFirstOlderSdkTray = 0x101F4;

/// A paper source, as in dmDefaultSource. The first three cassettes are Windows' upper, middle and lower bins, which is
/// why the second is 3 and the third 2.
enum class BinId : std::uint16_t {
    None = 0,
    Cassette1 = 1,
    Cassette2 = 3,
    Cassette3 = 2,
    Cassette4 = 264,
    Cassette5 = 265,
    Cassette6 = 266,
    Cassette7 = 267,
    Cassette8 = 268,
    Cassette9 = 269,
    Cassette10 = 271,
    Manual = 4,
    Envelope = 5,
    EnvelopeManual = 6,
    Auto = 7,
    Tractor = 8,
    SmallFormat = 9,
    LargeFormat = 10,
    LargeCapacity = 11,
    Cassette = 14,
    FormSource = 15,
    User = 256,
    MultiPurposeTray = 270,
    Inserter = 291,  // the only tray of a simple inserter
    InserterUpper = 292,
    InserterLower = 293,
    InserterThird = 294,
    BinderInserterLower = 295,  // only in size queries, which also read 294 as the binder inserter's upper tray
    RollUpper = 400,
    RollLower = 401,
    RollMiddle = 402,
    RollUpperNoMargin = 403,
    RollLowerNoMargin = 404,
    RollMiddleNoMargin = 405,
    AutoNoMargin = 406,
    RollBanner = 407,
    ByMediaType = 500,  // no bin: the printer picks one that holds the chosen media type
};

/// Applications see each of the user's own media as a further bin: this bit with the index of the medium.
inline constexpr std::uint16_t kUserMediaBinFlag = 0x4000;

constexpr bool IsUserMediaBin(BinId bin) {
    return (static_cast<std::uint16_t>(bin) & kUserMediaBinFlag) != 0;
}

/// An output tray.
enum class DestinationId : std::uint16_t {
    None = 0,
    Upper = 1,
    Lower = 2,
    Middle = 3,
    Manual = 4,
    Auto = 7,
    LargeCapacity = 11,
    Cassette = 14,
    User = 256,
    Tray1 = 261,
    Tray2 = 262,
    Tray3 = 263,
    Tray4 = 264,
    Tray5 = 265,
    Tray6 = 266,
    Tray7 = 267,
    Tray8 = 268,
    Tray9 = 269,
    Tray10 = 270,
    Tray11 = 271,
    Tray12 = 272,
};

}  // namespace vms
