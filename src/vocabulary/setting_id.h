#pragma once

#include <cstdint>

namespace vms {

/// Names one field of a FullDevmode: the block in bits 16 to 23 (1 is the header), the field below.
/// A comment gives the legacy ids and the member. Code that knows its setting uses the member; the ids are for tables
/// and for requests from outside.
enum class SettingId : std::uint32_t {
    None = 0,

    PrivateVersion = 0x10001,       ///< header.privateVersion
    PrivateFlags = 0x10002,         ///< header.privateFlags
    DevmodeAddress = 0x10003,       ///< where the DEVMODE is
    ModelPartSize = 0x10004,        ///< header.modelPartSize
    ModelPartAddress = 0x10005,     ///< where the model part is
    TrailerSize = 0x10006,          ///< header.trailerSize
    TrailerAddress = 0x10007,       ///< where an extension module's area is
    DeviceCode = 0x10008,           ///< header.deviceCode
    DescriptionLanguage = 0x10009,  ///< header.descriptionLanguage
    ModelNumber = 0x1000A,          ///< header.modelNumber
    ModelName = 0x1000B,            ///< header.modelName

    GeneralFlags = 0x20001,         ///< 100: job.generalFlags
    JobOperation = 0x20002,         ///< 102: job.operation
    PrintFlags = 0x20010,           ///< 110: job.printFlags
    DeviceLayout = 0x20011,         ///< 123, 303: job.deviceLayout
    PageLayout = 0x20012,           ///< 124, 304: job.pageLayout
    PageSizeCode = 0x20021,         ///< 111: job.pageSize.code
    PageSizeId = 0x20022,           ///< 112: job.pageSize.id
    PageSizeExtent = 0x20023,       ///< 114: job.pageSize.extent
    PageSizeArea = 0x20024,         ///< 115: job.pageSize.area
    PageSizeIndex = 0x20025,        ///< job.pageSize.nameCode
    OutputSizeCode = 0x20031,       ///< 116: job.outputSize.code
    OutputSizeId = 0x20032,         ///< 117: job.outputSize.id
    OutputSizeExtent = 0x20033,     ///< 119: job.outputSize.extent
    OutputSizeArea = 0x20034,       ///< 120: job.outputSize.area
    OutputSizeIndex = 0x20035,      ///< job.outputSize.nameCode
    RenderFlags = 0x20040,          ///< 220: job.renderFlags
    ResolutionX = 0x20041,          ///< 224: job.resolutionX
    ResolutionY = 0x20042,          ///< 225: job.resolutionY
    ColourMode = 0x20043,           ///< 222, 321: job.colourMode
    GraphicsMode = 0x20044,         ///< 226, 322: job.graphicsMode
    BitsPerPixel = 0x20045,         ///< 227, 323: job.bitsPerPixel
    SurfaceBitsPerPixel = 0x20046,  ///< 228, 324: job.surfaceBitsPerPixel

    ScalePercent = 0x30001,        ///< 125: layout.scalePercent
    CustomPaperUnit = 0x30002,     ///< 129, 300: layout.customPaperUnit
    BindingLocation = 0x30003,     ///< 121, 301: layout.bindingLocation
    BindingMargin = 0x30004,       ///< 122, 302: layout.bindingMarginMm
    NupPages = 0x30005,            ///< 126, 305: layout.nupPages
    PageOrder = 0x30006,           ///< 127, 306: layout.pageOrder
    PosterSize = 0x30007,          ///< 128, 307: layout.posterSize
    JobDivideCount = 0x30008,      ///< 144, 308: layout.jobDivideCount
    BookletFlags = 0x30010,        ///< 130: layout.bookletFlags
    SheetsPerSet = 0x30011,        ///< 131, 309: layout.sheetsPerSet
    BookletBinding = 0x30012,      ///< 132, 310: layout.bookletBinding
    BookletMargin = 0x30013,       ///< 133: layout.bookletMargin
    Edging = 0x30020,              ///< 140, 311: layout.edging
    DatePosition = 0x30021,        ///< 141: layout.datePosition
    UserNamePosition = 0x30022,    ///< 142: layout.userNamePosition
    PageNumberPosition = 0x30023,  ///< 143: layout.pageNumberPosition
    TextColour = 0x30024,          ///< layout.textColour
    TextFont = 0x30025,            ///< layout.textFont

