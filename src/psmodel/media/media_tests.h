#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "vocabulary/media_record.h"
#include "vocabulary/model_number.h"

// Whether a medium is a tab sheet or a transparency, and searches in lists of brand media. The BrandMediaStore has the
// forms that read the records for themselves.

namespace vms {

struct DeviceDescription;

/// Whether the description lists the medium.
bool DescribesMedia(const DeviceDescription& description, MediaType media);
std::size_t CountTabMedia(const DeviceDescription& description);
bool HasTabMedia(const DeviceDescription& description);
bool HasTransparencyMedia(const DeviceDescription& description);

/// Whether the code alone shows a tab sheet. It never does for a brand medium of a model with a media library.
bool IsStandardTabMedia(ModelNumber model, MediaType media, std::uint16_t brandId);

/// The paper source page's guess, without records: brand media count by their ids 34 and 49, standard media when they
/// are of the two lightest tab classes.
bool LooksLikeTabMedia(bool hasMediaLibrary, MediaType media, std::uint16_t brandId);

/// Whether the sheet is of the weight class, 257 to 300 g/m2, that is too stiff for the printer to turn over.
constexpr bool IsUnturnableMedia(const MediaRecord& media) {
    return media.weight >= 257 && media.weight <= 300;
}

/// The first record of that medium, or null. The records need not be sorted.
const MediaRecord* FindMediaRecord(std::span<const MediaRecord> records, MediaType media, std::uint16_t brandId);

bool IsTabMediaInRecords(ModelNumber model, MediaType media, std::uint16_t brandId,
                         std::span<const MediaRecord> brandRecords);
bool IsTransparencyMediaInRecords(MediaType media, std::uint16_t brandId, std::span<const MediaRecord> brandRecords);

enum class MediaOrder { ById = 0, ByName = 1 };

/// Ascending and stable. Ids compare as the signed number (brand id << 16) + code, names byte by byte.
void SortMediaRecords(std::span<MediaRecord> records, MediaOrder order);

}  // namespace vms
