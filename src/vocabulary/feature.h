#pragma once

#include <cstdint>

namespace vms {

/// Something a printer model has or does; ask with TestModelFeature (psmodel/features/model_features.h).
/// The high byte selects a word of the model's feature bitmap and the rest is one bit of that word.
/// A feature that is named like a setting means that the model offers that setting.
enum class Feature : std::uint32_t {
    None = 0,  ///< no model has it

    // The kind of machine and its controller
    Mailbox = 0x00000001,            ///< stores jobs in mailboxes; offers every job operation
    PrinterStorage = 0x00000002,     ///< a printer that stores jobs without full mailbox support
    MultipleMailboxes = 0x00000004,  ///< a job may go to several mailboxes
    ShortUserName = 0x00000008,      ///< user names are at most 15 single-byte characters
    HostRendering = 0x00000010,      ///< the light controller: no inserted sheets, no job-owner request
    PrinterController = 0x00000020,  ///< the single-function controller, with its own device query
    SimplePaperSource = 0x00000040,  ///< no paper source page; the paper size decides the media
    NoSecuredPin = 0x00000080,       ///< the secured-print PIN controls need FunctionExtension::SecuredPin
    SimpleWithDevicePreview =
        0x00000100,  ///< with SimplePaperSource: keeps the preview tabs and a further summary section
    HoldQueue = 0x00000200,
    IrregularPaper = 0x00001000,      ///< the summary shows the printer's "IrregularPaper" switch
    UniversalDriver = 0x00008000,     ///< one driver for many devices; the device type is an installed option
    DevicePreviewFirst = 0x00010000,  ///< the page setup preview opens on the device picture
    QueryByAddress = 0x00020000,      ///< device queries add the port's IP address
    NoBlackDensityLine = 0x00040000,  ///< hides the summary line of BlackDensity
    AlternativeTexts = 0x00080000,    ///< uses the second wording of captions and messages
    NoRotatedPaperMark = 0x00100000,  ///< paper fed short edge first is not marked "R"
    StoredJobBoxTexts = 0x00200000,   ///< mailboxes are worded as stored-job boxes
    DeviceForms = 0x01000001,         ///< stores overlay forms on the device
    LongPaper = 0x01000002,
    ClearToner = 0x01000004,
    PageLayoutHotSpot = 0x01000008,    ///< the preview steps through layouts on a click
    LongerMinimumLength = 0x01000010,  ///< raises the smallest custom length from 148 to 210 mm

    // Finishing details and advanced settings
    LineRefine = 0x02000001,
    Banner = 0x02000002,
    OutputTraySelection = 0x02000004,
    Trimmer = 0x02000008,
    EmbedDocument = 0x02000010,
    OutputFace = 0x02000020,
    TraySizeCheck = 0x02000040,
    DataCompression = 0x02000080,
    DuplexCheck = 0x02000100,
    SpecialPrintMode = 0x02000200,
    LongJobName = 0x02000400,  ///< the job name is not checked for characters or cut at 16 bytes
    MixedA4A5 = 0x02000800,
    PaperSaving = 0x02001000,
    SpecialImageProcessing = 0x02002000,
    FullColorFix = 0x02004000,
    FixingBoost = 0x02008000,
    FineRegistration = 0x02010000,
    HeavyPaperMode = 0x02020000,
    ThinPaperMode = 0x02040000,
    PlainPaperMode = 0x02100000,
    RoughPaperMode = 0x02200000,
    SpecialPaperMode = 0x02400000,      ///< also the heading of the other paper modes
    SeparateGraphicsMode = 0x02800000,  ///< raster mode is a switch of its own and always renders at 24 bits

