#pragma once

#include <cstdint>

// The small code sets of a device description. Any of them holds kUnknownKeyword where the file has a keyword that
// the reader does not know.

namespace vms {

inline constexpr std::uint16_t kUnknownKeyword = 0xFFFF;

/// Whether a device has a function, and whether it works as delivered.
enum class FeatureSwitch : std::uint16_t {
    Disabled = 0,  // the device cannot have it
    Off = 1,       // it is off by default, or needs an option
    On = 2,
};

/// Whether the device can have the function. An unknown keyword counts as present.
constexpr bool IsPresent(FeatureSwitch state) {
    return state != FeatureSwitch::Disabled;
}

/// A yes-or-no fact. It is no bool because an unknown keyword is set, yet not equal to True.
enum class DeviceFlag : std::uint16_t { False = 0, True = 1 };

constexpr bool IsSet(DeviceFlag flag) {
    return flag != DeviceFlag::False;
}

enum class EngineType : std::uint16_t { Laser = 2, InkJet = 4 };

enum class StorageKind : std::uint16_t { None = 0, Flash = 1, Ram = 2, HardDisk = 3 };

/// The way in which memory can be added. This driver's printers need no particular one.
enum class MemoryOption : std::uint16_t { None = 0 };

enum class PageProtection : std::uint16_t { PrinterDefault = 0, Off = 1, On = 2, Auto = 3, Special = 4 };

enum class FontEncoding : std::uint16_t {
    Standard = 0,
    Special = 1,
    IsoLatin1 = 2,
    Expert = 3,
    ExpertSubset = 4,
    Jis = 5,
    Rksj = 6,
    Euc = 7,
    ShiftJis = 8,
};

enum class FontCharacterSet : std::uint16_t {
    Standard = 0,
    OldStandard = 1,
    Special = 2,
    IsoLatin1 = 3,
    Expert = 4,
    ExpertSubset = 5,
    Jis83 = 6,
    Jis78 = 7,
    Pv83 = 8,
    Add = 9,
    Ext = 10,
    Nwp = 11,
    Jis90 = 12,
    Jis97 = 13,
};

enum class ColorSpace : std::uint16_t { None = 0, Rgb = 1, Gray = 2, Cmyk = 3, Cmy = 4 };

/// The colour space that the device assumes of its input; the values spell "NT" and "sR".
enum class ColorStandard : std::uint16_t { None = 0, Ntsc = 0x4E54, Srgb = 0x7352 };

/// How often the device can change between colour and monochrome printing.
enum class ColorSwitching : std::uint16_t { None = 0, Auto = 1, PerJob = 2, PerPage = 3 };

enum class DeviceColorMode : std::uint16_t { None = 0, Monochrome = 1, Color = 2, Auto = 3, Gray = 4 };

enum class ResolutionUnit : std::uint16_t { Dpi = 1, Inch = 2, Millimeter = 3 };

/// Windows' DMRES classes, -1 to -4, in 16 bits; Draft therefore equals kUnknownKeyword.
enum class ResolutionClass : std::uint16_t { None = 0, Draft = 0xFFFF, Low = 0xFFFE, Medium = 0xFFFD, High = 0xFFFC };

/// The gradation quality; the values are the bits per pixel and plane.
enum class PixelDepth : std::uint16_t { PrinterDefault = 0, Standard = 1, High = 2, High2 = 4 };

/// A page layout that the device can make by itself.
enum class DeviceLayout : std::uint16_t {
    None = 0,
    Stretch = 1,
    Zoom = 2,
    Fit = 3,
    TwoUp = 4,
    FourUp = 5,
    SixUp = 6,
    EightUp = 7,
    NineUp = 8,
    SixteenUp = 9,
    Twice = 16,
};

enum class CollateMethod : std::uint16_t { Auto = 0, JobSpooling = 16, Hardware = 18 };

/// Where a finisher can staple. "Two" places two staples there.
enum class StapleLocation : std::uint16_t {
    None = 0,
    Auto = 1,
    Single = 2,
    Double = 3,
    LongEdge = 4,
    ShortEdge = 5,
    LongEdgeTwo = 6,
    ShortEdgeTwo = 7,
    TopLeft = 9,
    TopCenter = 10,
    TopRight = 11,
    MiddleLeft = 12,
    MiddleCenter = 13,
    MiddleRight = 14,
    BottomLeft = 15,
    BottomCenter = 16,
    BottomRight = 17,
    TopLeftTwo = 18,
    TopCenterTwo = 19,
    TopRightTwo = 20,
    MiddleLeftTwo = 21,
    MiddleCenterTwo = 22,
    MiddleRightTwo = 23,
    BottomLeftTwo = 24,
    BottomCenterTwo = 25,
    BottomRightTwo = 26,
};

enum class FoldKind : std::uint16_t {
    None = 0,
    ZFold = 1,
    Saddle = 2,
    DoubleGate = 3,
    LeftGate = 4,
    RightGate = 5,
    LetterFold = 6,
    CrossFold = 7,
    CFold = 8,
};

/// A choice of the toner-save and smoothing lists.
enum class DeviceChoice : std::uint16_t { PrinterDefault = 0, Off = 1, On = 2 };

enum class DeviceHalftone : std::uint16_t {
    PrinterDefault = 0,
    Resolution = 1,
    Gradation = 2,
    Tone = 4,
    None = 5,
    Solid = 6,
    FineGrain = 7,
    HighResolution = 8,
    ErrorDiffusion = 9,
    Pattern1 = 11,
    Pattern2 = 12,
    Pattern3 = 13,
    Pattern4 = 14,
    Pattern5 = 15,
    Pattern6 = 16,
    Pattern7 = 17,
    Pattern8 = 18,
    Pattern9 = 19,
};

/// The objects whose greys are printed with black toner alone.
enum class GrayCompensation : std::uint16_t {
    PrinterDefault = 0,
    TextAndGraphics = 1,
    Text = 2,
    Off = 3,
    Default = 4,
    Graphics = 5,
    Images = 6,
    TextAndImages = 7,
    GraphicsAndImages = 8,
    All = 9,
};

enum class OutputFace : std::uint16_t { PrinterDefault = 0, FaceDown = 1, FaceUp = 2 };

/// Where a description keeps its conflict rules.
enum class RuleSource : std::uint16_t {
    Text = 0,        // in the description
    PackedText = 1,  // read like Text
    File = 2,        // in a tagged text file
    PackedFile = 3,  // in a file that must be converted first
    RecordFile = 4,  // in the configuration record file, which only this source has
};

}  // namespace vms
