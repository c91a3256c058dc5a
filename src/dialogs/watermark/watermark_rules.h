// What the watermark dialog allows and refuses, apart from its windows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "presets/watermarks/watermark_record.h"
#include "vocabulary/message_id.h"

namespace vms {

/// The names that the driver gives, and that a saved watermark may not keep.
struct ReservedWatermarkNames {
    std::wstring added;
    std::wstring unnamed;
};

/// What keeps the user from leaving the record at that index.
std::optional<MessageId> FindWatermarkFault(std::span<const WatermarkRecord> list, size_t index,
                                            const ReservedWatermarkNames& reserved);

/// Whether the text is a number or the start of one: digits, perhaps behind a sign.
bool IsSignedIntegerText(std::wstring_view text);
/// Nothing without a digit, or with anything but a sign and digits.
std::optional<int> ParseSignedInteger(std::wstring_view text);

}  // namespace vms
