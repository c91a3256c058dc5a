#pragma once

// The flag bits and value codes of the PostScript model's part of a DEVMODE (ps_model_part.h). "At n" is the byte
// offset in that part. Where a comment gives only a caption, the device alone knows what the switch does: the driver
// carries it, validates it and prints it in the settings summary under that string.

#include <cstdint>

#include "base/flags.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/stored_field.h"

namespace vms {

/// The word at 0.
enum class QualityFlag : std::uint32_t {
    ColourCorrection = 0x80,      ///< caption 13913; excludes matching by the system and raster mode
    TonerDensity = 0x100,         ///< QualityPart::tonerDensity is in force
    DeviceMatching = 0x200,       ///< the printer matches the colours
    OneBit = 0x800,               ///< mode detail "BPP1"
    DeviceLinkMatching = 0x1000,  ///< the printer matches with its own intents
    DensityFine = 0x2000,
    Sharpness = 0x4000,
    OneBitSurface = 0x8000,  ///< a one-bit page is also drawn on a one-bit surface
    ImageCollectively = 0x10000,
    TextEnhancement = 0x40000,   ///< caption 18076
    ResolutionMode = 0x80000,    ///< caption 13897; needs 24 bits a pixel
    TwoColour = 0x100000,        ///< caption 18195, with QualityPart::secondColour
    FineAdjustment = 0x200000,   ///< QualityPart::fineBlack to fineYellow are in force
    EdgeEnhancement = 0x400000,  ///< caption 18297
};

/// 0x200100: "Quality$TonerDensityAdjust".
inline constexpr Flags<QualityFlag> kDensityAdjustFlags = {QualityFlag::TonerDensity, QualityFlag::FineAdjustment};
/// 0x1200
inline constexpr Flags<QualityFlag> kDeviceMatchingFlags = {QualityFlag::DeviceMatching,
                                                            QualityFlag::DeviceLinkMatching};

/// The word at 40. Where the model has no such switch, validation sets every other bit.
enum class MatchingFlag : std::uint32_t {
    PurposeIntents = 0x1,  ///< the intents follow the general print purpose
};

/// At 5: which of the three columns of a print purpose applies (the halftone state).
enum class PurposeColumn : std::uint8_t { Draft = 0, Standard = 1, Fine = 2 };

/// At 37 and 44.
enum class Smoothing : std::uint8_t { PrinterDefault = 0, Off = 1, Smooth1 = 2, Smooth2 = 3 };
/// At 46.
enum class ImageCompression : std::uint8_t { PrinterDefault = 0, Quality = 1, Standard = 2, Speed = 3 };
/// At 48.
enum class LineControl : std::uint8_t { PrinterDefault = 0, Resolution = 1, Gradation = 2 };

inline constexpr std::uint8_t kDensityAdjustmentOff = 5;  ///< at 45; 0 to 4 are -2 to +2
inline constexpr std::uint8_t kSharpnessOff = 7;          ///< at 47; 0 to 6 are -3 to +3
inline constexpr std::uint8_t kNeutralTonerDensity = 9;   ///< at 54 to 57; 1 to 17 are -8 to +8

/// The word at 88.
enum class OutputFlag : std::uint32_t {
    StartingPoint = 0x2,  ///< print from the corner of the sheet, with OutputPart's own margins
    SkipTraySizeCheck = 0x4,
    Rotate180 = 0x8,
    DuplexCheckOn = 0x10,
    ShiftOrigin = 0x20,        ///< the drawing shift is in force
    ApplicationSwitch = 0x40,  ///< other programs set and read it (requests 0x10063, 2077 and 2083)
    UserDuplexCheckOff = 0x80,
    UseApplicationText = 0x100,  ///< request 0x100E1, with OutputPart::applicationText
    ShiftInForce = 0x200,        ///< validation's copy of Shift
    Shift = 0x400,
    ResetShift = 0x800,  ///< the user turned the shift off
    EmbedDocumentNumber = 0x1000,
    Trim = 0x2000,
    ManualTrimWidth = 0x4000,
    TrimInMillimetres = 0x8000,
    StackerShift = 0x10000,
    BindMarginInch = 0x20000,
    PaperSaving = 0x40000,  ///< caption 13760
    FullColourFix = 0x80000,
    FixingBoost = 0x100000,       ///< caption 13786
    FineRegistration = 0x200000,  ///< caption 13787
    BookletInDevice = 0x400000,
    CreepCorrection = 0x800000,
    PerfectBinding = 0x1000000,        ///< the binding print mode
    MixedShortEdgeOutput = 0x4000000,  ///< the output size is the one of the mixed pair that feeds short edge first
    MixedLongEdgeOutput = 0x8000000,
    CustomCoverPaper = 0x10000000,
    CustomBodyPaper = 0x20000000,
    CFold = 0x40000000,
    SecureWatermark = 0x80000000,
};

/// 0xC000000
inline constexpr Flags<OutputFlag> kMixedSideFlags = {OutputFlag::MixedShortEdgeOutput,
                                                      OutputFlag::MixedLongEdgeOutput};

/// The word at 92.
enum class MixedPaperFlag : std::uint16_t {
    On = 0x1,
    SecondSize = 0x2,  ///< only the preview tests it
};

/// At 94.
enum class MixedPaperSize : std::uint8_t {
    None = 0,
    A3A4 = 1,
    A4A5 = 2,
    B4B5 = 3,
    Letter11x17 = 4,
    LetterLegal = 5,
    Any = 6,
};

/// At 135.
enum class SkipWhitePage : std::uint8_t { Panel = 0, Auto = 1, Off = 2, Auto2 = 3 };

/// The word at 200.
enum class BannerFlag : std::uint32_t {
    On = 0x100000,
    PrintedByComposer = 0x200000,  ///< the page composer sets it (request 1161)
};

/// The word at 204.
enum class BannerPaperFlag : std::uint32_t { SelectByType = 0x2 };

/// At 223.
enum class SpecialImageProcessing : std::uint8_t { Panel = 0, None = 1, Level1 = 2, Level2 = 3 };
/// At 224.
enum class PlainPaperMode : std::uint8_t { PrinterDefault = 0, Off = 1, Mode1 = 2, Mode2 = 3, Mode3 = 4, On = 5 };
/// At 232.
enum class CreepSetting : std::uint8_t { Device = 0, EntireCopy = 1, PerPage = 2 };
/// At 240.
enum class CoverPrinting : std::uint8_t { None = 0, CoverPage = 2 };
/// At 241, 242, 388, 390 and in an Insertion.
enum class PrintedSides : std::uint16_t { None = 0, Front = 1, Back = 2, Both = 3 };
/// At 254.
enum class SpecialService : std::uint8_t {
    PrinterDefault = 0,
    Mode1 = 1,
    Mode2 = 2,
    Mode3 = 3,
    Mode4 = 4,
    Off = 9,
    On = 10,
};
/// At 280.
enum class TransparencyPrinting : std::uint8_t { Transmissive = 0, Reflective = 1 };

/// The word at 300.
enum class FinishingFlag : std::uint32_t {
    BookletInApplication = 0x1,
    CentreFold = 0x2,
    MiddleFold = 0x4,
    AccordionFold = 0x8,
    FourPanelFold = 0x10,
    StackByCopies = 0x40,
    FinishByTrimming = 0x80,  ///< the printer-class item's bit; PostScript uses JobOptionFlag::FinishByTrimming
    CurlAdjustment = 0x200,
    DuplexCheckByPanel = 0x400,
    UserDuplexCheckOn = 0x800,
    Flatten = 0x1000,
    TrimForeEdgeOnly = 0x2000,
    RegistrationNeedsVector = 0x4000,  ///< raster mode clears it together with OutputFlag::FineRegistration
    QuietOutput = 0x8000,              ///< caption 18335
};

/// 0x1C: the folds beside FinisherFlag::ZFold and OutputFlag::CFold.
inline constexpr Flags<FinishingFlag> kSheetFoldFlags = {FinishingFlag::MiddleFold, FinishingFlag::AccordionFold,
                                                         FinishingFlag::FourPanelFold};

/// At 316.
enum class PunchKind : std::uint8_t { None = 0, On = 1, TwoHoles = 2, FourHoles = 3, MultiHole = 4 };

/// The word at 332.
enum class SourceFlag : std::uint32_t {
    ManualTwoSided = 0x1,
    SelectByType = 0x2,         ///< paper is chosen by its type, not by its source
    BookCoverWarningOff = 0x8,  ///< the user has asked not to see that warning again
    ContinuousFeed = 0x10,      ///< caption 13870
    InsertedTabNotShifted = 0x20,
    CreatedTabNotShifted = 0x40,
    PauseForManualFeed = 0x80,  ///< caption 13871
    MediaForbidsShift = 0x200,
    UseStoredMediaSet = 0x400,    ///< the user's own copy of the available media counts
    TraySwitching = 0x800,        ///< caption 18341
    MatchFeedDirection = 0x1000,  ///< caption 18342
};

/// The word at 374.
enum class SheetFlag : std::uint16_t {
    FrontCover = 0x1,
    BackCover = 0x2,
    InsertionPaper = 0x4,
    ChapterPaper = 0x8,
    IndexPaper = 0x10,       ///< tab sheets are inserted
    PrintOnTabPaper = 0x20,  ///< the job itself prints on tab paper
};

/// 0x3
inline constexpr Flags<SheetFlag> kCoverFlags = {SheetFlag::FrontCover, SheetFlag::BackCover};
/// 0x1C: at most one of them is set.
inline constexpr Flags<SheetFlag> kInsertedSheetFlags = {SheetFlag::InsertionPaper, SheetFlag::ChapterPaper,
                                                         SheetFlag::IndexPaper};

/// At 376 and 378: the unit in which a tab shift is shown.
enum class ShiftUnit : std::uint16_t { Millimetres = 0, Inches = 1, Unset = 9 };

/// The word at 908.
enum class PaperFlag : std::uint32_t {
    Millimetres = 0x1,
    Inches = 0x2,           ///< sizes are shown in inches
    PrefixDateText = 0x10,  ///< the line of annotations that begins with the date begins with the driver's text for it
};

/// At 1036: where the job's department account comes from.
enum class JobAccountMode : std::uint8_t { FromPrinter = 0, None = 1, FromJob = 2 };

/// The word at 1108.
enum class ApplicationFlag : std::uint32_t {
    ChoiceOne = 0x1,  ///< with the next bit: the three-way value of request 0x100E3
    ChoiceTwo = 0x2,
    ComposerValues = 0x4,           ///< ApplicationPart::composerValues are set
    OpenedByApplication = 0x8,      ///< another program opened the property sheet (request 0x1002B)
    DirectPrint = 0x10,             ///< the direct-print application ("uKAB") is the caller
    CustomBindingSizes = 0x20,      ///< offers the user-defined size for binding; "fore edge only" reports as manual
    ApplicationSwitch = 0x40,       ///< request 0x101AB
    BuildingRequestList = 0x10000,  ///< guards the request-support test against re-entry
};

/// At 1128 and 1130: where an overlay form is kept.
enum class FormLocation : std::int16_t { Host = 0, Device = 1, PageDescription = 2 };
/// At 1132.
enum class OverlayStyle : std::int16_t { AllPages = 0, FrontOnly = 1, BackOnly = 2 };
/// At 1222.
enum class ClearTonerMode : std::uint8_t { Off = 0, CreateForm = 1, WholePage = 2, UseForm = 3 };
/// The byte at 1238.
enum class HoldQueueFlag : std::uint8_t { NameNotUsed = 0x1 };

/// The word at 1292.
enum class PsFlag : std::uint32_t {
    Mirror = 0x1,
    Negative = 0x2,
    Standard = 0x10,  ///< set by the defaults; only carried
    GreyMode = 0x20,
    HighSpeed = 0x200,
    Threshold = 0x400,
};

/// At 1296.
enum class FontDownloadType : std::int16_t { Type1 = 0, Type32 = 2, Type42 = 3 };
/// At 1300.
enum class PsOutputFormat : std::int16_t { Optimised = 0, Eps = 1, Archive = 2 };
/// At 1318.
enum class GreyConversion : std::uint8_t { Unset = 0, Srgb = 1, Ntsc = 2, UniformRgb = 3 };
/// At 1319.
enum class DotGain : std::uint8_t { Unset = 0, MinusTen = 1, MinusFive = 2, Standard = 3, PlusFive = 4, PlusTen = 5 };
/// At 1322.
enum class TonerVolume : std::int16_t { PrinterDefault = 0, Normal = 1, GradationPriority = 2, TextPriority = 3 };

/// The word at 1652.
enum class JobOptionFlag : std::uint32_t {
    BindingPaperByType = 0x1,
    FinishByTrimming = 0x2,
    JobNote = 0x4,
};

/// In the subset-staple list at 1656: the subset is not stapled.
inline constexpr StapleLocation kSubsetNotStapled{99};

/// The word at 1956.
enum class UnitFlag : std::uint32_t {
    Inches = 0x1,
    Millimetres = 0x2,
    CustomPaperSize = 0x20,
};

/// At 2050 (request 0x1018F): the language in which the direct-print application sends its job.
enum class DirectPrintMode : std::uint8_t { PostScript = 1, Pdf = 2, Ppml = 3 };

/// At 2056.
enum class MatchingMethod : std::int16_t {
    PrinterDefault = 0,
    Saturation = 1,
    PerceptualMonitor = 2,
    PerceptualPhoto = 3,
    Colorimetric = 4,
    Vivid = 5,
};

/// At 2070: the halftone of black-and-white data.
enum class MonoHalftone : std::int16_t {
    PrinterDefault = 0,
    Resolution = 1,
    Gradation = 2,
    Legacy = 9,  ///< accepted in a DEVMODE, offered nowhere
    Pattern1 = 11,
    Pattern2 = 12,
    Pattern3 = 13,
    Pattern4 = 14,
    Pattern5 = 15,
    Pattern6 = 16,
    Pattern7 = 17,
    Custom = 21,
    HighResolution = 22,
    Last = 23,  ///< accepted in a DEVMODE, offered nowhere
};

/// At 2852 and 2853.
enum class ProfileMatching : std::uint8_t { Icc = 0, DeviceLink = 1 };

}  // namespace vms
