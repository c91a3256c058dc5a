/*
 * Answers whether a printer model has a feature, from bitmaps worked out at compile time. Each
 * model has two: the family's, collected from kFamilyFeatures, and a patched copy with this
 * driver's amendments. FeaturesOf picks the model's pair, and a process-wide flag decides which of
 * the two TestModelFeature reads. The flag is only ever switched on, so answers can change once,
 * when InstallModelPatches runs.
 */
#include "psmodel/features/model_features.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "psmodel/features/family_features.h"

namespace vms {
namespace {

using enum Feature;

// A set of features, addressed by their codes: the top 8 bits choose the word and the low 24 bits
// are the mask in it. The code 0x0C080000 is thus bit 0x080000 of word 12.
class ModelFeatureBitmap {
public:
    constexpr bool Has(Feature feature) const {
        // The bounds check lets callers ask for a code of any word; words past the array answer
        // false. A code with several bits matches when one of them is set.
        return WordOf(feature) < words_.size() && (words_[WordOf(feature)] & MaskOf(feature)) != 0;
    }
    // Add and Remove have no bounds check. They run while the compiler builds the constants, so a
    // code with a word of 19 or more in a table stops the build, and the array must then grow.
    constexpr void Add(Feature feature) { words_[WordOf(feature)] |= MaskOf(feature); }
    constexpr void Remove(Feature feature) { words_[WordOf(feature)] &= ~MaskOf(feature); }

private:
    static constexpr std::size_t WordOf(Feature feature) { return static_cast<std::uint32_t>(feature) >> 24; }
    static constexpr std::uint32_t MaskOf(Feature feature) { return static_cast<std::uint32_t>(feature) & 0xFFFFFF; }

