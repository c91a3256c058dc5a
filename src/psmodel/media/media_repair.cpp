#include "psmodel/media/media_repair.h"

#include <utility>

#include "core/description/device_description.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sources/source_rows.h"

namespace vms {

std::span<const MediaRecord> BrandMediaList::All() {
    if (unread_) records_ = std::exchange(unread_, nullptr)->ReadBrandMediaRecords();
    return records_;
}

std::span<const MediaRecord> BrandMediaList::For(MediaSelection selection) {
    return selection.libraryId == kStandardMedia ? std::span<const MediaRecord>() : All();
}

const MediaRecord* BrandMediaList::Find(MediaSelection selection) {
    return FindMediaRecord(For(selection), selection.media, selection.libraryId);
}

std::optional<MediaType> FindFirstAllowedMedia(const DeviceDescription& description, const MediaSet& set) {
    for (const MediaEntry& entry : description.features.mediaTypes) {
        if (IsMediaAllowed(set, entry.id)) return entry.id;
    }
    return std::nullopt;
}

MediaSelection ChooseReplacementMedia(const DeviceDescription& description, const PsOptionBlock& options,
                                      BrandMediaList& brandMedia, const MediaSet& usable,
                                      const std::function<bool(MediaSelection)>& isUsable) {
    const ModelNumber model = description.ModelNumber();
    const auto bestOf = [&](const auto& rows) {
        std::optional<MediaSelection> best;
        for (const auto& row : rows) {
            const MediaSelection candidate{row.brandId, row.media};
            if (!isUsable(candidate)) continue;
            const MediaRecord* record =
                row.brandId == kStandardMedia ? FindStandardMedia(model, row.media) : brandMedia.Find(candidate);
            if (record && QueryOptionCapability(model, MediaQuery::TwoSided, options, *record)) {
                return std::optional(candidate);
            }
            if (!best) best = candidate;
        }
        return best;
    };

    if (const auto loaded = bestOf(SourcesWithMedia(options))) return *loaded;

    std::vector byName(brandMedia.All().begin(), brandMedia.All().end());
    SortMediaRecords(byName, MediaOrder::ByName);
    if (const auto brand = bestOf(byName)) return *brand;

    std::optional<MediaType> standard = FindFirstAllowedMedia(description, usable);
    if (!standard) standard = FindFirstAllowedMedia(description, options.availableMedia);
    return {kStandardMedia, standard.value_or(MediaType::Plain)};
}

}  // namespace vms
