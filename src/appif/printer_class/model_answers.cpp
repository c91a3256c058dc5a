// Answers that follow from the model, its installed options and its description alone.

#include <array>
#include <optional>
#include <vector>

#include "appif/printer_class/handlers.h"
#include "appif/printer_class/support_table.h"
#include "appif/sdk_object.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "pcitems/request_answers.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/sizes/size_ranges.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

/// Size and get of a read-only value of 32-bit numbers.
SdkResult AnswerReadOnly(SdkOpCode operation, SdkBuffer buffer, std::span<const int> values) {
    if (operation == Size) return AnswerNumber(buffer, static_cast<int>(4 * values.size()));
    if (operation == Get) return AnswerNumbers(buffer, values);
    return SdkResult::NotSupported;
}

SdkResult AnswerReadOnly(SdkOpCode operation, SdkBuffer buffer, int value) {
    return AnswerReadOnly(operation, buffer, std::span(&value, 1));
}

/// As above, for a value that needs what may be missing; Failed then, but only when the value is asked for.
template <class Compute>
SdkResult AnswerComputed(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer, std::size_t count, Compute compute) {
    if (operation == Size) return AnswerNumber(buffer, static_cast<int>(4 * count));
    if (operation != Get) return SdkResult::NotSupported;
    const auto values = compute(sdk);
    return values ? AnswerNumbers(buffer, *values) : SdkResult::Failed;
}

std::uint32_t Memory(const PsOptionBlock& options) {
    return ToRaw(options.version);
}

}  // namespace

SdkResult SupportedIds(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (operation != Count && operation != List && operation != ListWithValues) return SdkResult::NotSupported;
    const PCPdlData* pdlData = sdk.PdlData();
    if (!pdlData || !buffer) return SdkResult::Failed;
    const std::vector<SupportedRequest> supported = ListSupportedRequests(pdlData->requests);
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(supported.size()));
    for (std::size_t index = 0; index < supported.size(); ++index) {
        if (operation == List) {
            buffer.Write<std::uint32_t>(supported[index].id, index);
        } else {
            buffer.Write<SupportedRequest>(supported[index], index);
        }
    }
    return SdkResult::Done;
}

SdkResult MaxSheetsPerSet(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Description()) return std::nullopt;
        const FoldEntry* saddle = FindById(t.Description()->features.finishing.folds, FoldKind::Saddle);
        return std::array{saddle ? static_cast<int>(saddle->maxSheets) : 15};
    });
}

SdkResult FeatureMask(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Options()) return std::nullopt;
        int mask = 31;
        if (t.Has(Feature::SdkNoCapability1)) mask &= ~1;
        if (t.Has(Feature::SdkNoCapability2)) mask &= ~2;
        if (t.Has(Feature::SdkNoCapability4)) mask &= ~4;
        if (t.Has(Feature::SdkNoCapability8)) mask &= ~8;
        if (t.Options()->functions.Has(DeviceFunction::SdkNoCapability16)) mask &= ~16;
        return std::array{mask};
    });
}

SdkResult MultiBinderLimit(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Get && sdk.Has(Feature::MultiBinder) && StaplesLandscapeAtFixedPosition(sdk.Context())) {
        return SdkResult::Refused;
    }
    return AnswerReadOnly(operation, buffer, 400);
}

SdkResult TrimmerFixedWidth(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerReadOnly(operation, buffer, sdk.Has(Feature::SdkTrimRangePerPaper) ? 0 : 350);
}

SdkResult JobCapabilities(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (t.Has(Feature::UniversalDriver)) return std::array{1};
        if (!t.Options()) return std::nullopt;
        // Other programs know only the first three values of the device's list.
        constexpr std::uint32_t kToldCapabilities = 0x7;
        return std::array{static_cast<int>(t.Options()->jobCapabilities & kToldCapabilities)};
    });
}

namespace {

bool IsSmallController(const CmNonSvSDK& t) {
    return t.Has(Feature::PrinterController) || t.Has(Feature::UniversalDriver);
}

}  // namespace

SdkResult SecuredJobLevel(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerReadOnly(operation, buffer, IsSmallController(sdk) ? 0 : 1);
}

SdkResult SecuredJobKinds(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerReadOnly(operation, buffer, sdk.Has(Feature::PrinterController) ? 1 : 7);
}

SdkResult SecuredJobTextLimits(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    constexpr int kShort[] = {16, 16, 8};
    constexpr int kLong[] = {34, 34, 50};
    return AnswerReadOnly(operation, buffer, IsSmallController(sdk) ? kShort : kLong);
}

SdkResult VersionedSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Has(Feature::SdkVersionedAnswer)) return std::array{1};
        if (!t.Options()) return std::nullopt;
        return std::array{t.Options()->functions.Has(DeviceFunction::SdkVersionedAnswer) ? 1 : 0};
    });
}

SdkResult AccountOptionOff(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Options()) return std::nullopt;
        return std::array{t.Options()->departmentBlackAndWhite == 1 ? 0 : 1};
    });
}

