#pragma once

#include <span>

#include "core/description/device_description.h"
#include "core/devmode/devmode_modes.h"
#include "platform/handles.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_repair.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

class CoreInstance;

/// What the rules of one validation work on. They correct the target in place, each seeing what the earlier ones left.
///
/// The core's blocks are the source's already. The model's part is taken over region by region, so until its turn a
/// region holds what the target had before, and a rule that wants to change it early changes the source.
struct ValidationContext : Immovable {
    ValidationContext(CoreInstance& instance, CoreDataRecord& printerData, FullDevmode& from, FullDevmode& to,
                      MergeMode mergeMode);

    CoreInstance& core;
    const DeviceDescription& description;
    CoreDataRecord& coreData;
    FullDevmode& source;
    FullDevmode& target;
    const MergeMode mode;

    const DeviceFeatures& device = description.features;
    const ModelNumber model = description.ModelNumber();
    const PdlFamily language = description.identity.pageLanguage.family;
    const bool american = description.identity.language == Language::EnglishUs;
    const bool international;
    PsOptionBlock& options = coreData.options;
    const BrandMediaStore mediaStore;
    BrandMediaList brandMedia{mediaStore};

    // Of the target.
    DEVMODEW& pub = target.pub;
    JobBlock& job = target.job;
    LayoutBlock& layout = target.layout;
    PsModelPart& part = target.model;

    bool Has(Feature feature) const { return TestModelFeature(model, feature); }
    bool Has(DeviceOption option) const { return options.options.Has(option); }
    bool Has(DeviceFunction function) const { return options.functions.Has(function); }
    bool HasAny(Flags<Finisher> units) const { return options.finishers.HasAny(units); }

    /// Nothing is spooled on the computer, so the device must do all that the job asks for.
    bool SpoolsInPrinter() const { return coreData.header.spoolMode == SpoolMode::Disabled; }
    bool IsBooklet() const { return job.pageLayout == PageLayout::Booklet; }
    bool IsRasterMode() const { return job.graphicsMode == GraphicsMode::Raster; }
    bool IsSuperFine() const { return job.resolutionX == kSuperFineResolution; }
    bool IsTabMedia(MediaSelection selection);

    /// Has the computer process the job, unless the page composer does so already.
    void RequireHostProcessing();

    static constexpr std::int16_t kFineResolution = 600;
    static constexpr std::int16_t kSuperFineResolution = 1200;
};

/// The order of a list of rules decides who wins a conflict.
template <typename Context>
using Rule = void (*)(Context&);

template <typename Context, std::size_t N>
void ApplyRules(Context& context, const Rule<Context> (&rules)[N]) {
    for (const Rule<Context> rule : rules) rule(context);
}

inline DeviceSize SizeOf(PaperExtent extent) {
    return {static_cast<std::uint32_t>(extent.width), static_cast<std::uint32_t>(extent.length)};
}

// The steps of ValidatePrivateDevmode that have a file of their own, in their order.

void LimitPageSizeForModel(ValidationContext& context);
void ValidateJobOutputMode(ValidationContext& context);
void ValidateQualityColor(ValidationContext& context);
void ValidateColorMatching(ValidationContext& context);
void ValidatePaperLayout(ValidationContext& context);
void ValidatePaperSource(ValidationContext& context);
void ValidateOutputFinishing(ValidationContext& context);
void ReplaceLongOutputSheet(ValidationContext& context);

/// Whether the paper that the job prints on is user-defined and in the model's range of long paper.
bool IsLongCustomPaper(const ValidationContext& context, const FullDevmode& devmode);

/// Whether the source is a tray of an inserter that the printer has, or may have in its binder.
bool IsInstalledInserterTray(const ValidationContext& context, BinId source);

/// Whether the job's user-defined paper can be printed on both sides when it comes from a free-size source.
bool TakesFreeSizeTwoSided(const ValidationContext& context);

/// The percentage at which the page's printable area fits the output's; 100 when that is below 25 or above `most`.
std::int16_t FitScale(const JobBlock& job, int most);

}  // namespace vms
