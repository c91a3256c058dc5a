// The watermarks that come with the driver, and what becomes of the copies that earlier drivers stored of them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "presets/watermarks/watermark_record.h"

namespace vms {

class DriverContext;

using WatermarkList = std::vector<WatermarkRecord>;

/// Six for a Japanese printer, else eight; none without a device description.
WatermarkList GetDefaultRecords(DriverContext& context);

/// Numbered from 1. No more than the bytes hold, whatever the count says.
WatermarkList PresetsFromImages(ByteView images, std::uint32_t count);

/// The user's own watermarks among those that an earlier driver stored. That driver also stored the presets: one that
/// the user changed stays, under its name and the suffix, and so does one that is no preset any more.
WatermarkList WithoutPresetCopies(std::span<const WatermarkRecord> stored, std::span<const WatermarkRecord> presets,
                                  std::wstring_view suffix);

}  // namespace vms
