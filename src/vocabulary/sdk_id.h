#pragma once

#include <cstdint>

#include "vocabulary/item_id.h"

namespace vms {

/// The number under which another program asks for a setting or an action (`CmSvSdkId`).
enum class SdkId : std::uint32_t {
    None = 0,

    // The interface itself.
    Version = 0x10000,
    WholeDevmode = 0x10001,
    InterfaceLevel = 0x1000B,  ///< a fixed number for each layer
    SupportedIds = 0x10012,
    Batch = 0x10051,
    SettingForApps = 0x10011,
    SecondVersion = 0x1004E,
    PrinterClassVersion = 0x10197,
    DocumentPropertySheets = 0x1002B,
    DontDisplayUi = 0x1002A,
    AddinCount = 0x10156,
    AddinNames = 0x10157,

    // Profiles.
    AddProfile = 0x10008,
    DeleteProfile = 0x10009,
    ImportProfile = 0x1007C,
    CurrentProfile = 0x1007D,

    // The job and its spooling.
    JobOperation = 0x10002,
    JobIsProof = 0x1007B,
    FoliamixerSwitch = 0x10007,
    RepealLockButtonSetting = 0x1002D,
    DocPropSpoolSetting = 0x1002E,
    MultiBinder = 0x1003C,
    JobCopies = 0x1003D,
    MultiBinderLimit = 0x10045,
    DespoolPrint = 0x10047,
    EmfSpool = 0x10052,
    MetafileSpooling = 0x1001F,
    SpoolSetting = 0x100DC,
    Collate = 0x10041,
    JobDivideValue = 0x1002C,
    LayoutVariant = 0x100C9,  ///< the lowest set of page flags 20 to 25

    // Page setup.
    ScalingRatio = 0x10003,
    Scaling = 0x1007A,
    PageLayout = 0x10064,
    PageOrder = 0x10065,
    OutputSize = 0x1007E,
    Stamp = 0x10066,
    StampSelect = 0x10067,
    WatermarkRecord = 0x1000A,
    Edging = 0x10021,
    PrintDatePosition = 0x10022,
    PrintUserPosition = 0x10023,
    PrintPagePosition = 0x10024,
    OverlayChoice = 0x1012D,
    PaperList = 0x10013,
    MaxCustomPaperSize = 0x1004C,
    MinCustomPaperSize = 0x1004D,
    PaperDeviceCodes = 0x101A4,

    // Finishing.
    TwoSided = 0x10068,
    BindingLocation = 0x10072,
    GutterMargin = 0x10073,
    BindMarginInch = 0x10014,
    FinishMethod = 0x1007F,
    Staple = 0x1003A,
    StapleGroup = 0x1010B,
    StaplePosition = 0x1006A,
    Rotate = 0x10037,
    Shift = 0x100CC,
    CopyForOffset = 0x10114,
    MaxCopyForOffset = 0x10115,
    PaperOutput = 0x10080,
    PaperOutputNames = 0x10145,
    PaperOutputVariant = 0x10150,
    Punch = 0x10038,
    PunchKind = 0x1003E,
    PunchList = 0x10186,
    ZFold = 0x10039,
    Fold = 0x1016E,
    FoldNames = 0x1018C,
    FoldDetailsPattern = 0x10177,
    MixedPaperPrint = 0x10025,
    MixedPaperSize = 0x10026,
    MixedPaperSizesOfModel = 0x1004F,
    MixedPaperPattern = 0x10027,
    FinishingClasses = 0x1019F,

    // Booklets and trimming.
    Booklet = 0x1006B,
    BookletPrintingMethod = 0x10006,
    MaxSheetsPerSet = 0x10010,
    BookletBindingLocation = 0x10088,
    BookletMargin = 0x10089,
    MinBookletMargin = 0x1000C,
    BookletPrintingProcess = 0x1019D,
    AppBooklet = 0x10113,
    AppBookletFoldKind = 0x10190,
    BookletFold = 0x10031,
    CenterFoldStaple = 0x1006C,
    CenterFold = 0x101A0,
    MaxSaddleSheetsPerSet = 0x1018B,
    TrimmerSelect = 0x10028,
    TrimmerSize = 0x10029,
    TrimWidthByUser = 0x100CB,
    TrimmerSizeTopBottom = 0x10187,
    TrimmerSizeTopBottomRange = 0x10188,
    TrimmerRanges = 0x1003B,
    TrimmerFixedWidth = 0x10050,

