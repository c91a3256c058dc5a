// The records that the page composer reads and writes, as it lays them out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/windows.h"

namespace vms {

/// Every value of the composer's settings page at once (request 1024): the answers of single requests at the places
/// that kCompanionSettingsFields gives, each a 32-bit word.
struct FmixSettingsRecord {
    std::uint32_t words[103];
};
static_assert(sizeof(FmixSettingsRecord) == 412);

/// The stamp or one line of page annotations (request 1071).
struct FmixTextRecord {
    std::uint32_t kind;         ///< 0: always 1024
    std::uint32_t layer;        ///< 4
    std::uint32_t frame;        ///< 8
    std::uint32_t firstPage;    ///< 12
    std::uint32_t firstPageB;   ///< 16
    std::uint32_t reserved20;   ///< 20
    std::uint32_t position;     ///< 24: 36 for the stamp, else where the line goes
    wchar_t text[256];          ///< 28: backslashes doubled; "\D", "\u" and "\n" stand for date, owner and page
    LOGFONTW font;              ///< 540
    std::uint32_t colour;       ///< 632: COLORREF
    std::int32_t angle;         ///< 636: -1 rising, -2 falling, else tenths of a degree
    std::uint32_t reserved640;  ///< 640
    std::uint32_t reserved644;  ///< 644
    std::int32_t slant;         ///< 648
    std::uint32_t reserved652[3];
    std::int32_t frameWidth;  ///< 664
    std::uint32_t scaleX;     ///< 668: percent
    std::uint32_t scaleY;     ///< 672
    std::uint32_t marginX;    ///< 676
    std::uint32_t marginY;    ///< 680
    std::uint32_t reserved684[2];
    wchar_t secondText[256];  ///< 692: always empty
    std::uint32_t reserved1204;
    std::int32_t offsetX;  ///< 1208: of the page's centre
    std::int32_t offsetY;  ///< 1212
    std::uint32_t fixed1216[4];
    std::uint32_t reserved1232;
};
static_assert(offsetof(FmixTextRecord, text) == 28 && offsetof(FmixTextRecord, font) == 540);
static_assert(offsetof(FmixTextRecord, colour) == 632 && offsetof(FmixTextRecord, frameWidth) == 664);
static_assert(offsetof(FmixTextRecord, secondText) == 692 && offsetof(FmixTextRecord, offsetX) == 1208);
static_assert(sizeof(FmixTextRecord) == 1236);

/// One text of the annotation defaults.
struct FmixFontEntry {
    LOGFONTW font;            ///< 0
    std::int16_t offsets[4];  ///< 92
    std::uint8_t unused100[8];
    wchar_t format[256];  ///< 108
    std::uint32_t reserved620;
};
static_assert(offsetof(FmixFontEntry, format) == 108 && sizeof(FmixFontEntry) == 624);

/// The defaults of the owner, time and file annotations (request 1160).
struct FmixAnnotationDefaults {
    std::uint16_t version;  ///< 0: 256
    std::uint16_t defaultPaper;
    std::uint16_t reserved4[2];
    std::uint16_t entryCount;  ///< 8: 3
    std::uint8_t unused10[2];
    FmixFontEntry entries[3];  ///< 12
};
static_assert(offsetof(FmixAnnotationDefaults, entries) == 12 && sizeof(FmixAnnotationDefaults) == 1884);

/// The colour adjustment of one kind of object (request 1148).
struct FmixColourEntry {
    std::int32_t values[3];
    char profileFile[14];
    std::uint8_t padding[2];
};

struct FmixColourRecord {
    std::uint16_t deviceWord;  ///< 0
    std::uint16_t padding2;
    FmixColourEntry entries[3];  ///< 4: text, graphics, images
    std::uint32_t coatedPaper;   ///< 88: the job's paper is coated
};
static_assert(offsetof(FmixColourRecord, entries[1]) == 32 && offsetof(FmixColourRecord, entries[2].profileFile) == 72);
static_assert(sizeof(FmixColourRecord) == 92);

/// A paper that the composer may choose (request 2069).
#pragma pack(push, 2)
struct FmixPaperRow {
    std::uint16_t id;
    wchar_t name[32];
    std::uint16_t flags;
};
#pragma pack(pop)
static_assert(sizeof(FmixPaperRow) == 68);

}  // namespace vms
