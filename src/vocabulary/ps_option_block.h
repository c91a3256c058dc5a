#pragma once

#include <cstddef>
#include <cstdint>

#include "base/flags.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/media_set.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"

// The PostScript model's part of a printer's core data: what is installed in the device and how it is set up.
// "Word n" is the u32 at byte 4n, which is how the device-option items and other programs count.

namespace vms {

/// Installed paper decks and cassettes (word 0, flags A). A description names each source unit by its bit.
enum class Feeder : std::uint32_t {
    CassetteUnit = 0x1,    ///< "Device$OptCass": two further cassettes
    EnvelopeFeeder = 0x4,  ///< takes the place of the first or second cassette
    SideDeck = 0x8,        ///< "SIDEPAPERDECK"
    LargeDeck = 0x10,      ///< "LARGEPAPERDECK"
    BulkDeck = 0x20,       ///< "BULKDECK"
    TwoBulkDecks = 0x40,   ///< "OVERBULKDECK"
    OneCassette = 0x80,    ///< on the universal models these four count all cassettes, elsewhere the added ones
    TwoCassettes = 0x100,
    ThreeCassettes = 0x200,
    FourCassettes = 0x400,
    MultiDrawerDeck = 0x800,     ///< "MLTSTGDECK"
    ThreeBulkDecks = 0x1000,     ///< "THIRDBULKDECK"
    UniversalSideDeck = 0x2000,  ///< the side deck of the universal models
};

/// Installed finishers and their units (word 1, flags B). A description names each output unit by its bit.
enum class Finisher : std::uint32_t {
    InnerTray = 0x1,      ///< "TRAY_IN", "INNER2WAYTRAY"
    Staple = 0x2,         ///< "FIN_NOR_01"
    StapleSecond = 0x4,   ///< "FIN_NOR_02", of the second family
    Saddle = 0x8,         ///< "FIN_SAD_01"
    SaddleSecond = 0x10,  ///< "FIN_SAD_02"
    Stacker = 0x20,       ///< "STK_1"
    TwoStackers = 0x40,   ///< "STK_2"
    CopyTray = 0x80,
    OptionTray = 0x100,
    ShiftTray = 0x200,         ///< "TRAY_SF"
    InnerFinisher = 0x400,     ///< "FIN_STP"
    UniversalStapler = 0x800,  ///< any finisher that staples, on the universal models
    Trimmer = 0x1000,          ///< cuts the fore edge
    TopBottomTrimmer = 0x2000,
    PerfectBinder = 0x4000,
    InsertionUnit = 0x8000,  ///< "INS_1"
    FoldingUnit = 0x10000,
    InsertionFoldingUnit = 0x20000,
    MultiInsertionUnit = 0x40000,  ///< "INS_2", with three trays
    UniversalSaddle = 0x80000,     ///< any finisher that saddle-stitches, on the universal models
    InnerBookletTrimmer = 0x100000,

    // Masks, for HasAny.
    AnyFirstFamily = Staple | Saddle,                                         ///< 0xA
    AnySecondFamily = StapleSecond | SaddleSecond,                            ///< 0x14
    AnyStacker = Stacker | TwoStackers,                                       ///< 0x60
    AnyInserter = InsertionUnit | InsertionFoldingUnit | MultiInsertionUnit,  ///< 0x68000
    AnyTrimmer = Trimmer | TopBottomTrimmer | InnerBookletTrimmer,            ///< 0x103000
    Any = 0xFFFFFF,
};

/// What the installed folding unit can do (word 2).
enum class FoldUnit : std::uint32_t { ZFold = 0x1, CFold = 0x2 };

/// Other options and switches of the device settings page (word 3, flags C).
enum class DeviceOption : std::uint32_t {
    DuplexUnit = 0x1,
    HardDisk = 0x2,
    Resolution1200 = 0x10,
    SecureWatermark = 0x20,
    AskBoxNumber = 0x40,    ///< "Device$BoxNumber"
    ForcedMailbox = 0x100,  ///< every job is stored
    DepartmentManagement = 0x200,
    SetUserName = 0x400,  ///< jobs carry the name that jobOwnerSource picks; secured print starts from the stored PIN
    BrandMediaLoaded = 0x800,  ///< some source holds one of the device's own media
    BlackAndWhitePriority = 0x1000,
    SecuredPrint = 0x2000,           ///< "Device$ZVUSecurePrint"
    StripApplicationName = 0x4000,   ///< from document names
    ConfirmUserName = 0x8000,        ///< the default of the user's own switch
    ConfirmUserNameFixed = 0x10000,  ///< users cannot change it
    SkipBrandMediaCheck = 0x20000,   ///< brand media count as present and suitable
};

/// What the device's function version supports (word 4, flags D). SetModelOptionDefaults derives them.
enum class DeviceFunction : std::uint32_t {
    Preserved = 0x1,  ///< the one bit that a change of version leaves alone
    FrontBackImageShift = 0x2,
    LocalPaperSizes = 0x4,     ///< sources may hold 8K and 16K
    SdkVersionedAnswer = 0x8,  ///< bit 3: the answer to request 0x1016A
    PerfectBinding = 0x10,
    SecureWatermark = 0x40,
    TabShift = 0x80,
    BrandMedia = 0x100,  ///< the device keeps a list of its own media
    FoldPatterns = 0x200,
    ImageCollectively = 0x400,
    FinishingAdjustment = 0x800,  ///< bit 11
    SdkNoCapability16 = 0x1000,   ///< bit 12: takes 16 from the answer to request 0x10044
    TopBottomTrim = 0x8000,       ///< bit 15
    CopiesPerStack = 0x40000,
    HoldQueue = 0x80000,             ///< bit 19
    ShortHoldQueueField = 0x200000,  ///< bit 21: request 0x10196 answers 8, not 12
    LongPaper = 0x400000,
    IlluminantProfiles = 0x800000,  ///< bit 23
    SpotColorMatching = 0x1000000,  ///< bit 24
    TwoColorPrinting = 0x2000000,   ///< bit 25
    DirectPpml = 0x4000000,         ///< bit 26
    FoldWithoutStaple = 0x8000000,  ///< bit 27
    DirectPdf = 0x10000000,         ///< bit 28
    DirectPrintMode = 0x20000000,   ///< bit 29: request 0x101A1