    // Paper sources
    SelectByPaperType = 0x03000001,  ///< paper may be chosen by its type in place of its source
    InsertSheets = 0x03000002,
    InsertSheetsInMailbox = 0x03000004,  ///< inserted sheets and covers also in stored jobs
    ManualDuplex = 0x03000008,
    SourceCassette1 = 0x03000010,          ///< has paper source 1
    SourceCassette2 = 0x03000020,          ///< has paper source 3
    SourceCassette3 = 0x03000040,          ///< has paper source 2
    SourceCassette4 = 0x03000080,          ///< has paper source 264
    SourceManual = 0x03000100,             ///< has paper source 4
    TransparencyWhenSpooled = 0x03000200,  ///< transparency interleaving survives spool mode 2
    Covers = 0x03000400,
    CoversUnrestricted = 0x03000800,  ///< covers in every variant, spool mode and paper selection
    InserterCover = 0x03001000,       ///< the front-cover switch "PaperSource$Inserter"
    ContinuousFeed = 0x03002000,
    NoTransparencyInterleaving = 0x03004000,
    NoTransparencyFromCassettes = 0x03008000,  ///< transparencies do not feed from sources 1 and 3
    PrinterDefaultMedia = 0x03010000,          ///< the default media is "printer default" in place of plain paper
    MediaLibrary = 0x03020000,         ///< knows the device's own (brand) media and has its own capability tables
    MediaColorColumn = 0x03040000,     ///< media lists have a sixth column
    BrandMediaAsSources = 0x03080000,  ///< brand media are reported to applications as paper sources
    ChapterPages = 0x03100000,         ///< inserted sheets have a kind: sheet, tab or chapter page
    CoverChoice = 0x03200000,          ///< one cover combo box in place of two check boxes
    SourceCassette5 = 0x03400000,      ///< has paper source 265
    SourceCassette6 = 0x03800000,      ///< has paper source 266

    // Colour and quality
    DeviceColorMatching = 0x04000001,  ///< matching modes 2 and 7; downloaded profiles
    VividPhoto = 0x04000002,           ///< matching method 4
    ExtendedPurposes = 0x04000004,     ///< chooses the longer tables of print purposes
    DeviceCmsMatching = 0x04000008,    ///< matching mode 6
    GradationSmoothing = 0x04000020,
    FixedGraphicsMode = 0x04000040,          ///< the graphics mode is not offered
    ColorHalftones = 0x04000080,             ///< colour halftones have a table of their own
    FineResolutionNeedsMemory = 0x04000200,  ///< 1200 dpi needs the largest memory
    PurposeColumns = 0x04000400,    ///< print purposes have a draft and a fine column, and a mark in the preview
    DraftModeCaption = 0x04001000,  ///< toner saving is worded as draft mode
    NoLongPaperInMailbox = 0x04002000,
    DesignPurposes = 0x04004000,  ///< with ExtendedPurposes: the table for colour production work
    NoTonerSaveAt1200 = 0x04008000,
    NoTonerSaveAtHighDepth = 0x04010000,     ///< with colour depth 2
    NoTonerSaveAtDefaultDepth = 0x04020000,  ///< with colour depth 0
    ColorCorrection = 0x04040000,
    PurposeMatchingMethod = 0x04080000,       ///< matching methods follow the default purpose
    NoTonerSaveAtStandardDepth = 0x04100000,  ///< at 600 dpi unless the colour depth is 2 or 4
    AdvancedSmoothing = 0x04200000,
    ImageCompression = 0x04400000,
    DensityFineAdjustment = 0x04800000,

    // Device settings
    DepartmentManagement = 0x05000001,
    OptionalCassette = 0x05000002,
    EnvelopeCassette = 0x05000008,
    NoDeviceQuery = 0x05000010,
    QueryPaperSources = 0x05000020,
    DepartmentBlackAndWhite = 0x05000040,  ///< the second department option, PsOptionBlock::departmentBlackAndWhite
    FunctionSettings = 0x05000080,         ///< the device's function version can be chosen
    MemoryOption = 0x05000100,
    SideDeck = 0x05000200,
    BothLocalSizes = 0x05000400,          ///< a source may hold paper 4327 as well as 4328
    NoConfigurationRequest = 0x05000800,  ///< applications cannot have the configuration fetched
    AlwaysAutoSelect = 0x05001000,        ///< every source is used for automatic selection; the user cannot change it
    ProofPrintColumn = 0x05002000,        ///< mailbox lists show the proof-print mark
    RememberSheetView = 0x05004000,
    QueryUnitGroups = 0x05008000,
    NoFreeSizeSource = 0x05010000,  ///< a source cannot be set to "free size"
    SecureWatermarkOption = 0x05040000,
    InserterAlwaysFeeds = 0x05080000,    ///< a fitted inserter always counts as feeding sheets
    FineResolutionOption = 0x05100000,   ///< 1200 dpi needs DeviceOption::Resolution1200
    QueryInstalledOptions = 0x05400000,  ///< asked of a PrinterController too
    SourcesByUnitType = 0x05800000,      ///< reported sources are told by their type, not their name

