// How a device numbers its objects, their attributes and the values that the driver tells apart.
#pragma once

#include <cstdint>

namespace vms::wire {

using ObjectId = std::uint32_t;

// The objects that every device has.
inline constexpr ObjectId kSystemObject = 101;
inline constexpr ObjectId kJobServiceObject = 501;
inline constexpr ObjectId kEngineObject = 601;
inline constexpr ObjectId kSourceNamesObject = 0x01910000;
// Over USB objects cannot be listed, so these two calibrations have fixed ids.
inline constexpr ObjectId kUsbFirstCalibration = 0xF3000001;
inline constexpr ObjectId kUsbSecondCalibration = 0xF3000000;

/// A class of objects, and the object that holds them.
struct ObjectClass {
    std::uint16_t id;
    std::uint32_t parameter;
};
inline constexpr ObjectClass kMailboxClass{1002, 4033};
inline constexpr ObjectClass kFormClass{1015, 4037};
inline constexpr ObjectClass kProfileClass{1019, 101};
inline constexpr ObjectClass kJobClass{603, 0};
inline constexpr ObjectClass kCalibrationClass{1013, 101};

/// The attributes named "carried" are copied, or stored, without anything in the driver looking at them.
enum class Attribute : std::uint16_t {
    SecurityFunctions = 89,
    Resolutions = 109,
    Authentication = 115,
    Kind = 178,
    Format = 179,
    Modified = 180,
    StorageStates = 209,
    CarriedSystemWords = 210,
    ProfileFlags = 288,
    DataEntries = 1016,
    ProductName = 1056,
    CarriedSystemEntries = 1064,
    Version = 1082,
    CarriedServiceWords = 2050,
    DuplexModes = 2058,
    NamedValues = 2085,
    CarriedUnit = 2131,
    SourceUnits = 2150,
    CarriedUnitStates = 2151,
    SourceStatus = 2152,
    OutputUnits = 2153,
    FinishingFunctions = 2159,
    FinishingUnits = 2163,
    CarriedServiceState = 2228,
    JobCapabilities = 2296,
    InstalledOptions = 2297,
    SourceGroups = 2315,
    UnitGroups = 2321,
    SecureWatermark = 2372,
    PunchDie = 2404,
    Identity = 2405,
    ColorPriority = 2408,
    JobKind = 4036,
    JobState = 4121,
    JobReasons = 4122,
    BoxName = 10601,
    BoxNumber = 10617,
    BoxPurpose = 10911,
    CalibrationSummary = 11608,  ///< only in tables: the halftone type and the four texts
    HalftoneType = 11610,
    OutputDepth = 11611,
    TargetMedium = 11612,
    CalibrationTexts = 11613,
    CalibrationValues = 11614,
    CalibrationResolution = 11616,
    DensityCharacteristic = 11617,
    InputDepth = 11618,
    HalftoneOutputDepth = 11619,
    FormName = 11804,
    FormTime = 11806,
    ProfileName = 12502,
    ProfileColorSpace = 12506,
    ProfileClass = 12507,
};

enum class ListType : std::int32_t {
    IdEntries = 242,
    MediaFormA = 322,
    MediaFormB = 342,
    SourceMediaFormA = 2356,
    SourceMediaFormB = 2396,
};

/// What a packet asks for.
enum class Operation : std::uint16_t {
    SourceName = 0x2010,
    ItemProperties = 0x2014,
    NamePairs = 0x3110,
    DepartmentByName = 0x3A01,
};

/// The properties that Operation::ItemProperties can ask of ten items at once.
enum class ItemProperty : std::uint32_t { First = 5500, Second = 5501, Text = 5502, Last = 5503 };

// The status that a callback reports.
inline constexpr std::int32_t kComplete = 1;
inline constexpr std::int32_t kMoreParts = 4;
inline constexpr std::int32_t kMoreListParts = 29;
inline constexpr std::int32_t kDeclinedBusy = 9;
inline constexpr std::int32_t kDeclinedUnknown = 10;
inline constexpr std::int32_t kDeclinedUnavailable = 14;

// Attribute::DataEntries.
enum class DataKind : std::uint8_t { Memory = 2, Disk = 3, DepartmentNames = 4 };
enum class DataType : std::uint8_t { Bytes = 2, Words = 3, Numbers = 4 };
inline constexpr std::uint8_t kDataEntryReady = 4;

// Attribute::SourceUnits.
enum class SourceType : std::uint8_t { Cassette = 2, Deck = 3, Tray = 4, LargeDeck = 6 };
/// Where a source or an output unit sits.
enum class Position : std::uint8_t {
    Tray = 7,
    First = 101,  ///< among the outputs, the copy tray
    Second = 102,
    FinisherTray = 108,
    InnerTray = 119,
    Third = 121,  ///< among the outputs, the inner finisher's second tray
    Fourth = 122,
    Fifth = 123,
    FinisherSecondTray = 143,
    DeckUpper = 161,
    DeckMiddle = 162,
    DeckLower = 163,
    SecondDeckLower = 166,
    ThirdDeckLower = 169,
};

// Attribute::UnitGroups.
enum class UnitKind : std::uint8_t { Puncher = 3, Trimmer = 4, Folder = 5, Inserter = 6 };
enum class UnitFunction : std::uint8_t {
    Staple = 1,
    SaddleStitch = 2,
    TwoHoles = 3,
    TwoAndThreeHoles = 4,
    FourHolesFrance = 6,
    FourHolesSweden = 7,
    FeedsSheets = 15,
    PunchDie = 19,
};

// Attribute::FinishingFunctions.
inline constexpr std::uint8_t kStaples = 12;
inline constexpr std::uint8_t kSaddleStitches = 14;

// The first byte of a pair of Attribute::DuplexModes and of StorageStates; the second says whether it is there.
inline constexpr std::uint8_t kDuplexLongEdge = 2;
inline constexpr std::uint8_t kDuplexShortEdge = 4;
inline constexpr std::uint8_t kMailboxStorage = 3;
inline constexpr std::uint8_t kPresent = 1;

inline constexpr std::uint8_t kDepartmentAuthentication = 4;  ///< Attribute::Authentication
inline constexpr std::uint8_t kBlackAndWhitePriority = 2;     ///< Attribute::ColorPriority
inline constexpr std::uint8_t kSecuredPrintFunction = 6;      ///< Attribute::SecurityFunctions
inline constexpr std::uint8_t kProofPrintBox = 3;             ///< Attribute::BoxPurpose
inline constexpr std::uint8_t kSomePaperLevel = 254;          ///< Attribute::SourceStatus
inline constexpr std::uint8_t kDeckGroup = 11;                ///< Attribute::SourceGroups

enum class WatermarkState : std::uint8_t { On = 1, Off = 2, Forced = 3 };

// Attribute::Kind of profiles and calibrations, and Attribute::Format of profiles.
inline constexpr std::uint8_t kBuiltIn = 2;
inline constexpr std::uint8_t kAdded = 3;
inline constexpr std::uint8_t kIccFormat = 2;

}  // namespace vms::wire
