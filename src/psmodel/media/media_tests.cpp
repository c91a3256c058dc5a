#include "psmodel/media/media_tests.h"

#include <algorithm>
#include <string_view>

#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

constexpr MediaType kBrandTabIds[] = {MediaType{34}, MediaType{49}};

bool IsJudgedByRecord(ModelNumber model, std::uint16_t brandId) {
    return brandId != kStandardMedia && TestModelFeature(model, Feature::MediaLibrary);
}

std::int32_t IdOf(const MediaRecord& record) {
    return static_cast<std::int32_t>(std::uint32_t{record.brandId} << 16 | static_cast<std::uint16_t>(record.media));
}

std::string_view NameOf(const MediaRecord& record) {
    return {record.name.begin(), std::ranges::find(record.name, '\0')};
}

}  // namespace

bool DescribesMedia(const DeviceDescription& description, MediaType media) {
    return FindById(description.features.mediaTypes, media) != nullptr;
}

std::size_t CountTabMedia(const DeviceDescription& description) {
    return static_cast<std::size_t>(
        std::ranges::count_if(description.features.mediaTypes, IsTabMedia, &MediaEntry::id));
}

bool HasTabMedia(const DeviceDescription& description) {
    return CountTabMedia(description) != 0;
}

bool HasTransparencyMedia(const DeviceDescription& description) {
    return DescribesMedia(description, MediaType::Transparency);
}

bool IsStandardTabMedia(ModelNumber model, MediaType media, std::uint16_t brandId) {
    return IsTabMedia(media) && !IsJudgedByRecord(model, brandId);
}

bool LooksLikeTabMedia(bool hasMediaLibrary, MediaType media, std::uint16_t brandId) {
    if (hasMediaLibrary && brandId != kStandardMedia) return std::ranges::count(kBrandTabIds, media) != 0;
    return media == MediaType::Tab1 || media == MediaType::Tab2;
}

const MediaRecord* FindMediaRecord(std::span<const MediaRecord> records, MediaType media, std::uint16_t brandId) {
    const auto found = std::ranges::find_if(
        records, [&](const MediaRecord& record) { return record.brandId == brandId && record.media == media; });
    return found == records.end() ? nullptr : &*found;
}

bool IsTabMediaInRecords(ModelNumber model, MediaType media, std::uint16_t brandId,
                         std::span<const MediaRecord> brandRecords) {
    if (!IsJudgedByRecord(model, brandId)) return IsTabMedia(media);
    const MediaRecord* record = FindMediaRecord(brandRecords, media, brandId);
    return record && record->form == MediaForm::Tab;
}

bool IsTransparencyMediaInRecords(MediaType media, std::uint16_t brandId, std::span<const MediaRecord> brandRecords) {
    if (brandId == kStandardMedia) return media == MediaType::Transparency;
    const MediaRecord* record = FindMediaRecord(brandRecords, media, brandId);
    return record && record->surface == MediaSurface::Transparency;
}

void SortMediaRecords(std::span<MediaRecord> records, MediaOrder order) {
    if (order == MediaOrder::ById) {
        std::ranges::stable_sort(records, {}, IdOf);
    } else {
        std::ranges::stable_sort(records, {}, NameOf);
    }
}

}  // namespace vms