    // What applications may ask
    MultiBinder = 0x06000001,
    SdkPuncherCodes = 0x06000002,   ///< punchers have the long list of codes
    SdkJobText = 0x06000004,        ///< a switch and a text of 31 characters travel with the job
    SdkJobMode = 0x06000008,        ///< request 0x100E3
    SdkDeviceOptions = 0x06000020,  ///< applications may read and change installed options
    SdkChapterPages = 0x06000040,
    SdkTrimRangePerPaper = 0x06000080,
    SdkOutputTrayQuery = 0x06000200,  ///< request 0x100CA is answered
    SdkOutputTray = 0x06000400,
    SdkNoCapability2 = 0x06000800,  ///< takes 2 from the answer to request 0x10044
    SdkNoCapability1 = 0x06001000,  ///< takes 1 from it
    SdkNoCapability4 = 0x06002000,  ///< takes 4 from it
    SdkNoCapability8 = 0x06004000,  ///< takes 8 from it
    SdkStackerOrder = 0x06010000,
    SdkFoldingUnit = 0x06020000,
    SdkInsertionUnit = 0x06040000,
    SdkVersionedAnswer = 0x06080000,  ///< request 0x1016A follows DeviceFunction::SdkVersionedAnswer
    SdkModelClass = 0x06100000,
    SdkTrimmer = 0x06200000,
    SdkMemoryOption = 0x06400000,      ///< request 0x100CF is listed as supported
    SdkCenterFoldChoice = 0x06800000,  ///< centre-fold requests go through "Adva$CenterFold"

    // Finishing
    StapleGroup = 0x07000001,  ///< stapling also without collating
    JobName = 0x07000002,
    FullAreaInRasterMode = 0x07000004,  ///< "Detl$StartingPointCB" survives raster mode
    MixedLetterLegal = 0x07000020,
    FrontBackImageShift = 0x07000080,
    NoMixedDeviceBookletAt1200 = 0x07000100,
    NoMixedPaper = 0x07000200,
    BookletProcess = 0x07000400,  ///< the user chooses whether driver or device builds the booklet
    CopiesPerOffset = 0x07000800,
    NoShiftOrigin = 0x07001000,
    SkipBlankPages = 0x07002000,
    TraysWithoutFinisher = 0x07004000,  ///< output trays can be chosen with no finisher fitted
    EmbedInSpooledBooklet = 0x07008000,
    PerfectBinder = 0x07010000,
    ShiftOriginInRasterMode = 0x07020000,
    BookletMarginByDefault = 0x07040000,  ///< of 10 mm
    SpecialService = 0x07080000,
    FreeMixedPaper = 0x07100000,  ///< any papers may be mixed; there are no fixed pairs
    SmoothingOnByDefault = 0x07200000,
    NoCustomSizeDuplex = 0x07400000,
    PlainPaperModeOnOff = 0x07800000,

