#pragma once

// The flag bits and value codes of the core's DEVMODE blocks (private_blocks.h). "Setting n" is the legacy id.

#include <cstdint>

#include "base/flags.h"

namespace vms {

/// Setting 100, 0x20001.
enum class GeneralFlag : std::uint32_t {
    Foliamixer = 0x1,          ///< the page composer takes the job
    FoliamixerSwitch = 0x2,    ///< the user asked for the page composer; clear with 0x1 set: the composer is the caller
    PrinterProfile = 0x4,      ///< the applied profile is printer-wide
    ProfileModified = 0x8,     ///< a setting changed since the profile was applied
    ConfiguredProfile = 0x20,  ///< the applied profile comes from the configuration file
    BuiltInProfile = 0x40,     ///< the applied profile is built in; none of the three kinds: it is the user's own
    LayoutNotUnited = 0x100,   ///< the composer shows its documents with their own layouts
    LayoutUnited = 0x200,      ///< the composer shows its documents with one layout
    FoliamixerJobStore = 0x400,
    ProfileKeepsPageSize = 0x800,  ///< these three only ever change together, see kProfileKeepsPaper
    ProfileKeepsOrientation = 0x1000,
    ProfileKeepsCopies = 0x2000,
    DontDisplayUi = 0x4000,
    RepealLockButton = 0x10000,  ///< unlocks the composer's lock button and ignores it
    JobCopies = 0x20000,
    MultiBinder = 0x40000,
    DespoolPrint = 0x80000,
    SpoolOnHost = 0x100000,     ///< with the next bit: asks for a SpoolMode on merge; both ask for Auto
    SpoolInPrinter = 0x200000,  ///< asks for SpoolMode::Disabled
    NoPreview = 0x1000000,      ///< the pages show no preview; set by other programs
    ComposerHint = 0x2000000,   ///< only passed on to the page composer (request 1174)
    KwipPrint = 0x4000000,
    UseDataName = 0x20000000,  ///< a mailbox job is named after its file instead of MailboxBlock::documentName
    JobOptionA = 0x40000000,   ///< a choice of the job, not of a profile; only carried
    JobOptionB = 0x80000000,   ///< as JobOptionA
};

/// 0x3800: applying a profile keeps the job's own paper.
inline constexpr Flags<GeneralFlag> kProfileKeepsPaper = {
    GeneralFlag::ProfileKeepsPageSize, GeneralFlag::ProfileKeepsOrientation, GeneralFlag::ProfileKeepsCopies};
/// 0xC0003800: the bits that stay the job's when a program selects a profile, which brings the others.
inline constexpr Flags<GeneralFlag> kJobGeneralFlags =
    kProfileKeepsPaper | Flags{GeneralFlag::JobOptionA, GeneralFlag::JobOptionB};
/// 0x64: the bits that name the kind of the applied profile.
inline constexpr Flags<GeneralFlag> kProfileKindFlags = {GeneralFlag::PrinterProfile, GeneralFlag::ConfiguredProfile,
                                                         GeneralFlag::BuiltInProfile};
/// 0x3
inline constexpr Flags<GeneralFlag> kFoliamixerFlags = {GeneralFlag::Foliamixer, GeneralFlag::FoliamixerSwitch};

/// Setting 102, 0x20002: what the printer does with the job. Normally exactly one bit is set.
enum class JobOperation : std::uint16_t {
    Print = 0x1,
    Proof = 0x2,  ///< only other programs set and ask for it
    Store = 0x4,  ///< into a mailbox
    Interrupt = 0x8,
    Secured = 0x10,
    Foliamixer = 0x20,  ///< edit and preview in the page composer
    Promote = 0x40,
    PromoteProof = 0x80,  ///< no choice of the pages; filtered like Promote
    Hold = 0x100,
};

/// Setting 110, 0x20010. The `Pc` bits say what the computer does in place of the device.
enum class PrintFlag : std::uint32_t {
    TwoSided = 0x1,
    OutputSizeDiffers = 0x2,  ///< the output paper is chosen apart from the page size
    PcStretch = 0x4,
    PcBooklet = 0x8,
    PcNup = 0x10,
    PcCollate = 0x20,
    PcBind = 0x40,
    PcReverse = 0x80,
    PosterReverse = 0x400,
    DeviceBind = 0x800,
    JobDivide = 0x1000,  ///< LayoutBlock::jobDivideCount is in force
    PcPaperSelection = 0x2000,
    PcAutoColour = 0x4000,
    PcStamp = 0x8000,
    PcPoster = 0x10000,
    PcCatalog = 0x20000,
    NupPattern1 = 0x40000,  ///< pages are fitted inside the device's margins
    AppBooklet = 0x80000,   ///< the application has imposed the booklet
    AppLayout1 = 0x100000,  ///< bits 20 to 25 hold one of six values of request 0x100C9; only carried
    AppLayout2 = 0x200000,
    AppLayout3 = 0x400000,
    AppLayout4 = 0x800000,
    AppLayout5 = 0x1000000,
    AppLayout6 = 0x2000000,
};

/// Setting 124 (304), 0x20012.
enum class PageLayout : std::uint8_t {
    Normal = 0,
    Scaling = 1,
    Booklet = 2,
    Nup = 3,
    Catalog = 4,  ///< written by older drivers; becomes Normal
    Poster = 5,
};

/// Setting 220, 0x20040 (the second word of general flags).
enum class RenderFlag : std::uint32_t {
    PurposeApplied = 0x1,  ///< set by every default and print purpose
    ManualColour = 0x2,    ///< the user set the colour matching; print purposes leave it alone
    VeluTone = 0x4,
    VeluToneAll = 0x8,
    VeluToneVivid = 0x10,
    ScreenInUse = 0x40,        ///< QualityBlock::screenMode is not Off
    PurposeOption = 0x200,     ///< set by the print purpose for the renderer; only carried
    DownloadFonts = 0x400,     ///< only request 0x10019 tests it
    SubstituteFonts = 0x800,   ///< TrueType fonts are replaced by the substitution table
    FontsAsGraphics = 0x1000,  ///< request 0x10019, in raster mode
    DeviceFonts = 0x2000,      ///< told to the page composer (requests 1077 and 1146)
    AutoColour = 0x4000,       ///< the device detects colour pages
    MetafileSpooling = 0x8000,
    SpoolSwitch = 0x10000,     ///< metafile spooling is in force for this job
    ModelDefaults = 0x20000,   ///< set by the model's defaults and every print purpose; only carried
    KeepIcmMethod = 0x800000,  ///< packing leaves dmICMMethod as it is, see JobBlock::savedIcmMethod
};

/// 0x1C
inline constexpr Flags<RenderFlag> kVeluToneFlags = {RenderFlag::VeluTone, RenderFlag::VeluToneAll,
                                                     RenderFlag::VeluToneVivid};
/// 0x18000
inline constexpr Flags<RenderFlag> kMetafileFlags = {RenderFlag::MetafileSpooling, RenderFlag::SpoolSwitch};

/// Setting 222 (321), 0x20043.
enum class ColourMode : std::uint8_t { Mono = 0, Colour = 1, Auto = 2, Grey = 3 };

/// Setting 226 (322), 0x20044: whether pages are sent as drawing commands or as a finished image.
enum class GraphicsMode : std::uint8_t { Vector = 0, Raster = 1, Auto = 2 };

/// Setting 121 (301), 0x30003, and its copies 193 and 194.
enum class BindingLocation : std::uint8_t {
    LongLeftTop = 0,
    LongRightBottom = 1,
    ShortTopRight = 2,
    ShortBottomLeft = 3,
    Unset = 255,
};

constexpr bool IsLongEdge(BindingLocation location) {
    return location == BindingLocation::LongLeftTop || location == BindingLocation::LongRightBottom;
}
constexpr bool IsShortEdge(BindingLocation location) {
    return location == BindingLocation::ShortTopRight || location == BindingLocation::ShortBottomLeft;
}

/// Setting 126 (305), 0x30005: the pages on a side under PageLayout::Nup.
enum class NupPages : std::uint8_t { Two = 0, Four = 1, Six = 2, Eight = 3, Nine = 4, Sixteen = 5, Unset = 255 };

/// Whether that many pages lie across the sheet, so that it is used in the other orientation.
constexpr bool TurnsSheet(NupPages pages) {
    return pages == NupPages::Two || pages == NupPages::Six || pages == NupPages::Eight;
}

/// Setting 127 (306), 0x30006. The first four serve two pages on a side.
enum class PageOrder : std::uint8_t {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
    AcrossFromLeft = 4,
    AcrossFromRight = 5,
    DownFromLeft = 6,
    DownFromRight = 7,
};

/// Setting 128 (307), 0x30007.
enum class PosterSize : std::uint8_t { TwoByTwo = 0, ThreeByThree = 1, FourByFour = 2 };

/// Setting 130, 0x30010 (the finishing flags of the layout block).
enum class BookletFlag : std::uint32_t {
    CentreFoldStaple = 0x1,
    DivideIntoSets = 0x2,
    UseMargin = 0x4,
    TurnBinding = 0x8,
    PlainJobOnly = 0x8000,  ///< named for its one effect: a profile with it suits no account, mailbox or held job
};

/// Setting 132 (310), 0x30012.
enum class BookletBinding : std::uint8_t { LeftTop = 0, RightBottom = 1 };

/// Setting 140 (311), 0x30020: the frame around each page.
enum class Edging : std::uint8_t {
    None = 1,
    SolidLine = 2,
    DashLine = 3,
    DottedLine = 4,
    DashDot = 5,
    DashDotDot = 6,
    ShadeSolidLine = 7,
    Transparency = 8,
    DoubleLine = 9,
    PageBorder = 10,
    Corner = 11,
    Last = 12,  ///< accepted in a DEVMODE, offered nowhere
};

/// Settings 141 to 143: where the date, the user name and the page number are printed.
enum class TextPosition : std::uint16_t {
    UpperLeft = 0x1,
    UpperCentre = 0x2,
    UpperRight = 0x4,
    LowerLeft = 0x8,
    LowerCentre = 0x10,
    LowerRight = 0x20,
    Printed = 0x1000,  ///< without it the position does not count
};

// Setting 221, 0x40001: the print purpose (colour objective).
inline constexpr std::int16_t kCustomPurpose = 0;
inline constexpr std::int16_t kGeneralPurpose = 7;
inline constexpr std::int16_t kPurposeEdited = 0x80;  ///< added once the quality settings were edited by hand

/// Setting 233 (329), 0x40006: the special screen of a print purpose.
enum class ScreenMode : std::uint8_t { Off = 0, On = 1, Auto = 2 };

/// Setting 234 (330), 0x40007: whether JPEG images go to the printer undecoded.
enum class JpegThrough : std::uint8_t { Auto = 0, On = 1, Off = 2 };

/// Setting 190, 0x60001: the output method and what the finisher does.
enum class FinisherFlag : std::uint32_t {
    Sort = 0x1,
    Reverse = 0x4,
    FaceUp = 0x8,
    Staple = 0x10,
    Punch = 0x20,
    ZFold = 0x40,
    Rotate = 0x80,
    Group = 0x100,
    Offset = 0x200,   ///< cleared by every output method; PostScript models use OutputFlag::Shift
    Mailbox = 0x400,  ///< always removed by validation
    Mechanical = 0x800,
    MechanicalBin = 0x1000,
    MechanicalMailbox = 0x2000,  ///< always removed by validation
    BinStack = 0x10000,
    BinUserSeparate = 0x20000,
    /// Set by no page of this driver; its only effect is a line of the summary, on devices whose description asks
    /// for it (DeviceFeatures::extraFinishingLine).
    Extra = 0x80000000,
};

/// 0x111: none of these means that the output method is "off".
inline constexpr Flags<FinisherFlag> kOutputMethodFlags = {FinisherFlag::Sort, FinisherFlag::Staple,
                                                           FinisherFlag::Group};

/// Setting 170, 0x70001: the second style of each overlay mode.
enum class OverlayFlag : std::uint32_t {
    UseWithSecondStyle = 0x2,
    CreateWithSecondStyle = 0x4,
};

/// Setting 171 (312), 0x70002.
enum class OverlayMode : std::uint8_t { Off = 0, CreateForm = 1, UseForm = 2 };

/// Setting 150, 0x80001.
enum class WatermarkFlag : std::uint32_t {
    On = 0x1,
    Defined = 0x2,       ///< set whenever a watermark record is applied
    Alternate = 0x4,     ///< only passed on to the page composer
    Overprint = 0x8,     ///< print choice 0 of a watermark record
    Transparent = 0x10,  ///< print choice 1
    Framed = 0x20,
    CircularFrame = 0x40,
    RisingDiagonal = 0x80,
    FallingDiagonal = 0x100,
    CustomAngle = 0x200,
    FirstPageOnly = 0x400,
};

// Setting 159, 0x80007: the watermark's angle in tenths of a degree.
inline constexpr std::int16_t kRisingAngle = 450;
inline constexpr std::int16_t kFallingAngle = -450;
/// The renderer reads a custom angle (-180 to 180 degrees) negated and offset by a full turn.
constexpr std::int16_t CustomWatermarkAngle(int degrees) {
    return static_cast<std::int16_t>((-360 - degrees) * 10);
}

/// Setting 200, 0x90001.
enum class PaperSourceFlag : std::uint32_t {
    Inserter = 0x1,  ///< a cover comes from the inserter
    PrintOnInterleaf = 0x2,
};

/// Setting 201 (319), 0x90002: which pages have a source of their own.
enum class PaperSelection : std::uint8_t {
    AllPages = 0,
    FirstLast = 1,
    FirstSecondLast = 2,
    Transparency = 3,  ///< interleaf sheets between transparencies
    AddCover = 4,
    InsertSheet = 5,
};

}  // namespace vms
