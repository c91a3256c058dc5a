#include "psitems/exceptions/exception_quality_items.h"

#include "core/keywords/keyword_table.h"
#include "pcitems/quality/halftone_item.h"
#include "psitems/controls/direct_slider.h"
#include "psitems/exceptions/exception_item.h"
#include "psitems/quality/halftone_items.h"
#include "psmodel/exceptions/exception_records.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/image_quality/ids.h"

namespace vms {
namespace {

constexpr Choice kResolutions[] = {
    SameAsJob(0),
    {"1200DPI", 1200, IDS_RESOLUTION_1200},
    {"600DPI", 600, IDS_RESOLUTION_600},
};

constexpr Choice kSmoothings[] = {
    SameAsJob(0),
    {"OFF", Smoothing::Off, IDS_OFF_2},
    {"SMOOTH1", Smoothing::Smooth1, IDS_SMOOTH_1},
    {"SMOOTH2", Smoothing::Smooth2, IDS_SMOOTH_2},
};

/// The field is a word, of which only the low byte counts.
bool LoadSmoothing(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<int> stored = item.GetStorage().Read(item, devmode);
    return stored && item.SelectValue(static_cast<Smoothing>(*stored));
}

constexpr Choice kOwnLevel[] = {SameAsJob(ExceptionSwitch::SameAsJob), {"ON", ExceptionSwitch::On, IDS_ON_3}};

constexpr SliderScale LevelsAround(int neutral, int label) {
    return {.label = label, .neutral = neutral, .enabled = false};
}

constexpr KeywordRow<DeviceHalftone> kColorHalftones[] = {
    {"RESOLUTION", DeviceHalftone::Resolution}, {"GRADATION", DeviceHalftone::Gradation},
    {"HIGHRESO", DeviceHalftone::FineGrain},    {"PATTERN1", DeviceHalftone::Pattern1},
    {"PATTERN2", DeviceHalftone::Pattern2},     {"PATTERN3", DeviceHalftone::Pattern3},
    {"PATTERN4", DeviceHalftone::Pattern4},     {"PATTERN5", DeviceHalftone::Pattern5},
    {"PATTERN6", DeviceHalftone::Pattern6},     {"PATTERN7", DeviceHalftone::Pattern7},
};

void ListColorHalftones(CmSvMulti& item, const FullDevmode&) {
    std::vector<Choice> choices{SameAsJob(kHalftoningSameAsJob, HalftoneChoice(DeviceHalftone::PrinterDefault).images)};
    for (const auto& [keyword, halftone] : kColorHalftones) {
        const Choice& job = HalftoneChoice(halftone);
        choices.push_back({.keyword = keyword, .value = halftone, .text = job.text, .images = job.images});
    }
    item.SetChoices(choices);
}

void ResetQuality(ExceptionRecord& record, const ExceptionRecord&) {
    const ExceptionRecord& job = kDefaultExceptionRecord;
    record.resolution = job.resolution;
    record.advancedSmoothing = job.advancedSmoothing;
    record.halftoning = job.halftoning;
    record.sharpness = job.sharpness;
    record.sharpnessLevel = job.sharpnessLevel;
    record.densityFine = job.densityFine;
    record.densityFineLevel = 0;
}

}  // namespace

constexpr ComboItem S3SvCB_ExResolution{
    .key = "Exception$Resolution",
    .id = ItemId::ExceptionResolution,
    .control = IDC_EX_RESOLUTION,
    .related = {IDC_EX_RESOLUTION_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(resolution),
    .choices = kResolutions,
};

constexpr ComboItem S3SvCB_ExAdvancedSmoothing{
    .key = "Exception$AdvancedSmoothing",
    .id = ItemId::ExceptionAdvancedSmoothing,
    .control = IDC_EX_ADVANCED_SMOOTHING,
    .related = {IDC_EX_ADVANCED_SMOOTHING_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(advancedSmoothing),
    .load = LoadSmoothing,
    .choices = kSmoothings,
};

constexpr ComboItem S3SvCB_ExSharpness{
    .key = "Exception$Sharpness",
    .id = ItemId::ExceptionSharpness,
    .control = IDC_EX_SHARPNESS,
    .related = {IDC_EX_SHARPNESS_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(sharpness),
    .choices = kOwnLevel,
};

constexpr SliderItem S3SvTB_ExSharpnessSlider{
    .key = "Exception$SharpnessSlider",
    .id = ItemId::ExceptionSharpnessSlider,
    .control = IDC_EX_SHARPNESS_SLIDER,
    .related = {IDC_EX_SHARPNESS_MIN_LABEL, IDC_EX_SHARPNESS_MAX_LABEL, IDC_EX_SHARPNESS_VALUE},
    .storage = IN_EXCEPTION(sharpnessLevel),
    .range = {0, 6},
    .make = Make<DirectSlider, LevelsAround(3, IDC_EX_SHARPNESS_VALUE)>,
};

constexpr ComboItem S3SvCB_ExDensityFine{
    .key = "Exception$DensityFine",
    .id = ItemId::ExceptionDensityFine,
    .control = IDC_EX_DENSITY_FINE,
    .related = {IDC_EX_DENSITY_FINE_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(densityFine),
    .choices = kOwnLevel,
};

constexpr SliderItem S3SvTB_ExDensityFineSlider{
    .key = "Exception$DensityFineSlider",
    .id = ItemId::ExceptionDensityFineSlider,
    .control = IDC_EX_DENSITY_FINE_SLIDER,
    .related = {IDC_EX_DENSITY_FINE_MIN_LABEL, IDC_EX_DENSITY_FINE_MAX_LABEL, IDC_EX_DENSITY_FINE_VALUE},
    .storage = IN_EXCEPTION(densityFineLevel),
    .range = {0, 4},
    .make = Make<DirectSlider, LevelsAround(2, IDC_EX_DENSITY_FINE_VALUE)>,
};

constexpr ComboItem S3SvCB_ExColorHalfToning{
    .key = "Exception$ColorHalfToning",
    .id = ItemId::ExceptionColorHalftoning,
    .control = IDC_EX_COLOR_HALFTONING,
    .related = {IDC_EX_HALFTONING_LABEL},
    .look = kHalftoneSampleLook,
    .storage = IN_EXCEPTION(halftoning),
    .init = ListColorHalftones,
    .action = [](CmSvMulti& item, ActionCall& call) { return PCSvCB_ColorHalfToningObj.action(item, call); },
};

constexpr ComboItem S3SvCB_ExBWHalfToning{
    .key = "Exception$BWHalfToning",
    .id = ItemId::ExceptionBwHalftoning,
    .control = IDC_EX_BW_HALFTONING,
    .related = {IDC_EX_HALFTONING_LABEL},
    .look = kHalftoneSampleLook,
    .storage = IN_EXCEPTION(halftoning),
    .init =
        [](CmSvMulti& item, const FullDevmode&) {
            ReplaceDefaultBySameAsJob(item, PDLSvCB_BwHalfToningObj.choices, kHalftoningSameAsJob);
        },
};

constexpr ButtonItem S3SvPB_ExHalftoneSettings{"Exception$HalftoneSettings", ItemId::ExceptionHalftoneSettingsButton,
                                               IDC_EX_HALFTONE_SETTINGS};
constexpr ButtonItem S3SvPB_Ex_Qu_Default = ExceptionButton<ResetQuality, ExceptionTarget::Current>(
    "Exception$QUDefault", ItemId::ExceptionQualityDefault, IDC_DEFAULTS);

}  // namespace vms