    // No model has a feature of a higher word.
    std::array<std::uint32_t, 19> words_{};
};

// One row of changes: the models it applies to, the features they gain and the features they lose.
struct Amendment {
    ModelSet models;
    std::initializer_list<Feature> add = {};
    std::initializer_list<Feature> remove = {};
};

// Its `models` field is not consulted; PatchModelFeatureBits applies this row unconditionally.
constexpr Amendment kForEveryModel{
    .models = {},
    .add = {DevicePreviewFirst, AlwaysSorted, FunctionSettings, TonerAdjustment},
    .remove = {BlackDensity, StartingPointMargins, JobName, SkipBlankPages, JpegThrough, RasterModeOnly,
               ImageCollectively},
};

// Applied after kForEveryModel. Model 1063 is not amended like its siblings 1061 and 1062.
// Features given by number are the family's; this driver never asks for them.
constexpr Amendment kAmendments[] = {
    {.models = "95, 1001-1002, 1061-1062", .remove = {TonerAdjustment}},
    {.models = "1016", .add = {PaperTypePerPage, NoShiftOrigin}, .remove = {TransparencyWhenSpooled}},
    {.models = "1001-1002", .add = {QueryDieName, SdkImposition, SdkDirectPrint}},
    {.models = "1003-1004, 1061-1062",
     .add = {AlternativeWeightTitle, ColorPage, BrightnessInColorDetails, ColorAdjustmentTitle, SdkJobSwitch,
             SpotColorMatching}},
    {.models = "1006-1007, 1009",
     .add = {AlternativeWeightTitle, QueryDieName, ColorPage, BrightnessInColorDetails, ColorAdjustmentTitle,
             SdkDirectPrint, SpotColorMatching}},
    {.models = "1008",
     .add = {AlternativeWeightTitle, ColorPage, BrightnessInColorDetails, ColorAdjustmentTitle, SdkDirectPrint,
             SpotColorMatching}},
    {.models = "1011-1013", .add = {BookletProcess, NoCreepCorrection}},
    {.models = "1017-1018, 1020",
     .add = {AlternativeWeightTitle, ColorPage, BrightnessInColorDetails, ColorAdjustmentTitle, TonerVolumeOnByDefault},
     .remove = {FunctionSettings}},
    {.models = "1021-1022", .add = {SdkImposition, SdkDirectPrint, SdkJobSwitch, AlternativeWeightTitle, QueryDieName}},
    {.models = "1023", .add = {AlternativeWeightTitle, QueryDieName, SdkImposition, SdkDirectPrint}},
    {.models = "1024-1025", .add = {SdkImposition, SdkJobSwitch}},
    {.models = "1026, 1030", .remove = {FunctionSettings}},
    {.models = "1042-1043", .add = {AlternativeWeightTitle}, .remove = {FunctionSettings}},
    {.models = "1032", .add = {NoShiftOrigin, PaperTypePerPage}, .remove = {TransparencyWhenSpooled}},
    {.models = "1036-1038",
     .add = {ColorPage, ColorAdjustmentTitle, SpotColorMatching, ColorCombine, Feature{0x0C080000}}},
    {.models = "1039-1040",
     .add = {GradationSmoothing, AdvancedSmoothing, ColorPage, ColorAdjustmentTitle, NoBlackOverprint,
             NoCompositeOverprint, DefaultDepthFromPrinter, NoStartingPoint, LineControl, TonerVolumeLine},
     .remove = {ImageProcessingWithoutDefault, TonerAdjustment, HalftoneByColorMode}},
    {.models = "1045-1047", .add = {Feature{0x0E200000}}},
    {.models = "1049-1050",
     .add = {NoShiftOrigin, PaperTypePerPage, ColorPage, BrightnessInColorDetails, ColorAdjustmentTitle,
             TonerVolumeLine}},
    {.models = "1056-1057", .add = {NoShiftOrigin, PaperTypePerPage, GrayscaleLine}},
};

constexpr void Amend(ModelFeatureBitmap& bitmap, const Amendment& amendment) {
    // Additions come first, so a feature listed in both parts of a row would end up removed.
    for (const Feature feature : amendment.add) bitmap.Add(feature);
    for (const Feature feature : amendment.remove) bitmap.Remove(feature);
}

// The general row must come first so that model rows can take back what it adds: TonerAdjustment
// is given to every model and then removed from 1001. Every matching row applies, in table order,
// so 1001 also gains QueryDieName, SdkImposition and SdkDirectPrint from a later row.
constexpr void PatchModelFeatureBits(ModelFeatureBitmap& bitmap, ModelNumber model) {
    Amend(bitmap, kForEveryModel);
    for (const Amendment& amendment : kAmendments) {
        if (amendment.models.Has(model)) Amend(bitmap, amendment);
    }
}

// Both states are kept side by side, so installing the patches needs no rebuilding and
// HasFamilyFeature can still give the unamended answer.
struct ModelFeatures {
    ModelFeatureBitmap family;
    ModelFeatureBitmap patched;
};

// Builds the pair for one model number. The family's bitmap has to be complete before it is
// copied, because the amendments are made on top of it.
template <ModelNumber kModel>
constexpr ModelFeatures kFeaturesOf = [] {
    ModelFeatures features;
    for (const FeatureRow& row : kFamilyFeatures) {
        if (row.models.Has(kModel)) features.family.Add(row.feature);
    }
    features.patched = features.family;
    PatchModelFeatureBits(features.patched, kModel);
    return features;
}();

// An array with one entry for each number from kFirst to kLast, both included: 1001 to 1063 gives
// 63 entries, with model 1001 at index 0. Numbers in the range that no table names get an entry
// too.
template <ModelNumber kFirst, ModelNumber kLast>
constexpr auto kFeaturesOfRange = []<ModelNumber... kOffsets>(std::integer_sequence<ModelNumber, kOffsets...>) {
    return std::array{kFeaturesOf<kFirst + kOffsets>...};
}(std::make_integer_sequence<ModelNumber, kLast - kFirst + 1>{});

// Every group factory and every validation asks hundreds of times, so all bitmaps are built by the compiler.
const ModelFeatures& FeaturesOf(ModelNumber model) {
    // The bounds, the template arguments and the number subtracted must agree: model 1016 is read
    // at index 15. A model outside the three ranges shares the kOtherModels entry, so a table row
    // for a new number such as 1064 has no effect until a range here covers it.
    if (model >= 1001 && model <= 1063) return kFeaturesOfRange<1001, 1063>[static_cast<std::size_t>(model - 1001)];
    if (model >= 5001 && model <= 5002) return kFeaturesOfRange<5001, 5002>[static_cast<std::size_t>(model - 5001)];
    if (model >= 95 && model <= 97) return kFeaturesOfRange<95, 97>[static_cast<std::size_t>(model - 95)];
    return kFeaturesOf<kOtherModels>;
}

// False until InstallModelPatches runs; nothing sets it back.
std::atomic<bool> patchesInstalled{false};

}  // namespace

bool HasFamilyFeature(ModelNumber model, Feature feature) {
    return FeaturesOf(model).family.Has(feature);
}

bool TestModelFeature(ModelNumber model, Feature feature) {
    const ModelFeatures& features = FeaturesOf(model);
    // The flag is read at every call, so an answer that was stored before the patches were
    // installed may no longer hold afterwards.
    return (AreModelPatchesInstalled() ? features.patched : features.family).Has(feature);
}

void InstallModelPatches() {
    // Relaxed order is enough for the bitmaps, which are constants: no other data has to become
    // visible together with the flag. Calling this again changes nothing.
    patchesInstalled.store(true, std::memory_order_relaxed);
}

bool AreModelPatchesInstalled() {
    return patchesInstalled.load(std::memory_order_relaxed);
}

}  // namespace vms