    // Quality details
    NoScreenMode = 0x08000001,
    Sharpness = 0x08000002,
    NoRasterModeAt1200 = 0x08000004,
    LongPaperAt1200 = 0x08000008,
    StandardDepthOutside600 = 0x08000010,     ///< at 300 and 1200 dpi
    RasterModeGrayCompensation = 0x08000020,  ///< in raster mode it cannot be the printer's default
    HighSpeedColor = 0x08000080,              ///< the colour mode sets OutputFlag::FullColourFix
    RasterHalftonePattern5 = 0x08000100,      ///< raster mode's default colour halftone is pattern 5, not 3
    LineControl = 0x08000400,
    JpegThrough = 0x08000800,
    JpegThroughNeedsVersion2 = 0x08001000,
    RasterModeOnly = 0x08002000,
    ColorDepth = 0x08004000,
    OneBitSurface = 0x08008000,
    HighDepthByGraphicsMode = 0x08010000,
    NoBlackHalftoneInRasterMode = 0x08020000,
    FineGrainBecomesHighResolution = 0x08080000,  ///< at 1200 dpi
    AllHalftonePatterns = 0x08100000,             ///< patterns 8 and 9 too
    HighDepthAt600 = 0x08200000,
    ImageCollectively = 0x08400000,
    TonerAdjustment = 0x08800000,

    // Finishing, continued
    CustomSizeBooklet = 0x09000001,
    TransparencyPrinting = 0x09000002,
    SmoothingNeedsPattern2 = 0x09000004,
    NoStartingPoint = 0x09000008,
    NoCreepCorrection = 0x09000010,
    SecureWatermark = 0x09000020,
    SpecialServiceOnOff = 0x09000040,
    SpecialServiceFourModes = 0x09000080,
    TraySelectionWithTrimmer = 0x09000100,
    SpecialServiceThreeModes = 0x09000200,
    SpecialFeedMode = 0x09000400,
    ZFoldSmallPaper = 0x09000800,        ///< A4, Letter and Legal may be folded
    NoOffsetForSmallPaper = 0x09001000,  ///< A5 and Statement
    FinishingDialog = 0x09002000,        ///< offset, punch and fold are the "New" items, off the finishing page
    EmbedInMailbox = 0x09004000,
    SpecialServiceB = 0x09008000,
    StartingPointMargins = 0x09010000,
    PaperSavingOnByDefault = 0x09020000,
    FineShiftOrigin = 0x09040000,  ///< in tenths of a millimetre
    ImageProcessingWithoutDefault = 0x09080000,
    TopBottomTrim = 0x09100000,
    PunchChoice = 0x09200000,  ///< a combo box of hole patterns in place of a check box
    CopiesPerStack = 0x09400000,
    FoldSummary = 0x09800000,  ///< the summary has a line for the fold

    // Paper sources, continued
    SourceCassette7 = 0x0A000001,   ///< has paper source 267
    SourceCassette8 = 0x0A000002,   ///< has paper source 268
    SourceCassette9 = 0x0A000004,   ///< has paper source 269
    SourceCassette10 = 0x0A000008,  ///< has paper source 271
    TwoTrayInserter = 0x0A000010,
    ThreeTrayInserter = 0x0A000020,
    TabShift = 0x0A000040,
    SaddleCoverMedia = 0x0A000080,  ///< the body of a saddle-stitched booklet has a media table of its own
    PauseForManualFeed = 0x0A000100,
    NoTabsOnLedgerOrCustom = 0x0A000200,
    FreeSizeSources = 0x0A000400,   ///< sources may report free and local sizes
    NoManualFallback = 0x0A000800,  ///< paper that no source takes goes to source 1
    ShortSheetViewMenu = 0x0A001000,
    TransparencySource = 0x0A002000,   ///< the source of transparencies can be chosen
    InsertSourcePerPage = 0x0A004000,  ///< each inserted sheet has its source; pages go up to 9999
    NoTransparencyFromCassette5 = 0x0A008000,
    ModelDefaultMedia = 0x0A010000,  ///< the default media depends on the model and the variant
    CustomSizeEnvelopes = 0x0A020000,
    PaperTypePerPage = 0x0A040000,
    DecksReplaceManualFeed = 0x0A080000,
    AlternativeWeightTitle = 0x0A100000,  ///< of the media lists' fourth column
    NoTransparencyFromCassette1 = 0x0A200000,
    MediaInOptionBlock = 0x0A400000,      ///< the available media are in the option block, not in a per-user store
    EnvelopesFromCassettes = 0x0A800000,  ///< without an envelope feeder