    Purpose = 0x40001,           ///< 221: quality.purpose
    PixelDepth = 0x40002,        ///< 232, 328: quality.pixelDepth
    TonerSave = 0x40003,         ///< 229, 325: quality.tonerSave
    Smoothing = 0x40004,         ///< 230, 326: quality.smoothing
    GreyCompensation = 0x40005,  ///< 231, 327: quality.greyCompensation
    ScreenMode = 0x40006,        ///< 233, 329: quality.screenMode
    JpegThrough = 0x40007,       ///< 234, 330: quality.jpegThrough
    ImageDetail = 0x40008,       ///< 235, 331: quality.imageDetail

    ColourMatching = 0x50001,  ///< 250: colour

    FinisherFlags = 0x60001,   ///< 190: finisher.flags
    StaplePosition = 0x60002,  ///< 191, 315: finisher.staplePosition
    PunchLocation = 0x60003,   ///< 193, 316: finisher.punchLocation
    FoldLocation = 0x60004,    ///< 194, 317: finisher.foldLocation
    SorterBinCount = 0x60006,  ///< 196, 318: finisher.sorterBinCount
    SorterBin = 0x60007,       ///< 197: finisher.sorterBin

    OverlayFlags = 0x70001,       ///< 170: overlay.flags
    OverlayMode = 0x70002,        ///< 171, 312: overlay.mode
    OverlayFormSource = 0x70003,  ///< 172, 313: overlay.formSource
    OverlayFormKind = 0x70004,    ///< 173, 314: overlay.formKind
    OverlayFormNumber = 0x70005,  ///< 174: overlay.formNumber
    OverlayPath = 0x70006,        ///< 176: overlay.path
    OverlayName = 0x70007,        ///< 177: overlay.name
    OverlayComment = 0x70008,     ///< 178: overlay.comment

    WatermarkFlags = 0x80001,           ///< 150: watermark.flags
    WatermarkName = 0x80002,            ///< 154: watermark.name
    WatermarkText = 0x80003,            ///< 155: watermark.text
    WatermarkFont = 0x80004,            ///< 156: watermark.font
    WatermarkColour = 0x80005,          ///< 157: watermark.colour
    WatermarkOffset = 0x80006,          ///< 158: watermark.offset
    WatermarkAngle = 0x80007,           ///< 159: watermark.angle
    WatermarkFontSize = 0x80010,        ///< watermark.font.size
    WatermarkFontEscapement = 0x80011,  ///< watermark.font.escapement
    WatermarkFontWeight = 0x80012,      ///< watermark.font.weight
    WatermarkFontStyle = 0x80013,       ///< watermark.font.italic
    WatermarkFontFace = 0x80014,        ///< watermark.font.face

    PaperSourceFlags = 0x90001,  ///< 200: paperSource.flags
    PaperSelection = 0x90002,    ///< 201, 319: paperSource.selection
    FirstPageBin = 0x90003,      ///< 202: paperSource.firstPageBin
    SecondPageBin = 0x90004,     ///< 203: paperSource.secondPageBin
    LastPageBin = 0x90005,       ///< 204: paperSource.lastPageBin
    InterleafBin = 0x90006,      ///< 205: paperSource.interleafBin
    PaperName = 0x90007,         ///< 206: paperSource.paperName
    MediaType = 0x90008,         ///< 207, 320: paperSource.mediaType
    TransparencyBin = 0x90009,   ///< 208: paperSource.transparencyBin

    UtilityAction = 0xA0001,        ///< 270: utility.action
    ProfileName = 0xB0001,          ///< 101: profile.name
    MailboxNumber = 0xC0001,        ///< 261, 332: mailbox.number
    MailboxDocumentName = 0xC0002,  ///< 262: mailbox.documentName

    // Not fields: the core looks these names up in the paper list (64 bytes, read only).
    PageSizeName = 0x1020026,
    OutputSizeName = 0x1020036,
};

}  // namespace vms
