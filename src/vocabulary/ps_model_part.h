#pragma once

// The PostScript model's part of a DEVMODE. The number that opens a comment is the byte offset from the start of
// PsModelPart, whichever struct the field is in. Lengths are in tenths of a millimetre unless said otherwise.

#include <cstdint>

#include "base/flags.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/exception_record.h"
#include "vocabulary/media_set.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_geometry.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/ps_model_values.h"
#include "vocabulary/setting_values.h"
#include "vocabulary/stored_field.h"

namespace vms {

/// The fine adjustment of one toner, each -8 to 8.
struct DensityLevels {
    std::int16_t high;
    std::int16_t medium;
    std::int16_t low;
};

// Indexes of QualityPart::tonerDensity.
inline constexpr int kCyan = 0;
inline constexpr int kMagenta = 1;
inline constexpr int kYellow = 2;
inline constexpr int kBlack = 3;

/// The `custom` fields remember the hand-made quality settings while a print purpose is in force.
struct QualityPart {
    Flags<QualityFlag> flags;                ///< 0
    InByte<DeviceHalftone> halftone;         ///< 4
    PurposeColumn purposeColumn;             ///< 5
    GraphicsMode customGraphicsMode;         ///< 6
    std::uint8_t customBitsPerPixel;         ///< 7
    std::uint8_t customSurfaceBitsPerPixel;  ///< 8
    std::uint8_t padding9;
    std::int16_t customResolution;          ///< 10
    InByte<PixelDepth> customPixelDepth;    ///< 12
    InByte<DeviceHalftone> customHalftone;  ///< 13
    ScreenMode customScreenMode;            ///< 14
    InByte<DeviceChoice> customTonerSave;   ///< 15
    Flags<RenderFlag> customRenderFlags;    ///< 16
    std::int16_t customPurpose;             ///< 20
    std::int16_t lastPurpose;               ///< 22
    Flags<QualityFlag> customFlags;         ///< 24
    InByte<DeviceHalftone> colourHalftone;  ///< 28
    std::uint8_t padding29;
    std::int16_t profileIds[3];                       ///< 30: the device's matching profiles, -1 or -5 for its own
    InByte<DeviceHalftone> customColourHalftone;      ///< 36
    Smoothing gradationSmoothing;                     ///< 37
    std::uint8_t customImageDetail;                   ///< 38
    InByte<GrayCompensation> customGreyCompensation;  ///< 39
    Flags<MatchingFlag> matchingFlags;                ///< 40
    Smoothing advancedSmoothing;                      ///< 44
    std::uint8_t densityAdjustment;                   ///< 45: see kDensityAdjustmentOff
    ImageCompression imageCompression;                ///< 46
    std::uint8_t sharpness;                           ///< 47: see kSharpnessOff
    LineControl lineControl;                          ///< 48
    Smoothing customAdvancedSmoothing;                ///< 49
    std::uint8_t seenColourOption;       ///< 50: the installed colour option as last validated; starts as lineControl
    JpegThrough customJpegThrough;       ///< 51
    Smoothing customGradationSmoothing;  ///< 52
    ImageCompression customImageCompression;  ///< 53
    std::uint8_t tonerDensity[4];   ///< 54: cyan 54, magenta 55, yellow 56, black 57; see kNeutralTonerDensity
    InByte<DefaultOnOff> trapping;  ///< 58
    std::uint8_t trappingWidth;     ///< 59: 1 to 3 pixels
    std::uint8_t trappingDensity;   ///< 60: 25, 50, 75 or 100 percent
    std::uint8_t secondColour;      ///< 61: 0 to 5, see QualityFlag::TwoColour
    DensityLevels fineBlack;        ///< 62: and 64, 66
    DensityLevels fineCyan;         ///< 68: and 70, 72
    DensityLevels fineMagenta;      ///< 74: and 76, 78
    DensityLevels fineYellow;       ///< 80: and 82, 84
    std::uint16_t padding86;
};

/// Output, finishing and the device's special functions. A caption stands for a function that only the device knows.
struct OutputPart {
    Flags<OutputFlag> flags;                        ///< 88
    Flags<MixedPaperFlag> mixedPaper;               ///< 92
    MixedPaperSize mixedPaperSize;                  ///< 94
    std::uint8_t mixedPaperPattern;                 ///< 95: 1 to 4, 0 for none
    char jobName[34];                               ///< 96: ANSI, caption 13756
    std::uint8_t dataCompression;                   ///< 130: 1 to 3, caption 13761
    InByte<DeviceChoice> smoothing;                 ///< 131
    std::uint8_t specialPrintMode;                  ///< 132: off or mode 1 to 4, caption 13775
    std::int8_t coarseShiftX;                       ///< 133: whole millimetres, on models without the fine shift
    std::int8_t coarseShiftY;                       ///< 134: stored negated
    SkipWhitePage skipWhitePage;                    ///< 135
    char applicationText[64];                       ///< 136: ANSI, request 0x100E2
    Flags<BannerFlag> bannerFlags;                  ///< 200
    Flags<BannerPaperFlag> bannerPaperFlags;        ///< 204
    BinId bannerSource;                             ///< 208
    MediaType bannerMedia;                          ///< 210
    std::uint32_t documentNumber;                   ///< 212
    std::uint8_t outputTray;                        ///< 216: 0 is automatic; the other codes depend on the finisher
    InByte<DeviceChoice> lineRefine;                ///< 217
    std::int16_t foreEdgeTrim;                      ///< 218
    InByte<DeviceChoice> faceOfOutputCopies;        ///< 220
    InByte<DeviceChoice> heavyPaperMode;            ///< 221: caption 13788
    std::uint8_t thinPaperMode;                     ///< 222: 0 to 3, caption 13789
    SpecialImageProcessing specialImageProcessing;  ///< 223
    PlainPaperMode plainPaperMode;                  ///< 224
    InByte<DeviceChoice> roughPaperMode;            ///< 225: caption 13792
    std::int8_t shiftFrontRight;                    ///< 226: the drawing shift, -50 to 50
    std::int8_t shiftFrontTop;                      ///< 227: stored negated
    std::int8_t shiftBackRight;                     ///< 228
    std::int8_t shiftBackTop;                       ///< 229: stored negated
    std::uint16_t copiesPerShift;                   ///< 230
    CreepSetting creepSetting;                      ///< 232
    std::uint8_t padding233;
    std::int16_t creepWidth;               ///< 234: hundredths of a millimetre
    PaperId coverPaper;                    ///< 236: of a perfect binding
    BinId coverSource;                     ///< 238
    CoverPrinting coverPrinting;           ///< 240
    InByte<PrintedSides> frontCoverSides;  ///< 241
    InByte<PrintedSides> backCoverSides;   ///< 242
    std::uint8_t padding243;
    PaperId bodyPaper;              ///< 244
    PaperId finishedPaper;          ///< 246
    std::int16_t bindingValues[3];  ///< 248: and 250, 252; only cleared without perfect binding
    SpecialService specialService;  ///< 254
    std::uint8_t padding255;
    PaperExtent customCoverSize;                ///< 256: and 260
    PaperExtent customBodySize;                 ///< 264: and 268
    PaperExtent customFinishedSize;             ///< 272: and 276
    TransparencyPrinting transparencyPrinting;  ///< 280
    std::uint8_t padding281;
    std::int16_t contentPageVertical;      ///< 282: the first of the seven finishing adjustments
    std::int16_t coverPageVertical;        ///< 284
    std::int16_t coverPageHorizontal;      ///< 286
    std::int16_t trimAngleTop;             ///< 288
    std::int16_t trimAngleBottom;          ///< 290
    std::int16_t trimAngleFore;            ///< 292
    std::int16_t trimLocationVertical;     ///< 294
    InByte<DefaultOnOff> specialFeedMode;  ///< 296: caption 13795
    std::uint8_t foldPattern;              ///< 297: 0 to 3
    std::uint8_t specialServiceB;          ///< 298: off or mode 1 to 3
    std::uint8_t padding299;
    Flags<FinishingFlag> finishing;  ///< 300
    std::int16_t marginTop;          ///< 304: the margins of OutputFlag::StartingPoint
    std::int16_t marginLeft;         ///< 306
    std::int16_t marginRight;        ///< 308
    std::int16_t marginBottom;       ///< 310
    std::int16_t fineShiftX;         ///< 312
    std::int16_t fineShiftY;         ///< 314: stored negated
    PunchKind punch;                 ///< 316
    std::uint8_t padding317;
    std::int16_t topBottomTrim;       ///< 318
    std::uint8_t saddleSheetsPerSet;  ///< 320: of a centre fold without staples
    std::uint8_t padding321;
    std::uint16_t copiesPerStack;   ///< 322
    std::uint8_t specialImage;      ///< 324: the printer's default or mode 1 to 6
    std::uint8_t wrinkleEscape;     ///< 325: off or mode 1 to 2
    std::uint8_t specialServiceC;   ///< 326: 0 or 1
    std::uint8_t specialPaperMode;  ///< 327: 0 to 2, caption 13793
    std::int8_t saddlePress;        ///< 328: -10 to 10
    std::uint8_t padding329[3];
};

/// A paper type: a standard one, or an entry of the printer's media library.
struct MediaSelection {
    std::uint16_t libraryId;  ///< the brand-media record (attribute word); 0 for a standard type
    MediaType media;

