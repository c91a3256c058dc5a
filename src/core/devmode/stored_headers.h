#pragma once

// The headers of the forms in which a DEVMODE travels. Comments give offsets from the start of the DEVMODE.

#include <cstddef>
#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/private_blocks.h"

namespace vms {

// The sizes that Windows has given the public part.
inline constexpr std::uint16_t kPublicSize351 = 188;
inline constexpr std::uint16_t kPublicSize400 = 212;
inline constexpr std::uint16_t kPublicSize = sizeof(DEVMODEW);
inline constexpr std::uint16_t kAnsiPublicSize = 148;

inline constexpr std::uint16_t kSpecVersion351 = 0x320;
inline constexpr std::uint16_t kSpecVersion400 = 0x400;
inline constexpr std::uint16_t kSpecVersion = 0x401;

inline constexpr std::uint32_t kFirstPrivateVersion = 0x100;
inline constexpr std::uint32_t kLastOlderVersion = 0x500;
inline constexpr std::uint32_t kFirstPackedVersion = 0x600;

#pragma pack(push, 2)

/// What the packed and the older form begin with.
struct StoredIdentity {
    char signature[8];             ///< 220
    std::uint32_t privateSize;     ///< 228: of the full form
    std::uint32_t reserved;        ///< 232
    std::uint32_t headerWord;      ///< 236
    std::uint16_t privateFlags;    ///< 240
    std::uint16_t padding;         ///< 242
    std::uint32_t privateVersion;  ///< 244
    std::int16_t blockDataSize;    ///< 248
    std::int16_t modelDataSize;    ///< 250
    PdlFamily deviceCode;          ///< 252
    Language descriptionLanguage;  ///< 254
    std::uint16_t modelNumber;     ///< 256
    wchar_t modelName[32];         ///< 258
};

/// The tag area and then the data area follow it.
struct PackedHeader {
    StoredIdentity identity;
    std::int16_t extensionDataSize;  ///< 322
    std::uint16_t formWord;          ///< 324
    std::uint16_t padding;           ///< 326
    std::uint32_t blockFlags;        ///< 328
    std::uint16_t tagSize;           ///< 332: of the whole tag area
    std::uint16_t modelTagSize;      ///< 334
    std::uint16_t extensionTagSize;  ///< 336
};

/// Private versions up to 0x500.
struct OlderHeader {
    StoredIdentity identity;
    std::uint16_t tagSize;  ///< 322
};

/// The packed header as drivers for ANSI systems write it.
struct AnsiPackedHeader {
    char signature[8];               ///< 148
    std::uint32_t privateSize;       ///< 156
    std::uint32_t reserved;          ///< 160
    std::uint32_t headerWord;        ///< 164
    std::uint16_t privateFlags;      ///< 168
    std::uint32_t privateVersion;    ///< 170
    std::int16_t blockDataSize;      ///< 174
    std::int16_t modelDataSize;      ///< 176
    PdlFamily deviceCode;            ///< 178
    Language descriptionLanguage;    ///< 180
    std::uint16_t modelNumber;       ///< 182
    char modelName[32];              ///< 184
    std::int16_t extensionDataSize;  ///< 216
    std::uint16_t formWord;          ///< 218
    std::uint32_t blockFlags;        ///< 220
    std::uint16_t tagSize;           ///< 224
    std::uint16_t modelTagSize;      ///< 226
    std::uint16_t extensionTagSize;  ///< 228
};

#pragma pack(pop)

inline constexpr std::size_t kPackedTagsOffset = kPublicSize + sizeof(PackedHeader);
inline constexpr std::size_t kOlderTagsOffset = kPublicSize + sizeof(OlderHeader);
inline constexpr std::size_t kAnsiTagsOffset = kAnsiPublicSize + sizeof(AnsiPackedHeader);
static_assert(kPublicSize == 220 && kPackedTagsOffset == 338 && kOlderTagsOffset == 324 && kAnsiTagsOffset == 230);

/// The same values in the wide header.
PackedHeader WidenHeader(const AnsiPackedHeader& header);

/// What a stored DEVMODE's header tells of the driver that wrote it, for the full form's header; the version, the
/// device and the sizes are the caller's to decide.
void TakeStoredIdentity(const StoredIdentity& identity, PrivateHeader& header);

}  // namespace vms
