#pragma once

// The private header and the core's blocks of a DEVMODE. A comment gives the field's offset within its struct, then
// its legacy setting id and SettingId.

#include <cstdint>

#include "base/flags.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/colour_matching.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/language.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_geometry.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/pdl_family.h"
#include "vocabulary/setting_values.h"
#include "vocabulary/stored_field.h"

namespace vms {

/// The blocks in the order of their flag bits and offset words. Block n has the id (n + 2) << 16.
enum class Block : std::uint8_t {
    Job,          ///< 0x20000
    Layout,       ///< 0x30000
    Quality,      ///< 0x40000
    Colour,       ///< 0x50000
    Finisher,     ///< 0x60000
    Overlay,      ///< 0x70000
    Watermark,    ///< 0x80000
    PaperSource,  ///< 0x90000
    Utility,      ///< 0xA0000
    Profile,      ///< 0xB0000
    Mailbox,      ///< 0xC0000
};
inline constexpr int kBlockCount = 11;

constexpr std::uint32_t BlockFlag(Block block) {
    return 1U << static_cast<unsigned>(block);
}
inline constexpr std::uint32_t kAllBlocks = (1U << kBlockCount) - 1;

inline constexpr char kPrivateSignature[] = "Vemra";
inline constexpr std::uint32_t kPrivateVersion = 0x603;
inline constexpr std::uint32_t kPrivateHeaderWord = 256;

// PrivateHeader::privateFlags
inline constexpr std::uint16_t kPackedFormFlag = 0x0001;  ///< set in the packed form only
inline constexpr std::uint16_t kCutDevmodeFlag = 0x1000;  ///< handed out cut to the size of the caller's buffer
inline constexpr std::uint16_t kCarriedPrivateFlags = 0xF000;

// PrivateHeader::formWord
inline constexpr std::uint16_t kAnsiForm = 1;
inline constexpr std::uint16_t kWideForm = 2;
inline constexpr std::uint16_t kAnsiFormConvertible = 0x10;
inline constexpr std::uint16_t kWideFormConvertible = 0x20;

/// Bytes 220 to 347 of a full DEVMODE. Here the comments count from the start of the DEVMODE.
struct PrivateHeader {
    char signature[8];          ///< 220
    std::uint32_t privateSize;  ///< 228: everything behind the public part
    std::uint32_t reserved232;
    std::uint32_t headerWord;    ///< 236
    std::uint16_t privateFlags;  ///< 240: 0x10002
    std::uint16_t reserved242;
    std::uint32_t privateVersion;             ///< 244: 0x10001
    std::int16_t modelPartOffset;             ///< 248
    std::int16_t modelPartSize;               ///< 250: 0x10004
    PdlFamily deviceCode;                     ///< 252: 0x10008
    Language descriptionLanguage;             ///< 254: 0x10009
    std::uint16_t modelNumber;                ///< 256: 0x1000A
    wchar_t modelName[32];                    ///< 258: 0x1000B
    std::uint16_t trailerSize;                ///< 322: 0x10006, the size of an extension module's area
    std::uint16_t formWord;                   ///< 324
    std::uint16_t blockOffsets[kBlockCount];  ///< 326: 0 for a block that the printer does not use
};

struct PaperRecord {
    PaperId code;            ///< 0: the paper's kind (list key); user-defined for every form
    PaperId id;              ///< 2: its id in the paper list
    PaperExtent extent;      ///< 4
    PaperArea area;          ///< 12
    std::uint16_t nameCode;  ///< 28: follows the display name of `id`; whoever changes `id` renews it
    std::uint16_t padding;
};

struct FontRecord {
    std::int32_t size;        ///< 0: points
    std::int32_t escapement;  ///< 4: tenths of a degree
    std::int32_t weight;      ///< 8
    std::uint8_t italic;      ///< 12
    std::uint8_t padding13;
    wchar_t face[32];  ///< 14
    std::uint16_t padding78;
};

/// Block 0x20000, which every printer has.
struct JobBlock {
    Flags<GeneralFlag> generalFlags;  ///< 0: 100, 0x20001
    Flags<JobOperation> operation;    ///< 4: 102, 0x20002
    std::uint16_t padding6;
    Flags<PrintFlag> printFlags;        ///< 8: 110, 0x20010
    InByte<DeviceLayout> deviceLayout;  ///< 12: 123, 0x20011
    PageLayout pageLayout;              ///< 13: 124, 0x20012
    std::uint16_t padding14;
    PaperRecord pageSize;              ///< 16: 111, 112, 114, 115; 0x20021 to 0x20025
    PaperRecord outputSize;            ///< 48: 116, 117, 119, 120; 0x20031 to 0x20035
    Flags<RenderFlag> renderFlags;     ///< 80: 220, 0x20040
    std::int16_t resolutionX;          ///< 84: 224, 0x20041, dots per inch
    std::int16_t resolutionY;          ///< 86: 225, 0x20042
    ColourMode colourMode;             ///< 88: 222, 0x20043
    GraphicsMode graphicsMode;         ///< 89: 226, 0x20044
    std::uint8_t bitsPerPixel;         ///< 90: 227, 0x20045
    std::uint8_t surfaceBitsPerPixel;  ///< 91: 228, 0x20046
    std::uint32_t savedIcmMethod;      ///< 92: dmICMMethod before packing replaced it
};

/// Block 0x30000.
struct LayoutBlock {
    std::int16_t scalePercent;        ///< 0: 125, 0x30001
    std::uint8_t customPaperUnit;     ///< 2: 129, 0x30002, written when a custom paper is stored
    BindingLocation bindingLocation;  ///< 3: 121, 0x30003
    std::uint8_t bindingMarginMm;     ///< 4: 122, 0x30004, the gutter
    NupPages nupPages;                ///< 5: 126, 0x30005
    PageOrder pageOrder;              ///< 6: 127, 0x30006
    PosterSize posterSize;            ///< 7: 128, 0x30007
    std::uint8_t jobDivideCount;      ///< 8: 144, 0x30008
    std::uint8_t padding9[3];
    Flags<BookletFlag> bookletFlags;  ///< 12: 130, 0x30010
    std::uint8_t sheetsPerSet;        ///< 16: 131, 0x30011
    BookletBinding bookletBinding;    ///< 17: 132, 0x30012
    std::int16_t bookletMargin;       ///< 18: 133, 0x30013, tenths of a millimetre
    Edging edging;                    ///< 20: 140, 0x30020
    std::uint8_t padding21;
    Flags<TextPosition> datePosition;        ///< 22: 141, 0x30021
    Flags<TextPosition> userNamePosition;    ///< 24: 142, 0x30022
    Flags<TextPosition> pageNumberPosition;  ///< 26: 143, 0x30023
    std::uint32_t textColour;                ///< 28: 0x30024, COLORREF of those three texts
    FontRecord textFont;                     ///< 32: 0x30025
};

/// Block 0x40000.
struct QualityBlock {
    std::int16_t purpose;                       ///< 0: 221, 0x40001, may include kPurposeEdited
    InByte<PixelDepth> pixelDepth;              ///< 2: 232, 0x40002
    InByte<DeviceChoice> tonerSave;             ///< 3: 229, 0x40003
    std::uint8_t smoothing;                     ///< 4: 230, 0x40004, 0 to 2; only carried
    InByte<GrayCompensation> greyCompensation;  ///< 5: 231, 0x40005
    ScreenMode screenMode;                      ///< 6: 233, 0x40006
    JpegThrough jpegThrough;                    ///< 7: 234, 0x40007
    std::uint8_t imageDetail;                   ///< 8: 235, 0x40008, 0, 50, 100, 150 or 200
    std::uint8_t padding9[3];

