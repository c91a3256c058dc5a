#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "vocabulary/media_record.h"
#include "vocabulary/model_number.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/pdl_family.h"

namespace vms {

class DriverContext;
struct PsOptionBlock;

/// The media that a printer knows: its model's standard media, and the brand media that were fetched from the device.
/// BrandMediaStore tells where the latter are kept.
class MediaLibrary {
public:
    explicit MediaLibrary(DriverContext& context);

    /// Empty when the description has no media.
    std::span<const MediaRecord> GetStandardMedia() const { return standard_; }
    std::span<const MediaRecord> GetBrandMedia() const { return brand_; }

    /// Null when its list does not have the medium.
    const MediaRecord* Find(std::uint16_t brandId, MediaType media) const;
    /// Of a row of either list. Empty for a standard medium that the description does not offer.
    std::wstring GetName(const MediaRecord& medium) const;

    /// Both replace the brand media; an empty list removes the stored one. A failure keeps the previous list.
    bool StoreMediaListToPrinter(std::vector<MediaRecord> media);
    bool StoreMediaListToUser(std::vector<MediaRecord> media);

private:
    void LoadMediaList();
    std::optional<std::wstring> UserKey() const;

    DriverContext& context_;
    std::span<const MediaRecord> standard_;
    std::vector<MediaRecord> brand_;
    std::uint32_t characterCode_ = 0;
};

/// Whether the model takes the medium in that paper size.
bool IsMediaUsableWithPaper(ModelNumber model, const PsOptionBlock& options, const MediaRecord& medium, PaperId paper);

}  // namespace vms