SdkResult HoldQueueFieldLimit(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Options()) return std::nullopt;
        return std::array{t.Options()->functions.Has(DeviceFunction::ShortHoldQueueField) ? 8 : 12};
    });
}

SdkResult MoreJobCapabilities(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (!t.Options()) return std::nullopt;
        // And the first six of its second list.
        constexpr std::uint32_t kToldCapabilities = 0x3F;
        return std::array{static_cast<int>(t.Options()->moreJobCapabilities & kToldCapabilities)};
    });
}

SdkResult FinishingClasses(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        if (t.Has(Feature::UniversalDriver)) return std::array{1};
        if (!t.Options()) return std::nullopt;
        constexpr int kStandard = 0x2;
        constexpr int kProduction = 0x4;
        const bool production = IsModel(t.Model(), "1042-1043, 1049-1050, 1056-1057, 1059, 1061-1063") ||
                                (IsModel(t.Model(), "1003-1010, 1021-1026, 1030") && Memory(*t.Options()) >= 512);
        return std::array{kStandard | (production ? kProduction : 0)};
    });
}

SdkResult ModelClass(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 1, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 1>> {
        constexpr int kClassA = 0x10000;
        constexpr int kClassAPlus = 0x10001;
        constexpr int kClassB = 0x20000;
        constexpr int kClassC = 0x30000;
        if (IsModel(t.Model(),
                    "30-31, 52, 54-55, 63-66, 70, 73-74, 76, 95, 1003-1010, 1017-1026, 1030, 1042-1043, "
                    "1050, 1057, 1061-1063")) {
            return std::array{kClassC};
        }
        if (IsModel(t.Model(), "51")) return std::array{kClassA};
        const bool byMemory = IsModel(t.Model(), "35-36, 39, 41-42, 46, 50, 77, 1036-1038");
        if (!byMemory) return std::array{kClassB};
        if (!t.Options()) return std::nullopt;
        const std::uint32_t memory = Memory(*t.Options());
        if (IsModel(t.Model(), "39")) return std::array{memory < 512 ? kClassA : kClassAPlus};
        if (IsModel(t.Model(), "50, 77, 1036-1038")) return std::array{memory < 768 ? kClassA : kClassAPlus};
        if (memory == 256) return std::array{kClassA};
        return std::array{memory < 512 ? kClassB : kClassAPlus};
    });
}

SdkResult OverlayChoice(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    constexpr int kByMode[] = {0, 2, 1};
    if (!sdk.Settings()) return SdkResult::Failed;
    const auto mode = static_cast<std::size_t>(sdk.Settings()->overlay.mode);
    return AnswerReadOnly(operation, buffer, mode < std::size(kByMode) ? kByMode[mode] : 0);
}

namespace {

struct LongPaperRow {
    ModelSet models;
    int length;
};

// The longest paper of models that take long paper, in tenths of a millimetre.
constexpr LongPaperRow kLongPaper[] = {
    {"30-31, 1042-1043", 4318},
    {"1006-1010, 1021-1026, 1030", 4877},
    {"1011-1013, 1029", 4320},
    {"1048", 3560},
};
constexpr int kOtherLongPaper = 4572;
constexpr std::array kSmallDevicePaper = {static_cast<int>(kSmallDeviceMaxPaper.width),
                                          static_cast<int>(kSmallDeviceMaxPaper.length)};

}  // namespace

SdkResult MaxCustomPaperSize(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerComputed(sdk, operation, buffer, 2, [](const CmNonSvSDK& t) -> std::optional<std::array<int, 2>> {
        if (!t.Description() || t.Description()->features.customSizes.empty()) return std::nullopt;
        const DeviceSize& largest = t.Description()->features.customSizes.front().maxSize;
        std::array size = {static_cast<int>(largest.width), static_cast<int>(largest.length)};
        if (t.Has(Feature::LongPaper)) {
            const LongPaperRow* row = FindModelRow(kLongPaper, t.Model());
            size[1] = row ? row->length : kOtherLongPaper;
        }
        if (t.Has(Feature::UniversalDriver)) {
            if (!t.Options()) return std::nullopt;
            if (t.Options()->universalDevice.HasAny(UniversalDevice::AnySmall)) return kSmallDevicePaper;
        }
        return size;
    });
}

namespace {

SdkResult AnswerBindingSizes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer,
                             BindingSizes BindingSizeLimits::* end) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(BindingSizes));
    if (operation != Get) return SdkResult::NotSupported;
    if (!sdk.Options()) return SdkResult::Failed;
    const auto limits = GetBindingSizeLimits(sdk.Model(), sdk.Options()->version);
    if (!limits) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    buffer.Write<BindingSizes>((*limits).*end);
    return SdkResult::Done;
}

}  // namespace

SdkResult BindingMaxPaperSizes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerBindingSizes(sdk, operation, buffer, &BindingSizeLimits::largest);
}

SdkResult BindingMinPaperSizes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerBindingSizes(sdk, operation, buffer, &BindingSizeLimits::smallest);
}

SdkResult BindingSheetLimits(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    constexpr int kLimits[] = {200, 10};
    return AnswerReadOnly(operation, buffer, kLimits);
}

}  // namespace vms::printer_class