    // Perfect binding.
    PerfectBinding = 0x10119,
    BindingPaper = 0x1011A,
    BindingPaperCustomSize = 0x10139,
    FeedBindingPaper = 0x1011B,
    BindingInserterTrays = 0x1011C,
    BindingPrint = 0x1011D,
    BodyPageSize = 0x1011E,
    BodyPageCustomSize = 0x1013A,
    FinishingPaperSize = 0x1011F,
    FinishingPaperCustomSize = 0x1013B,
    MaxBindingTrim = 0x10122,
    MinBindingTrim = 0x10123,
    BindingMaxPaperSizes = 0x1012F,
    BindingMinPaperSizes = 0x10130,
    BindingSheetLimits = 0x1013D,
    AdjustContentPage = 0x1016F,
    AdjustContentPageRange = 0x10170,
    AdjustCoverPage = 0x10171,
    AdjustCoverPageRange = 0x10172,
    AdjustTrimAngle = 0x10173,
    AdjustTrimAngleRange = 0x10174,
    AdjustTrimLocation = 0x10175,
    AdjustTrimLocationRange = 0x10176,
    PerfectBindingLevel = 0x10178,  ///< always 1

    // Finishing details.
    Banner = 0x10102,
    EmbedDocument = 0x10110,
    EmbedDocumentNumber = 0x10111,
    MaxDocumentNumber = 0x10112,
    SecureWatermark = 0x10155,
    FaceOfOutputCopies = 0x10147,
    SkipWhitePage = 0x1002F,

    // Paper sources and media.
    PaperSelection = 0x10082,
    PaperMethod = 0x10144,
    PaperType = 0x10083,
    InterleafPrint = 0x1006E,
    PaperSources = 0x1000F,
    SourceDeviceCodes = 0x101A3,
    TrayMedia = 0x10132,
    JobMedia = 0x1005D,
    FrontCover = 0x10015,
    FrontCoverSource = 0x10116,
    BackCoverSource = 0x10138,
    ChapterPages = 0x100C8,
    ChapterPageSources = 0x10117,
    BindingChapterPageSources = 0x10136,
    TabPages = 0x10043,
    InsertPaperSource = 0x10055,
    InsertShiftWidth = 0x1004B,
    IndexPaperType = 0x100DF,
    IndexPaperTypeNames = 0x100E0,
    TabInsertShift = 0x10189,
    TabInsertPaper = 0x1018A,
    TabMedia = 0x101A9,
    InserterTrays = 0x10118,
    InserterSource = 0x101AC,
    InsertionPaperFlags = 0x1013C,
    InsertionCapabilities = 0x1018D,

    // Quality and colour.
    ColorMode = 0x10074,
    BitsPerPixel = 0x10016,
    Resolution = 0x10030,
    ResolutionText = 0x100E4,
    Smoothing = 0x1001C,
    LineRefine = 0x1001E,
    GraphicsProcessing = 0x10019,  ///< bit 0x1000 of the quality flags
    ColorHalftoning = 0x10084,
    TonerSave = 0x10087,
    TonerDensityAdjust = 0x10198,
    ColorMatching = 0x1008A,
    RenderingIntents = 0x1008B,

    // Job output and accounts.
    AccountManagement = 0x10061,
    AccountVerify = 0x10060,
    JobAccount = 0x10032,
    AccountPinRequired = 0x1017A,
    AccountOptionOff = 0x1016B,
    SecuredJob = 0x100EA,
    SecuredJobLevel = 0x10158,
    SecuredJobKinds = 0x10159,
    SecuredJobTextLimits = 0x1015A,
    JobUserName = 0x1019A,
    UseUserName = 0x100E1,
    UserName = 0x100E2,
    MailBox = 0x100E6,
    MailBoxNames = 0x100E7,
    MailBoxCount = 0x100E8,
    MailBoxesPresent = 0x10140,
    SelectedMailBoxes = 0x10192,
    HoldQueueName = 0x10194,
    OutputMethodVariant = 0x1018F,
    OutputMethodVersion = 0x10191,
    OutputMethodMode = 0x10193,
    OutputMethodSwitch = 0x1019C,
    JobStorageMode = 0x1019B,