    constexpr std::int16_t PurposeValue() const { return static_cast<std::int16_t>(purpose & ~kPurposeEdited); }
    constexpr bool IsEdited() const { return (purpose & kPurposeEdited) != 0; }
};

/// Block 0x60000.
struct FinisherBlock {
    Flags<FinisherFlag> flags;              ///< 0: 190, 0x60001
    InByte<StapleLocation> staplePosition;  ///< 4: 191, 0x60002
    BindingLocation punchLocation;          ///< 5: 193, 0x60003
    BindingLocation foldLocation;           ///< 6: 194, 0x60004
    std::uint8_t sorterBinCount;            ///< 7: 196, 0x60006, 0 to 20; only carried
    std::int16_t sorterBin;                 ///< 8: 197, 0x60007, -5 to 20; only carried
    std::uint16_t padding10;
};

/// Block 0x70000. The texts are ANSI.
struct OverlayBlock {
    Flags<OverlayFlag> flags;  ///< 0: 170, 0x70001
    OverlayMode mode;          ///< 4: 171, 0x70002
    std::uint8_t formSource;   ///< 5: 172, 0x70003, 0 to 2; 0 is a file, which is shown by its title
    std::uint8_t formKind;     ///< 6: 173, 0x70004; only carried
    std::uint8_t padding7;
    std::int16_t formNumber;  ///< 8: 174, 0x70005; only carried
    char path[128];           ///< 10: 176, 0x70006
    char name[64];            ///< 138: 177, 0x70007
    char comment[64];         ///< 202: 178, 0x70008
    std::uint16_t padding266;
};

/// From the centre of the page, in percent of its size (-50 to 50); y grows upwards.
struct WatermarkOffset {
    std::int32_t x;
    std::int32_t y;
};

/// Block 0x80000, the "stamp".
struct WatermarkBlock {
    Flags<WatermarkFlag> flags;  ///< 0: 150, 0x80001
    wchar_t name[32];            ///< 4: 154, 0x80002
    wchar_t text[32];            ///< 68: 155, 0x80003
    FontRecord font;             ///< 132: 156, 0x80004
    std::uint32_t colour;        ///< 212: 157, 0x80005, COLORREF
    WatermarkOffset offset;      ///< 216: 158, 0x80006
    std::int16_t angle;          ///< 224: 159, 0x80007, see CustomWatermarkAngle
    std::uint16_t padding226;
};

/// Block 0x90000. The source of all other pages is dmDefaultSource.
struct PaperSourceBlock {
    Flags<PaperSourceFlag> flags;  ///< 0: 200, 0x90001
    PaperSelection selection;      ///< 4: 201, 0x90002
    std::uint8_t padding5;
    BinId firstPageBin;           ///< 6: 202, 0x90003, also the cover
    BinId secondPageBin;          ///< 8: 203, 0x90004
    BinId lastPageBin;            ///< 10: 204, 0x90005
    BinId transparencyBin;        ///< 12: 208, 0x90009
    BinId interleafBin;           ///< 14: 205, 0x90006
    wchar_t paperName[18];        ///< 16: 206, 0x90007, the printer's own name of the paper
    InByte<MediaType> mediaType;  ///< 52: 207, 0x90008, the paper type of the main source
    std::uint8_t padding53[3];
};

/// Block 0xA0000.
struct UtilityBlock {
    std::int16_t action;  ///< 0: 270, 0xA0001, 0 to 4; only carried
    std::uint16_t padding2;
};

/// Block 0xB0000.
struct ProfileBlock {
    wchar_t name[32];  ///< 0: 101, 0xB0001, the profile (favourite) that the settings came from
};

/// Block 0xC0000.
struct MailboxBlock {
    std::uint8_t number;    ///< 0: 261, 0xC0001
    char documentName[34];  ///< 1: 262, 0xC0002, ANSI
    std::uint8_t padding35;
};

}  // namespace vms
