#pragma once

#include <cstdint>

namespace vms {

/// Names a property page or dialog. Other programs pass these numbers when they ask for a dialog.
enum class DialogKind : std::uint32_t {
    None = 0,

    // Main pages.
    PageSetup = 1,
    Finishing = 2,
    PaperSource = 3,
    Quality = 4,
    DeviceSettings = 5,
    Color = 205,
    ExceptionSettings = 217,

    // Profiles.
    AddProfile = 10,
    EditProfile = 11,
    PrinterProfiles = 80,
    ProfileAttributes = 81,

    // Job output. A "prompt" is shown at the start of a document; the others edit the stored settings.
    MailBoxSettings = 12,
    HoldQueue = 13,
    HoldQueuePrompt = 14,
    MailBoxPrompt = 15,
    UserNamePrompt = 16,
    SecuredPrintConfirm = 63,
    SecuredPrintPrompt = 64,
    AccountManagement = 65,
    AccountPrompt = 66,
    JobOwnerName = 68,
    SecuredPrint = 87,

    // Page setup.
    LayoutOptions = 21,
    Overlay = 22,
    WaterMark = 25,
    UserDefinedPaper = 26,
    FormatSettings = 27,
    ClearToner = 204,

    // Finishing.
    BookletOptions = 30,
    Gutter = 31,
    FinishingDetails = 32,
    FinishingAdvanced = 33,
    Staple = 34,
    MixPaperSetting = 37,
    FinishingBinding = 45,
    FinishingBanner = 46,
    FinishingNumbering = 47,
    FinishingDrawingShift = 48,
    FinishingJobNote = 49,
    FinishingDetailsSet = 59,
    BookCoverWarning = 73,
    PopupDevicePreview = 74,
    SubsetStaple = 99,
    FoldDetails = 203,
    FinishingAdjust = 218,
    FinishingOptions = 219,

    // Paper source.
    InsertingSheet = 41,
    FrontAndBackCover = 42,
    MediaLibrarySettings = 43,
    TabPaperDetails = 44,
    PaperType = 111,
    TabPosition = 228,

    // Quality and colour.
    QualityDetails = 50,
    ColorAdjustment = 52,
    QualityDetailsSet = 55,
    TrappingSet = 56,
    PsOptions = 88,
    FineAdjustBlack = 110,
    TonerDensityCmyk = 114,
    FineAdjustCyan = 115,
    FineAdjustMagenta = 116,
    FineAdjustYellow = 117,
    ColorDetailsVelutone = 202,
    ColorAdvanced = 206,
    ColorDetails = 207,
    GrayscaleSettings = 220,
    HalftoneCustom = 221,
    ColorProfileSettings = 226,
    ColorDetailsAdjustment = 229,
    TrueTypeSettings = 235,

    // Device settings.
    PaperSourceSettings = 60,
    FontSubstitutions = 61,
    DeviceFunction = 67,
    DeviceDetailSettings = 69,
    About = 70,
    AddinInfo = 72,
    AboutWithDeviceId = 201,

    // Exception pages.
    ExceptionColor = 209,
    ExceptionColorDetails = 210,
    ExceptionFinishingAdvanced = 211,
    ExceptionHalftoneCustom = 212,
    ExceptionMediaLibrary = 213,
    ExceptionPage = 215,
    ExceptionQuality = 216,

    // The settings summary, one page for each main page.
    SummaryPageSetup = 100,
    SummaryFinishing = 101,
    SummaryPaperSource = 102,
    SummaryQuality = 103,
    SummaryDeviceSettings = 104,
    SummaryException = 230,
    SummaryColor = 231,

    // The same pages in the summary of a profile, which has no device settings.
    ProfileSummaryPageSetup = 105,
    ProfileSummaryFinishing = 106,
    ProfileSummaryPaperSource = 107,
    ProfileSummaryQuality = 108,
    ProfileSummaryException = 232,
    ProfileSummaryColor = 233,
};

/// Names a list of pages that opens as one property sheet.
enum class PageGroup : std::uint32_t {
    None = 0,
    Summary = 1,
    ProfileSummary = 2,
    PageOptions = 10,
    ColorAdjustment = 40,
    FontSubstitutions = 50,
    ProfileSettings = 60,
    PrinterProfiles = 100,
    FineAdjustColor = 112,
    FineAdjustBlack = 113,
    Exception = 234,
};

}  // namespace vms
