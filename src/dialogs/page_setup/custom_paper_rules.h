// What a printer demands of a user-defined paper size. Lengths are in tenths of a millimetre.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "psmodel/sizes/size_ranges.h"
#include "vocabulary/message_id.h"

namespace vms {

inline constexpr int kMaxCustomPapers = 30;

struct CustomSizeLimits {
    LengthRange width;
    LengthRange length;
};

/// What can be saved; empty ranges for a printer without custom sizes.
CustomSizeLimits GetSavedSizeLimits(const DeviceDescription& description, const PsOptionBlock& options);
/// What the dialog shows, which is less on the small devices of a universal driver.
CustomSizeLimits GetShownSizeLimits(const DeviceDescription& description, const PsOptionBlock& options);

/// Nothing for a text that is no length within the range. A limit that is typed as it is shown in inches stands for the
/// limit itself, however it was rounded.
std::optional<std::uint32_t> ParsePaperLength(std::wstring_view text, wchar_t separator, bool inches,
                                              LengthRange range);

/// False for long paper of a width that the model cannot feed.
bool IsFeedableWidth(ModelNumber model, DeviceSize size);
/// What the user should know about a size, which can be saved all the same.
std::vector<MessageId> GetCustomSizeAdvice(ModelNumber model, const PsOptionBlock& options, DeviceSize size);

}  // namespace vms