    // The device and its options.
    DeviceName = 0x1000D,
    GetConfiguration = 0x1000E,
    ApplyConfiguration = 0x10131,
    DeviceVersion = 0x1016C,
    ModelClass = 0x1016D,
    ConfigurationSwitch = 0x1010C,
    ConfiguredRecords = 0x1010D,
    SpecVersion = 0x10053,
    FinisherName = 0x10078,
    BoxNumber = 0x100CD,
    DeviceTrimmer = 0x100D2,
    DeviceInsertionUnit = 0x100D3,
    DeviceFoldingUnit = 0x100D4,
    HardDisk = 0x100D5,
    PuncherType = 0x100D7,
    PuncherInstalled = 0x100D8,
    PedestalUnit = 0x100DB,
    UserNameSettings = 0x10153,

    // Answers whose meaning is the caller's; named for what the driver does with them.
    ConstantZeroA = 0x10040,
    ConstantZeroB = 0x10042,
    ConstantZeroC = 0x10056,
    ConstantZeroD = 0x1012E,
    ConstantOneA = 0x100CA,
    ConstantOneB = 0x1010A,
    Constant255 = 0x1010E,
    Constant19000 = 0x1018E,
    ConstantAllBits = 0x1004A,
    FeatureMask = 0x10044,      ///< five bits that model features clear
    OptionBitsA = 0x1013F,      ///< option word 631
    OptionBitsB = 0x1019E,      ///< option byte 2528
    OptionSwitch = 0x1016A,     ///< bit 3 of option word 4
    OptionLimit = 0x10196,      ///< 8 or 12
    ModelFlagSwitch = 0x10063,  ///< bit 0x40 of the finishing flags
    HostFlagMode = 0x100E3,     ///< bits 0 and 1 of the host flags
    HostFlagSwitch = 0x101AB,   ///< bit 6 of the host flags
    ModelByteMode = 0x101A1,    ///< 1, 2 or 3

    // Ids that appear in the table of supported requests or are refused by number, but that nothing here answers.
    Reserved4 = 0x10004,
    Reserved5 = 0x10005,
    Reserved23 = 0x10017,
    Reserved24 = 0x10018,
    Reserved26 = 0x1001A,
    Reserved27 = 0x1001B,
    Reserved29 = 0x1001D,
    Reserved63 = 0x1003F,
    Reserved87 = 0x10057,
    Reserved88 = 0x10058,
    Reserved90 = 0x1005A,
    Reserved91 = 0x1005B,
    Reserved92 = 0x1005C,
    Reserved111 = 0x1006F,
    Reserved129 = 0x10081,
    Reserved133 = 0x10085,
    Reserved134 = 0x10086,
    Reserved206 = 0x100CE,
    Reserved207 = 0x100CF,
    Reserved208 = 0x100D0,
    Reserved209 = 0x100D1,
    Reserved214 = 0x100D6,
    Reserved217 = 0x100D9,
    Reserved218 = 0x100DA,
    Reserved221 = 0x100DD,
    Reserved222 = 0x100DE,
    Reserved421 = 0x101A5,
    Reserved422 = 0x101A6,
};

/// The public ids are `kFirstSdkId` + n; none lies beyond `kLastSdkId`.
inline constexpr std::uint32_t kFirstSdkId = 0x10000;
inline constexpr std::uint32_t kLastSdkId = 0x101AC;

/// The id under which an item that has no public id is reached.
constexpr SdkId SdkIdOf(ItemId item) {
    return static_cast<SdkId>(0x100000 | static_cast<std::uint32_t>(item));
}

}  // namespace vms