    // Stored for the rendering half; nothing here reads them.
    RendererA = 0x2000,
    RendererB = 0x4000,
    RendererC = 0x10000,
    RendererD = 0x100000,
};

/// More of the same (word 5).
enum class FunctionExtension : std::uint32_t { SecuredPin = 0x1 };

/// The installed puncher (word 66).
enum class Puncher : std::uint32_t {
    TwoHoles = 0x1,
    TwoAndThreeHoles = 0x2,
    FourHolesFrance = 0x4,  ///< punches two holes as well
    FourHolesSweden = 0x8,
    Professional = 0x10,  ///< "Device$ProPuncher", with the die in dieName
    Any = 0xFFFFFF,
};

/// Whose name a job carries.
enum class JobOwnerSource : std::uint8_t { LogonName = 0, ComputerName = 1, TypedName = 2 };

/// A device's function (specification) version: the major number in the high byte.
enum class FunctionVersion : std::uint32_t {
    None = 0,
    V1 = 256,
    V2 = 512,
    V3 = 768,
    V4 = 1024,
    V5 = 1280,
    V6 = 1536,
    V7 = 1792,
    V8 = 2048,
    V9 = 2304,
    V10 = 2560,
};

/// How PostScript data are sent. The dialog takes any other value, as in a fresh block, for Ascii.
enum class PsOutputProtocol : std::uint16_t { Ascii = 1, Binary = 2 };

enum class PsOutputOption : std::uint32_t {
    EndOfJobBefore = 0x1,  ///< check box 27403
    EndOfJobAfter = 0x2,   ///< check box 27404
    NoScaling = 0x4,       ///< applications are not offered dmScale
};

/// Combo box 27405 of the PostScript options.
enum class PsErrorPrinting : std::uint16_t { PrinterDefault = 0, On = 1, Off = 2 };

/// The kind of device that a universal model's printer is set up for (byte 2536).
enum class UniversalDevice : std::uint8_t {
    SmallMonochrome = 0x1,
    SmallColor = 0x2,
    LargeMonochrome = 0x4,
    LargeColor = 0x8,

