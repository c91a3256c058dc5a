#include "dialogs/page_setup/custom_paper_rules.h"

#include "base/lengths.h"
#include "base/numbers.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/option_defaults.h"
#include "psmodel/sizes/size_ranges.h"
#include "sheets/pages/custom_size_messages.h"

namespace vms {
namespace {

CustomSizeLimits WithMaximum(CustomSizeLimits limits, DeviceSize maximum) {
    limits.width.max = maximum.width;
    limits.length.max = maximum.length;
    return limits;
}

bool IsLongPaper(ModelNumber model, DeviceSize size) {
    return TestModelFeature(model, Feature::LongPaper) && size.length >= GetCustomPaperLimits(model).longPaperLength;
}

}  // namespace

CustomSizeLimits GetSavedSizeLimits(const DeviceDescription& description, const PsOptionBlock& options) {
    if (description.features.customSizes.empty()) return {{1, 0}, {1, 0}};
    const CustomSizeEntry& sizes = description.features.customSizes.front();
    const CustomSizeLimits limits{{sizes.minSize.width, sizes.maxSize.width},
                                  {sizes.minSize.length, sizes.maxSize.length}};
    const ModelNumber model = description.ModelNumber();
    if (IsOptionBitForModel(model, options, DeviceFunction::LongPaper)) return limits;
    return WithMaximum(limits, MaxPaperWithoutLongPaper(model));
}

CustomSizeLimits GetShownSizeLimits(const DeviceDescription& description, const PsOptionBlock& options) {
    const CustomSizeLimits limits = GetSavedSizeLimits(description, options);
    const bool smallDevice = TestModelFeature(description.ModelNumber(), Feature::UniversalDriver) &&
                             options.universalDevice.HasAny(UniversalDevice::AnySmall);
    return smallDevice ? WithMaximum(limits, kSmallDeviceMaxPaper) : limits;
}

std::optional<std::uint32_t> ParsePaperLength(std::wstring_view text, wchar_t separator, bool inches,
                                              LengthRange range) {
    const auto thousandths = text.starts_with(separator) ? std::nullopt : ParseLocaleDecimalSigned(text, separator);
    if (!thousandths || *thousandths < 0) return std::nullopt;
    const int hundredths = *thousandths / 10;
    const std::uint32_t length = inches ? HundredthInchToTenthMm(hundredths) : hundredths / 10;
    if (range.Holds(length)) return length;
    const std::uint32_t limit = length < range.min ? range.min : range.max;
    return inches && hundredths == TenthMmToHundredthInch(limit) ? std::optional(limit) : std::nullopt;
}

bool IsFeedableWidth(ModelNumber model, DeviceSize size) {
    const auto widths = GetCustomPaperLimits(model).longPaperWidth;
    return !IsLongPaper(model, size) || !widths || widths->Holds(size.width);
}

std::vector<MessageId> GetCustomSizeAdvice(ModelNumber model, const PsOptionBlock& options, DeviceSize size) {
    std::vector<MessageId> advice = GetCustomSizeLimitMessages(model, size);
    // These models speak of long paper only when it is chosen for a job.
    if (IsLongPaper(model, size) && !IsModel(model, "50, 1036-1038")) {
        if (const auto message = GetLongPaperMessage(model)) advice.insert(advice.begin(), *message);
    }
    if (!IsCustomSizeClearOfUnit(model, options, size)) advice.push_back(MessageId::CustomSizeBlockedByUnit);
    return advice;
}

}  // namespace vms