    // Installable options
    ShortCalibrationList = 0x0B000001,
    CalibrationByPort = 0x0B000002,  ///< the port decides which library reads the calibration
    ForcedMailbox = 0x0B000004,      ///< DeviceOption::ForcedMailbox can be set
    DeviceIdentityCache = 0x0B000008,
    MediaAnswerFormB = 0x0B000010,
    PaperDeckChoice = 0x0B000020,
    FinisherChoice = 0x0B000040,
    OptionTray = 0x0B000080,
    HardDisk = 0x0B000100,
    InnerTray = 0x0B000200,
    CopyTray = 0x0B000400,
    InsertionFoldingUnit = 0x0B000800,
    TrimmerOption = 0x0B001000,
    InnerBookletTrimmer = 0x0B002000,
    TrimmerChoice = 0x0B004000,
    PuncherChoice = 0x0B008000,
    StackerChoice = 0x0B010000,
    ProPuncher = 0x0B020000,
    FoldingUnit = 0x0B040000,
    InsertionUnit = 0x0B080000,
    InserterChoice = 0x0B100000,
    FunctionVersionLine = 0x0B200000,        ///< in the summary
    InserterFeedLine = 0x0B400000,           ///< in the summary
    EnvelopeFeederIsCassette1 = 0x0B800000,  ///< it stands in for source 1, not source 3

    // Quality, continued
    ColorCorrectionEndsRasterMode = 0x0C000001,
    CheckQualityLists = 0x0C000002,  ///< values must be in the description's lists
    NoDefaultColorHalftone = 0x0C000004,
    NoHalftonePattern7 = 0x0C000008,
    HalftoneByColorMode = 0x0C000010,
    Trapping = 0x0C000020,
    ResetMatchingWhenSpooled = 0x0C000040,
    EarlySrgbProfile = 0x0C000080,  ///< version 1.31 in place of 3.0
    ImageEnhancement = 0x0C000100,  ///< the dialog "ColorDetailsVelutone"
    BasicPurposes = 0x0C000200,     ///< no matching method 5, and the shorter tables of purposes
    SpotColorMatching = 0x0C000800,
    ColorCombine = 0x0C001000,
    GrayscaleLine = 0x0C002000,    ///< in the summary
    TonerVolumeLine = 0x0C004000,  ///< in the summary
    LineControlWithoutDefault = 0x0C008000,
    BlackDensity = 0x0C010000,
    CalibrationTables = 0x0C020000,
    NoRotateAt1200 = 0x0C100000,
    NoDriverBookletAt1200 = 0x0C200000,
    TonerVolumeOnByDefault = 0x0C400000,
    NoFineGrainAt1200 = 0x0C800000,

    // What applications may ask, continued
    SdkFoldUnitOption = 0x0D000001,
    SdkFold = 0x0D000002,
    SdkInserterTrays = 0x0D000004,  ///< inserter trays are numbered 101 to 103
    SdkCenterFoldOnly = 0x0D000008,
    SdkDuplexNeedsUnit = 0x0D000020,
    SdkImposition = 0x0D000040,      ///< request 0x1019B
    SdkDirectPrint = 0x0D000080,     ///< PDF and PPML jobs
    SdkMixedPaperList = 0x0D000100,  ///< request 0x1006F is listed as supported
    SdkJobSwitch = 0x0D000200,       ///< request 0x101AB

