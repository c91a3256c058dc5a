// The records that other programs hand over with a request, as they lay them out.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vms {

/// SdkId::WatermarkRecord.
struct SdkWatermarkRecord {
    wchar_t name[32];
    wchar_t text[32];
    wchar_t face[32];
    std::int32_t size;   ///< points, 1 to 500
    std::int32_t angle;  ///< degrees, -180 to 180
    std::int32_t offsetX;
    std::int32_t offsetY;  ///< -50 to 50 each
    std::uint16_t style;   ///< SdkWatermarkStyle
    std::uint16_t colour;  ///< an index of the sixteen colours
    std::uint16_t print;   ///< 0 transparent, 1 overprinted
    std::uint16_t frame;   ///< 0 none, 1 circle, 2 rectangle
    std::uint16_t firstPageOnly;
    std::uint16_t unused;
};
static_assert(offsetof(SdkWatermarkRecord, size) == 192 && offsetof(SdkWatermarkRecord, style) == 208);
static_assert(offsetof(SdkWatermarkRecord, firstPageOnly) == 216 && sizeof(SdkWatermarkRecord) == 220);

/// The head of SdkId::Batch: where the answers go, then the ids asked for, ended by 0.
struct SdkBatchHead {
    std::uint32_t outputOffset;  ///< from the start of the buffer
};

/// One answer of SdkId::Batch; `size` bytes of data follow. A record with id 0 and 17 zero bytes ends the answers.
struct SdkBatchRecord {
    std::uint32_t id;
    std::uint32_t result;
    std::uint32_t count;  ///< of a list; 0 for a value
    std::uint32_t size;
};
static_assert(sizeof(SdkBatchRecord) == 16);
/// What each record takes besides its data, which the size answers count.
inline constexpr std::uint32_t kBatchRecordRoom = 20;
inline constexpr std::uint32_t kBatchTerminatorSize = 17;

/// The page of the working DEVMODE, as QueryRecord32 answers it.
struct SdkPageGeometry {
    std::uint32_t paperWidth;  ///< device pixels at dmPrintQuality
    std::uint32_t paperLength;
    std::uint32_t printableWidthMm;
    std::uint32_t printableLengthMm;
    std::uint32_t printableWidth;  ///< pixels
    std::uint32_t printableLength;
    std::uint32_t left;  ///< offset of the printable area, pixels
    std::uint32_t top;
};
static_assert(sizeof(SdkPageGeometry) == 32);

/// SdkId::AddProfile. The packed DEVMODE follows.
struct SdkProfileRecord {
    wchar_t name[32];
    wchar_t comment[256];
    std::uint16_t icon;  ///< 0 to kLastProfileIcon
    std::uint16_t unused;
};
static_assert(offsetof(SdkProfileRecord, icon) == 576 && sizeof(SdkProfileRecord) == 580);

/// The head of SdkId::DocumentPropertySheets, which the sheets read as a ControlFilterBlock: the mode (0 the listed
/// controls are allowed, 1 they are barred) and then the 16-bit control ids, ended by 0.
struct SdkSheetRequest {
    std::uint64_t owner;  ///< the window above which the sheets open
    std::uint32_t state;  ///< written by the driver: kSheetsOpened, then kSheetsApplied
    std::uint32_t filterMode;
};
static_assert(sizeof(SdkSheetRequest) == 16);
inline constexpr std::uint32_t kSheetsOpened = 2;
inline constexpr std::uint32_t kSheetsApplied = 1;
/// The head, one control id and its terminator.
inline constexpr std::uint32_t kSmallestSheetRequest = 24;

}  // namespace vms
