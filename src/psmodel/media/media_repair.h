#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "vocabulary/media_record.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_model_part.h"

// What takes the place of a medium that a job can no longer use.

namespace vms {

class BrandMediaStore;
struct DeviceDescription;
struct PsOptionBlock;

/// A printer's brand media, read when they are first needed: most jobs use none, and the read is a spooler call.
class BrandMediaList {
public:
    /// An empty list.
    BrandMediaList() = default;
    /// The store must outlive the list.
    explicit BrandMediaList(const BrandMediaStore& store) : unread_(&store) {}

    /// In their stored order.
    std::span<const MediaRecord> All();
    /// Null for a standard medium and for one that is not stored.
    const MediaRecord* Find(MediaSelection selection);
    /// The records that a question about the selection needs: none for a standard medium.
    std::span<const MediaRecord> For(MediaSelection selection);

private:
    const BrandMediaStore* unread_ = nullptr;
    std::vector<MediaRecord> records_;
};

/// The first of the description's media that is in the set.
std::optional<MediaType> FindFirstAllowedMedia(const DeviceDescription& description, const MediaSet& set);

/// A usable medium that a source holds, else a usable brand medium in the order of their names; of either, one that
/// can be printed on both sides is preferred. Failing that, the first of the description's media that is in `usable`,
/// else the first that is available, else plain paper.
MediaSelection ChooseReplacementMedia(const DeviceDescription& description, const PsOptionBlock& options,
                                      BrandMediaList& brandMedia, const MediaSet& usable,
                                      const std::function<bool(MediaSelection)>& isUsable);

}  // namespace vms
