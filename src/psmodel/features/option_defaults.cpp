#include "psmodel/features/option_defaults.h"

#include <initializer_list>

#include "psmodel/features/model_features.h"

namespace vms {
namespace {

using enum DeviceFunction;

constexpr FunctionVersion kEveryVersion = FunctionVersion::None;

/// What the models gained with a version. A device has the functions of all its rows up to its own version.
struct GainedFunctions {
    ModelSet models;
    FunctionVersion since;
    std::initializer_list<DeviceFunction> functions;
};

constexpr GainedFunctions kGainedFunctions[] = {
    {"95, 1001-1002",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, PerfectBinding, SecureWatermark, TabShift, BrandMedia, FoldPatterns,
      ImageCollectively, FinishingAdjustment, SdkNoCapability16, RendererA, RendererB, TopBottomTrim, RendererC,
      RendererD, FoldWithoutStaple}},
    {"95, 1001-1002", FunctionVersion::V3, {CopiesPerStack, HoldQueue}},
    {"95, 1001-1002", FunctionVersion::V4, {ShortHoldQueueField, DirectPdf}},
    {"96-97, 1011-1016, 1027, 1029, 1032-1035, 1039-1041, 1044-1048, 1051-1057, 1060",
     kEveryVersion,
     {LocalPaperSizes}},
    {"1003-1004",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, ImageCollectively}},
    {"1003-1004", FunctionVersion::V2, {IlluminantProfiles, SpotColorMatching, TwoColorPrinting, FoldWithoutStaple}},
    {"1005",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, ImageCollectively}},
    {"1005", FunctionVersion::V2, {IlluminantProfiles, SpotColorMatching, TwoColorPrinting}},
    {"1006-1007",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererB, RendererC, RendererD, IlluminantProfiles, FoldWithoutStaple}},
    {"1006-1007",
     FunctionVersion::V2,
     {HoldQueue, ShortHoldQueueField, SpotColorMatching, TwoColorPrinting, DirectPdf, DirectPrintMode}},
    {"1008",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererC, RendererD, IlluminantProfiles}},
    {"1008", FunctionVersion::V2, {SpotColorMatching, TwoColorPrinting, FoldWithoutStaple, DirectPdf, DirectPrintMode}},
    {"1009",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererB, RendererC, RendererD, IlluminantProfiles, FoldWithoutStaple}},
    {"1009", FunctionVersion::V2, {SpotColorMatching, TwoColorPrinting, DirectPdf, DirectPrintMode}},
    {"1010",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererC, RendererD, IlluminantProfiles}},
    {"1010", FunctionVersion::V2, {SpotColorMatching, TwoColorPrinting, DirectPdf, DirectPrintMode}},
    {"1011-1013, 1029", FunctionVersion::V2, {LongPaper}},
    {"1017-1020", kEveryVersion, {FrontBackImageShift, LocalPaperSizes, BrandMedia, ImageCollectively}},
    {"1017-1020", FunctionVersion::V2, {SecureWatermark, LongPaper}},
    {"1017-1020", FunctionVersion::V3, {TwoColorPrinting}},
    {"1021-1023",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererB, RendererC, RendererD, FoldWithoutStaple}},
    {"1021-1023", FunctionVersion::V2, {HoldQueue, ShortHoldQueueField, DirectPdf, DirectPrintMode}},
    {"1024-1026, 1030",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, FoldPatterns, ImageCollectively,
      RendererA, RendererC, RendererD}},
    {"1024-1026, 1030", FunctionVersion::V2, {FoldWithoutStaple}},
    {"1036-1038",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, PerfectBinding, SecureWatermark, TabShift, BrandMedia, ImageCollectively,
      FinishingAdjustment, SdkNoCapability16, RendererA, RendererB, TopBottomTrim, RendererC, HoldQueue, RendererD,
      SpotColorMatching, FoldWithoutStaple}},
    {"1042-1043",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, BrandMedia, FoldWithoutStaple}},
    {"1049-1050", kEveryVersion, {ImageCollectively}},
    {"1058-1059", kEveryVersion, {LongPaper}},
    {"1061-1063",
     kEveryVersion,
     {FrontBackImageShift, LocalPaperSizes, SecureWatermark, TabShift, BrandMedia, ImageCollectively,
      IlluminantProfiles, SpotColorMatching, TwoColorPrinting, FoldWithoutStaple}},
};

struct HighestVersion {
    ModelSet models;
    FunctionVersion version;
};

constexpr HighestVersion kHighestVersions[] = {
    {"1001", FunctionVersion::V4},
    {"1002, 1011-1013, 1029", FunctionVersion::V3},
    {"1003-1004, 1006-1008, 1017-1026, 1030, 1048", FunctionVersion::V2},
};

bool HasSecuredPin(ModelNumber model, FunctionVersion version) {
    if (IsModel(model, "1011-1013, 1029")) return version == FunctionVersion::V3;
    if (model == 1048) return version >= FunctionVersion::V2;
    return IsModel(model, "1044-1047, 1055");
}

}  // namespace

FunctionVersion GetHighestSpecVersion(ModelNumber model) {
    if (IsModel(model, "1017-1020") && TestModelFeature(model, Feature::TwoColorPrinting)) return FunctionVersion::V3;
    const HighestVersion* row = FindModelRow(kHighestVersions, model);
    return row ? row->version : GetLowestSpecVersion();
}

void SetModelOptionDefaults(ModelNumber model, PsOptionBlock& options, bool internationalVariant) {
    const bool preserved = options.functions.Has(Preserved);
    options.functions = {};
    options.functions.Set(Preserved, preserved);
    for (const GainedFunctions& row : kGainedFunctions) {
        if (!row.models.Has(model) || options.version < row.since) continue;
        for (const DeviceFunction function : row.functions) options.functions.Set(function);
    }
    if (model == 1008 && options.version >= FunctionVersion::V2 && internationalVariant) {
        options.functions.Set(HoldQueue);
        options.functions.Set(ShortHoldQueueField);
    }

    options.extensions = {};
    options.extensions.Set(FunctionExtension::SecuredPin, HasSecuredPin(model, options.version));
}

bool IsOptionBitForModel(ModelNumber model, const PsOptionBlock& options, DeviceFunction function) {
    return !IsModel(model, "1011-1013, 1017-1020, 1029") || options.functions.Has(function);
}

}  // namespace vms