    bool operator==(const MediaSelection&) const = default;
};

/// A sheet that is inserted before a page.
struct Insertion {
    std::uint16_t page;        ///< 0 in an unused entry
    std::uint8_t sourceIndex;  ///< a position in the model's table of 16 paper sources
    std::uint8_t sidesAndKind;

    /// The kind of every entry that names its own source.
    static constexpr std::uint8_t kWithSource = 2;

    constexpr PrintedSides Sides() const { return static_cast<PrintedSides>(sidesAndKind & 0x0F); }
    constexpr std::uint8_t Kind() const { return sidesAndKind >> 4; }
    constexpr void SetSides(PrintedSides sides) {
        sidesAndKind = static_cast<std::uint8_t>((sidesAndKind & 0xF0) | (static_cast<int>(sides) & 0x0F));
    }
    constexpr void SetKind(std::uint8_t kind) {
        sidesAndKind = static_cast<std::uint8_t>((sidesAndKind & 0x0F) | (kind << 4));
    }
};

inline constexpr int kMaxInsertions = 100;

/// Paper types, covers and inserted sheets.
struct SourcePart {
    Flags<SourceFlag> flags;         ///< 332
    MediaSelection firstPage;        ///< 336: and 338; also the cover
    MediaSelection secondPage;       ///< 340: and 342
    MediaSelection lastPage;         ///< 344: and 346
    MediaSelection interleaf;        ///< 348: and 350
    MediaSelection otherPages;       ///< 352: and 354; the job's own paper
    MediaSelection transparency;     ///< 356: and 358
    MediaSelection tabPaper;         ///< 360: and 362; a standard tab paper is kept as index paper type 1 or 2
    MediaSelection frontCover;       ///< 364: and 366
    MediaSelection backCover;        ///< 368: and 370
    std::uint16_t spareSheetFlags;   ///< 372: only carried
    Flags<SheetFlag> sheets;         ///< 374
    ShiftUnit createdTabShiftUnit;   ///< 376
    ShiftUnit insertedTabShiftUnit;  ///< 378
    std::int32_t createdTabShift;    ///< 380
    std::int32_t insertedTabShift;   ///< 384
    PrintedSides frontCoverSides;    ///< 388
    PrintedSides backCoverSides;     ///< 390
    BinId frontCoverSource;          ///< 392
    BinId backCoverSource;           ///< 394
    std::int16_t insertionCount;     ///< 396
    std::uint16_t padding398;
    Insertion insertions[kMaxInsertions];  ///< 400: the first entry's source (402) and sides (403) serve all
    std::uint8_t tabCount;                 ///< 800: tabs in a set, always 5
    std::uint8_t padding801;
    std::int16_t spareTabValue;  ///< 802: only carried
    PaperId insertedTabPaper;    ///< 804
    PaperId createdTabPaper;     ///< 806
};

/// The owner of a secured job, as another program supplies it.
struct SecuredJobPart {
    wchar_t userName[33];  ///< 808
    wchar_t password[17];  ///< 874
};

/// A paper as the renderer wants it; validation derives it from the job block.
struct RenderedPaper {
    PaperId code;
    PaperId id;
    PaperExtent extent;
    PaperArea area;
    PaperMargins margins;
    PaperMargins marginDots;
};

struct PaperPart {
    Flags<PaperFlag> flags;  ///< 908
    std::uint8_t spareByte;  ///< 912: only carried
    std::uint8_t padding913;
    std::int16_t spareWord;  ///< 914: only carried
    RenderedPaper page;      ///< 916: not packed
    RenderedPaper output;    ///< 976: not packed
};

/// The department account that a single job carries.
struct AccountPart {
    JobAccountMode mode;       ///< 1036
    std::uint8_t confirm;      ///< 1037: 0 or 1, the flag of request 0x10032
    wchar_t departmentId[16];  ///< 1038
    wchar_t pin[16];           ///< 1070
};

/// What other programs leave in a DEVMODE through their requests.
struct ApplicationPart {
    std::int16_t securedJobKind;  ///< 1104: 0 to 2
    std::uint16_t padding1106;
    Flags<ApplicationFlag> flags;     ///< 1108
    std::uint32_t composerValues[3];  ///< 1112: and 1116, 1120; request 2082
    std::uint8_t imposition;          ///< 1124: 0, 2 or 3, request 0x1019B; 2 excludes perfect binding
    std::uint8_t finishingVariant;    ///< 1125: 1 to 3, request 0x101A1
    BinId inserterSource;             ///< 1126: request 0x101AC; 0 stands for dmDefaultSource
};

/// The fields of a SYSTEMTIME.
struct FormTime {
    std::uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};

/// The overlay or clear-toner form that is stored on the device.
struct FormPart {
    FormLocation useLocation;     ///< 1128
    FormLocation createLocation;  ///< 1130
    OverlayStyle style;           ///< 1132
    std::uint16_t padding1134;
    std::uint32_t id;           ///< 1136: 0 for none
    wchar_t name[33];           ///< 1140
    FormTime time;              ///< 1206
    ClearTonerMode clearToner;  ///< 1222
    std::uint8_t padding1223;
};

/// Where a stored or held job goes (the output-bin selection).
struct DestinationPart {
    std::uint8_t mailboxCount;       ///< 1224: how many are selected
    MediaSet mailboxes;              ///< 1225: a bit for each
    Flags<HoldQueueFlag> holdFlags;  ///< 1238
    std::uint8_t padding1239;
    wchar_t holdName[25];  ///< 1240
};

struct PostScriptPart {
    Flags<PsFlag> flags;                  ///< 1292
    FontDownloadType fontDownload;        ///< 1296
    std::int16_t outlineThreshold;        ///< 1298: 0 to 3000
    PsOutputFormat outputFormat;          ///< 1300
    std::int16_t halftoneFrequency;       ///< 1302: tenths of a line per inch, 400 to 1500
    std::int16_t halftoneAngle;           ///< 1304: tenths of a degree, 0 to 900
    std::int16_t greyAdjustment;          ///< 1306: -50 to 50
    std::int16_t spareWord;               ///< 1308: only carried
    DefaultOnOff colourCombine;           ///< 1310
    std::int16_t resolution;              ///< 1312: 600 or 1200
    DefaultOnOff spotColourMatching;      ///< 1314
    DefaultOnOff compositeOverprint;      ///< 1316
    GreyConversion greyConversion;        ///< 1318
    DotGain dotGain;                      ///< 1319
    std::int16_t tonerDensityAdjustment;  ///< 1320: 0 the printer's default, 1 on
    TonerVolume tonerVolume;              ///< 1322
};

inline constexpr int kMaxStapleSubsets = 100;

/// The job note, the binding paper and the subset-staple list.
struct JobOptionPart {
    wchar_t noteTitle[33];                                    ///< 1324
    wchar_t noteText[129];                                    ///< 1390
    MediaType bindingMedia;                                   ///< 1648
    std::uint16_t bindingMediaLibraryId;                      ///< 1650: 0 for a standard type
    Flags<JobOptionFlag> flags;                               ///< 1652
    InByte<StapleLocation> subsetStaples[kMaxStapleSubsets];  ///< 1656
    std::uint16_t subsetPages[kMaxStapleSubsets];             ///< 1756: the list ends at the first 0
};

struct PreferencePart {
    Flags<UnitFlag> units;     ///< 1956
    std::uint32_t formChosen;  ///< 1960: 0 or 1; cleared when the overlay mode changes
};

/// What the direct-print application tells the renderer. Fields without a request are only carried.
struct DirectPrintPart {
    std::uint8_t enabled;  ///< 1964: 0 or 1
    std::uint8_t padding1965[3];
    std::uint32_t flags;      ///< 1968: always 0
    wchar_t firstName[16];    ///< 1972
    wchar_t secondName[16];   ///< 2004
    std::uint8_t valueCount;  ///< 2036: 0 to 15
    std::uint8_t padding2037;
    std::int16_t values[6];  ///< 2038
    DirectPrintMode mode;    ///< 2050
    std::uint8_t variant;    ///< 2051: 1 or 2, request 0x10193
    std::uint8_t option;     ///< 2052: 0 or 1, request 0x1019C
    std::uint8_t padding2053[3];
};

inline constexpr int kProfileNameLength = 129;

/// Colour management in the printer.
struct PsColourPart {
    MatchingMethod matchingMethod;                  ///< 2056
    DefaultOnOff pureBlackText;                     ///< 2058
    DefaultOnOff blackOverprint;                    ///< 2060
    std::int16_t greyCompensation;                  ///< 2062: 0 or 1; also the 100 % GCR profile
    std::int16_t useBrightness;                     ///< 2064: 0 or 1
    std::int16_t brightness;                        ///< 2066: 85 to 115 percent in steps of 5
    std::int16_t colourHalftone;                    ///< 2068: 0 to 4; only carried
    MonoHalftone monoHalftone;                      ///< 2070
    DefaultOnOff advancedOption;                    ///< 2072: combo box 27333 of the advanced finishing dialog
    wchar_t sourceProfile[kProfileNameLength];      ///< 2074: RGB
    wchar_t simulationProfile[kProfileNameLength];  ///< 2332: CMYK
    wchar_t outputProfile[kProfileNameLength];      ///< 2590
    std::uint8_t detectColour;                      ///< 2848: 0 or 1
    OffOnDefault useGreyProfile;                    ///< 2849
    OffOnDefault rgbPureBlack;                      ///< 2850
    OffOnDefault cmykPureBlack;                     ///< 2851
    ProfileMatching rgbMatching;                    ///< 2852
    ProfileMatching cmykMatching;                   ///< 2853
    wchar_t rgbInputProfile[kProfileNameLength];    ///< 2854: the illuminant profile
    wchar_t cmykInputProfile[kProfileNameLength];   ///< 3112
};

struct PsModelPart {
    QualityPart quality;        ///< 0
    OutputPart output;          ///< 88
    SourcePart source;          ///< 332
    SecuredJobPart securedJob;  ///< 808
    PaperPart paper;            ///< 908
    AccountPart account;        ///< 1036
    std::uint16_t padding1102;
    ApplicationPart application;  ///< 1104
    FormPart form;                ///< 1128
    DestinationPart destination;  ///< 1224
    std::uint16_t padding1290;
    PostScriptPart ps;            ///< 1292
    JobOptionPart jobOptions;     ///< 1324
    PreferencePart preferences;   ///< 1956
    DirectPrintPart directPrint;  ///< 1964
    PsColourPart colour;          ///< 2056
    std::uint16_t padding3370;
    ExceptionRecord exceptions[kMaxExceptionRows + 1];  ///< 3372
};

static_assert(sizeof(PsModelPart) == 9836);

}  // namespace vms