    // Finishing, continued
    EcoStapleTexts = 0x0E000001,    ///< the second wording of the stapling methods
    CenterFoldChoice = 0x0E000002,  ///< a combo box in place of the saddle-stitch check box
    SubsetStaple = 0x0E000004,      ///< the staple dialog works on page ranges
    ShortPunchList = 0x0E000008,
    SingleSheetFold = 0x0E000010,  ///< folds one sheet at a time
    SpecialImage = 0x0E000020,
    FoldSheetCount = 0x0E000040,
    BannerPlainPaper1 = 0x0E000080,  ///< banners take plain paper 1 but not 2 or 3
    SecureWatermarkAltText = 0x0E000100,
    NoGutterWhenSpooled = 0x0E000200,
    SaddleLimitPerFinisher = 0x0E000400,
    SpecialImageWithoutDefault = 0x0E000800,
    PlainPaperTwoModes = 0x0E001000,
    AlwaysSorted = 0x0E002000,  ///< one of collate, group and staple is always on
    NoOffsetWithTabs = 0x0E004000,
    ThreeSheetFold = 0x0E008000,  ///< folds at most three sheets, not five
    JobName22 = 0x0E010000,       ///< with LongJobName: at most 22 bytes
    WrinkleEscape = 0x0E020000,
    CurlPaperAdjust = 0x0E040000,
    SpecialServiceC = 0x0E080000,
    SpecialServiceOff = 0x0E100000,  ///< the four modes have an "off" as well
    SaddlePress = 0x0E400000,
    OffsetNeedsHardDisk = 0x0E800000,

    // Installable options, continued
    CassetteWithoutLabel = 0x0F000001,
    CassetteCountChoice = 0x0F000002,  ///< the paper deck list counts cassettes
    BrandMediaIdUnreported = 0x0F000004,
    QueryDieName = 0x0F000008,
    StorageFromDataEntries = 0x0F000020,
    SecondCassetteStandard = 0x0F000040,
    BinderInserter = 0x0F000080,  ///< the perfect binder has inserter trays of its own
    TopBottomTrimmer = 0x0F000100,
    SecuredPrintOption = 0x0F000200,

    // PostScript colour; set by the patch alone
    ColorPage = 0x10000001,  ///< a colour model: it has the colour page
    BrightnessInColorDetails = 0x10000002,
    ColorAdjustmentTitle = 0x10000004,
    NoBlackOverprint = 0x10000008,
    NoCompositeOverprint = 0x10000010,

    // Quality, continued
    FineGrainNeedsDefaultDepth = 0x11000001,
    ResolutionMode = 0x11000002,
    GrayProfileByPrinter = 0x11000004,  ///< the default of PsColourPart::useGreyProfile
    QueryBlackAndWhitePriority = 0x11000008,
    TwoColorPrinting = 0x11000010,
    HighSpeedInProfiles = 0x11000020,  ///< built-in profiles keep PsFlag::HighSpeed
    DefaultDepthFromPrinter = 0x11000040,
    NoBlackAndWhitePriority = 0x11000080,  ///< by default
    DensityBalance = 0x11000100,           ///< high, medium and low densities can be adjusted
    DepthFollowsHalftone = 0x11000200,
    TonerDensityAdjust = 0x11000800,
    EdgeEnhancement = 0x11001000,
    DensityOffIsLowest = 0x11002000,
    TwoColorInMailbox = 0x11004000,
    JpegThroughOffByDefault = 0x11008000,
    FullColorByDefault = 0x11010000,  ///< in place of automatic colour detection

    // Finishing, continued
    SeparateTrimmers = 0x12000001,  ///< top and bottom are trimmed by a second unit
    LargestSheetSkipsTopBottomTrim = 0x12000002,
    StapleWhenSpooled = 0x12000004,
    NoCustomUnitRow = 0x12000010,  ///< the finishing details list leaves out the custom-size unit
    NoStaplePunchOnExecutive = 0x12000020,
    RegistrationNeedsVector = 0x12000040,
    NoSpecialServiceWithTonerSave = 0x12000080,
    FixedStaplePosition = 0x12000100,
    SpecialServiceMode1Default = 0x12000400,
    SimplexByDefault = 0x12000800,  ///< in the international variant too
    QuietOutput = 0x12001000,
    SecureWatermarkOnlyWhenHeld = 0x12002000,

    // Asked for, but no model has them
    NoPrinterDefaultPaperType = 0x13000001,
    TraySwitching = 0x13000002,
    MatchFeedDirection = 0x13000004,
};

}  // namespace vms