    // Masks, for HasAny.
    AnySmall = SmallMonochrome | SmallColor,  ///< takes nothing larger than Legal
    AnyMonochrome = SmallMonochrome | LargeMonochrome,
    AnyColor = SmallColor | LargeColor,
};

/// Whether the printer may take a source by itself when a job's paper is loaded in it (the media-table flag).
enum class AutoSelection : std::uint16_t { Unset = 0, On = 1, Off = 2 };

/// In SourceSetting::paper: the source takes any size (-3, 65533).
inline constexpr PaperId kFreeSizePaper{0xFFFD};
/// In SourceSetting::media (-2).
inline constexpr MediaType kMediaNotReported{0xFFFE};
/// In SourceSetting::level.
inline constexpr std::int16_t kLevelNotReported = -2;
inline constexpr std::int16_t kLevelSomePaper = -3;

/// What one paper source holds. The rows in use end at the first without a bin id.
struct SourceSetting {
    wchar_t name[34]{};
    BinId bin{};
    PaperId paper{};
    AutoSelection autoSelection{};
    std::int16_t level = 0;     ///< percent full (word B)
    MediaType media{};          ///< word A
    std::uint16_t brandId = 0;  ///< the key word; not 0 when the source holds one of the device's own media
    char paperName[18]{};       ///< the name that the device gives the source's paper, ANSI
    std::uint8_t reserved[34]{};
};
static_assert(sizeof(SourceSetting) == 132);
static_assert(offsetof(SourceSetting, bin) == 68);
static_assert(offsetof(SourceSetting, media) == 76);
static_assert(offsetof(SourceSetting, paperName) == 80);

struct PsOptionBlock {
    Flags<Feeder> feeders;                // word 0
    Flags<Finisher> finishers;            // word 1
    Flags<FoldUnit> foldUnit;             // word 2
    Flags<DeviceOption> options;          // word 3
    Flags<DeviceFunction> functions;      // word 4
    Flags<FunctionExtension> extensions;  // word 5
    std::uint8_t reserved24[240]{};
    Flags<Puncher> punchers;        // word 66
    wchar_t dieName[14]{};          // words 67 to 73
    std::uint32_t memorySize = 0;   // word 74: added memory in bytes, at 1,024,000 to the megabyte
    std::uint32_t memoryExtra = 0;  // word 75: cleared with it
    wchar_t departmentId[16]{};     // byte 304: the user's, loaded at every validation
    wchar_t departmentPin[8]{};     // byte 336
    std::uint8_t departmentPadding[16]{};
    std::uint32_t departmentPinEnabled = 0;     // word 92: users may enter a PIN (check box 24726)
    std::uint32_t departmentPinRequired = 0;    // word 93: as told to applications
    std::uint32_t departmentBlackAndWhite = 0;  // word 94: check box 24727
    std::uint32_t reserved380 = 0;
    std::uint32_t departmentSkipVerify = 0;  // word 96: id and PIN are accepted without asking the printer
    JobOwnerSource jobOwnerSource{};         // byte 388
    std::uint8_t reserved389 = 0;
    wchar_t jobOwnerName[34]{};  // byte 390
    std::uint16_t reserved458 = 0;
    std::uint32_t userNameFixed = 0;         // word 115
    wchar_t defaultPin[8]{};                 // byte 464: of secured print
    std::uint32_t confirmUserInfo = 0;       // word 120: the default of the user's own switch
    std::uint32_t confirmUserInfoFixed = 0;  // word 121
    MediaSet availableMedia;                 // words 122 to 125, byte 488
    std::uint8_t availableMediaPadding[3]{};
    std::uint32_t mediaFromDevice = 0;  // word 126, byte 504: 1 once the device has reported its sources
    SourceSetting sources[15]{};        // byte 508
    std::uint32_t deviceWords[4]{};     // words 622 to 625: the device's version record
    FunctionVersion version{};          // word 626, byte 2504
    std::uint32_t inserterFeeds = 0;    // word 627, byte 2508: 1 when the inserter is used as a paper source
    PsOutputProtocol psProtocol{};      // byte 2512
    std::uint16_t reserved2514 = 0;
    Flags<PsOutputOption> psOptions;    // byte 2516
    PsErrorPrinting psErrorPrinting{};  // byte 2520
    std::uint16_t reserved2522 = 0;
    std::uint32_t jobCapabilities = 0;       // word 631: bit n for value n + 1 of the device's first list
    std::uint32_t moreJobCapabilities = 0;   // word 632, byte 2528: the same of its second list
    std::uint32_t configurationFetched = 0;  // word 633
    Flags<UniversalDevice> universalDevice;  // word 634, byte 2536
    std::uint8_t universalDeviceSerial = 0;  // byte 2537: a DEVMODE that holds another value resets its colour mode
    std::uint16_t reserved2538 = 0;
};
static_assert(sizeof(PsOptionBlock) == 2540);
static_assert(offsetof(PsOptionBlock, functions) == 16);
static_assert(offsetof(PsOptionBlock, extensions) == 20);
static_assert(offsetof(PsOptionBlock, punchers) == 264);
static_assert(offsetof(PsOptionBlock, dieName) == 268);
static_assert(offsetof(PsOptionBlock, memorySize) == 296);
static_assert(offsetof(PsOptionBlock, departmentId) == 304);
static_assert(offsetof(PsOptionBlock, departmentPin) == 336);
static_assert(offsetof(PsOptionBlock, departmentPinEnabled) == 368);
static_assert(offsetof(PsOptionBlock, departmentBlackAndWhite) == 376);
static_assert(offsetof(PsOptionBlock, departmentSkipVerify) == 384);
static_assert(offsetof(PsOptionBlock, jobOwnerSource) == 388);
static_assert(offsetof(PsOptionBlock, jobOwnerName) == 390);
static_assert(offsetof(PsOptionBlock, userNameFixed) == 460);
static_assert(offsetof(PsOptionBlock, defaultPin) == 464);
static_assert(offsetof(PsOptionBlock, confirmUserInfo) == 480);
static_assert(offsetof(PsOptionBlock, availableMedia) == 488);
static_assert(offsetof(PsOptionBlock, mediaFromDevice) == 504);
static_assert(offsetof(PsOptionBlock, sources) == 508);
static_assert(offsetof(PsOptionBlock, deviceWords) == 2488);
static_assert(offsetof(PsOptionBlock, version) == 2504);
static_assert(offsetof(PsOptionBlock, psProtocol) == 2512);
static_assert(offsetof(PsOptionBlock, psOptions) == 2516);
static_assert(offsetof(PsOptionBlock, psErrorPrinting) == 2520);
static_assert(offsetof(PsOptionBlock, jobCapabilities) == 2524);
static_assert(offsetof(PsOptionBlock, configurationFetched) == 2532);
static_assert(offsetof(PsOptionBlock, universalDevice) == 2536);

}  // namespace vms
