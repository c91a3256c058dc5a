#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "core/description/device_description.h"

// Questions about a description by number, with answers in fixed layouts, for callers that do not know its own.

namespace vms {

enum class DeviceCapabilityId : std::uint32_t {
    Memory = 1,
    Color = 2,
    PixelDepth = 3,
    Layout = 4,
    Finishing = 5,
    Duplex = 6,
    Booklet = 7,
    ReverseOrder = 8,
    Offset = 9,
    Rotate = 10,
    Collate = 11,
    Group = 12,
    Mailbox = 13,
    Staple = 14,
    Fold = 15,
    Punch = 16,
    Media = 17,
    Halftone = 18,
    GrayCompensation = 19,
    HighRegistration = 20,
    MemoryModules = 21,
    OutputUnits = 22,
    JobManagement = 23,
    PromoteJob = 24,
    InterruptJob = 25,
    StoreJob = 26,
    SecureJob = 27,
    HoldJob = 28,
    Fax = 29,
    TonerSave = 30,
    Smoothing = 31,
    Inserter = 32,
};

/// Whether the device can have the function; nothing for an unknown id.
std::optional<bool> TestDeviceCapability(const DeviceDescription& description, DeviceCapabilityId id);

/// Each is 16 bits unless noted. "Custom" means the first range of custom sizes.
enum class DeviceValueId : std::uint32_t {
    DefaultPaper = 1,
    CustomSize = 2,  // CustomSizeEntry
    RomFlashSlotCount = 4,
    DestinationCount = 5,
    MemoryOption = 6,
    ColorStandard = 7,
    ColorSwitching = 8,
    OutputUnitCount = 9,
    JobLanguageFamily = 10,   // 32 bits
    JobLanguageNumber = 11,   // 32 bits
    PageLanguageFamily = 12,  // 32 bits
    PageLanguageNumber = 13,  // 32 bits
    MemorySize = 14,          // 32 bits
    CustomSizeCount = 15,
    CustomMargins = 16,  // DeviceMargins
    CustomMinSize = 17,  // DeviceSize
    CustomMaxSize = 18,  // DeviceSize
};

enum class DeviceListKind : std::uint32_t {
    Papers = 1,              // DevicePaperRow; all or the default
    Destinations = 2,        // DeviceDestinationRow; all or the default
    Resolutions = 3,         // 32-bit dpi; all, the default, the largest or the smallest
    FontIds = 4,             // 32 bits; all or the default
    Fonts = 5,               // DeviceFontRow; all or the default
    FontCards = 7,           // DeviceFontCardRow
    FontCardsWithFonts = 8,  // a DeviceFontCardListRow for each card, then the DeviceFontRows of all cards
    Folds = 9,               // 32-bit FoldKind
    PaperById = 10,          // DevicePaperRow; the selection is a paper id
    CustomSizes = 11,        // CustomSizeEntry
};

enum class DeviceListSelection : std::uint32_t { All = 0, Default = 1, Largest = 2, Smallest = 3 };

struct DevicePaperRow {
    PaperId id;
    wchar_t name[32];
    DeviceSize printableDots;
    DeviceMargins marginDots;
    DeviceSize size;
    DeviceSize sizeDots;
    DeviceSize printableSize;
    DeviceMargins margins;
    std::byte reserved[24];  // keeps what the caller's buffer held
};
static_assert(offsetof(DevicePaperRow, printableDots) == 68 && sizeof(DevicePaperRow) == 156);

struct DeviceDestinationRow {
    wchar_t name[32];
    DestinationId id;
};
static_assert(sizeof(DeviceDestinationRow) == 66);

struct DeviceFontRow {
    wchar_t name[64];
    FontEncoding encoding;
    FontCharacterSet characterSet;
    std::uint16_t id;
};
static_assert(sizeof(DeviceFontRow) == 134);

struct DeviceFontCardRow {
    wchar_t name[32];
    std::uint16_t id;
    std::uint16_t fontCount;
};
static_assert(sizeof(DeviceFontCardRow) == 68);

struct DeviceFontCardListRow {
    DeviceFontCardRow card;
    const void* fonts;  // the card's first DeviceFontRow, in the same buffer
};
static_assert(offsetof(DeviceFontCardListRow, fonts) == 72 && sizeof(DeviceFontCardListRow) == 80);

struct DeviceAnswer {
    enum class Status {
        Unavailable,     // an unknown question, or the description lacks the row; size and count are 0
        BufferTooSmall,  // nothing was written; the core reports ERROR_INSUFFICIENT_BUFFER
        Done,
    };

    Status status = Status::Unavailable;
    std::uint32_t size = 0;  // the bytes that the answer needs
    std::uint32_t count = 0;

    explicit operator bool() const { return status == Status::Done; }
};

/// Without a buffer (a null span) these two only measure the answer.
DeviceAnswer GetDeviceValue(const DeviceDescription& description, DeviceValueId id, ByteSpan buffer = {});
DeviceAnswer CopyDeviceList(const DeviceDescription& description, DeviceListKind kind, DeviceListSelection selection,
                            ByteSpan buffer = {});

}  // namespace vms
