/*
 * Answers the profile questions that turn on paper: whether perfect binding can be done, whether
 * cover sheets can come from their sources, and whether the chosen media can be had. The settings
 * under test come from the profile, while the job operation, page size, layout and the basis for
 * available media come from the working settings, so swapping the two arguments compiles but asks
 * something else. The device description and the working core data are dereferenced untested;
 * EvaluateSheetState makes sure of both before it starts the checks.
 */
#include <algorithm>

#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_usability.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/inserter_sources.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"
#include "sheets/profiles/profile_check.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Null when the bin is not listed; both callers use the result only as a yes or no.
const BinListRow* FindBin(DriverContext& context, BinId source) {
    const auto bins = context.Core().GetBinList();
    const auto found = std::ranges::find(bins, source, &BinListRow::binId);
    return found == bins.end() ? nullptr : &*found;
}

bool IsBindingSourceFitted(DriverContext& context, const PsOptionBlock& options, BinId source) {
    const ModelNumber model = context.GetModelNumber();
    if (IsInserterSource(source)) {
        return TestModelFeature(model, Feature::BinderInserter) || options.finishers.HasAny(Finisher::AnyInserter);
    }
    return FindBin(context, source) &&
           !(IsModel(model, "95") && IsOneOf(source, {BinId::Cassette1, BinId::Cassette2, BinId::Cassette5}));
}

/// True for every standard paper.
bool FormSuits(DriverContext& context, PaperId paper, PaperKind use) {
    if (!IsFormPaper(paper)) return true;
    // A form that the paper list does not hold fails, since there is no size to compare with the
    // range.
    const PaperListRow* form = FindPaper(context.Core().GetPaperList(), paper);
    return form && IsSizeInPaperKindRange(
                       context.GetModelNumber(),
                       {static_cast<std::uint32_t>(form->width), static_cast<std::uint32_t>(form->length)}, use);
}

/// The paper that the job is printed on. A page too large for any printer is reduced to the largest of its series.
PaperId OutputPaperOf(const FullDevmode& settings) {
    using enum PaperId;
    // An output size set by the job wins and is taken as it stands. The reduction applies only to
    // the page size: a page of A1 gives A3, and JisB2 gives JisB4.
    if (settings.job.printFlags.Has(PrintFlag::OutputSizeDiffers)) return settings.job.outputSize.id;
    const PaperId page{static_cast<std::uint16_t>(settings.pub.dmPaperSize)};
    if (IsOneOf(page, {A0, A1, A2})) return A3;
    return IsOneOf(page, {JisB1, JisB2, JisB3}) ? JisB4 : page;
}

/// Three models have the inserter of a sister model, under whose number its papers are listed.
ModelNumber InserterModel(ModelNumber model) {
    constexpr std::pair<ModelNumber, ModelNumber> kSisters[] = {{1002, 1001}, {1009, 1006}, {1010, 1008}};
    const auto* found = std::ranges::find(kSisters, model, &std::pair<ModelNumber, ModelNumber>::first);
    return found == std::end(kSisters) ? model : found->second;
}

// An inserter is judged by its paper list alone, without a look at the bins. Any other source must
// be in the bin list first, and then either takes the paper by the source rules or, for Auto only,
// has it among the papers in the device description.
bool CoverSourceTakes(DriverContext& context, BinId source, PaperId paper) {
    const DeviceDescription& description = *context.GetDeviceDescription();
    const PsOptionBlock& options = GetWorkingCoreData(context)->options;
    if (IsInserterSource(source))
        return InserterListsPaper(InserterModel(description.ModelNumber()), source, paper, false);
    if (!FindBin(context, source)) return false;
    if (SourceTakesPaper(description, options, source, paper, {}, false)) return true;

    const BinEntry* automatic = source == BinId::Auto ? FindById(description.features.bins, source) : nullptr;
    return automatic && std::ranges::count(automatic->papers, paper) != 0;
}

}  // namespace

bool IsPerfectBindingPossible(DriverContext& context, const FullDevmode& profile, const FullDevmode& working) {
    const OutputPart& binding = profile.model.output;
    if (!binding.flags.Has(OutputFlag::PerfectBinding)) return true;

    const PsOptionBlock& options = GetWorkingCoreData(context)->options;
    // The operation is read from the working job, because a profile does not bring one along.
    if (!TestModelFeature(context.GetModelNumber(), Feature::PerfectBinder) ||
        !options.finishers.Has(Finisher::PerfectBinder) ||
        !IsBindingSourceFitted(context, options, binding.coverSource) ||
        working.job.operation.Has(JobOperation::Foliamixer)) {
        return false;
    }
    const bool storesPrintedCover =
        working.job.operation.Has(JobOperation::Store) && binding.coverPrinting == CoverPrinting::CoverPage;
    // Without FinishingAdjustment, a stored job may not use CoverPage printing and no job may
    // finish at Statement size; with it, neither is refused at this point.
    if (!options.functions.Has(DeviceFunction::FinishingAdjustment) &&
        (storesPrintedCover || binding.finishedPaper == PaperId::Statement)) {
        return false;
    }

    const DeviceDescription& description = *context.GetDeviceDescription();
    // An empty paper list in the description proves nothing against a cover, so it passes.
    // Otherwise a cover that is not a form must be found in the list, and Custom fails without
    // being looked up.
    const bool coverIsKnown = IsFormPaper(binding.coverPaper) || description.features.papers.empty() ||
                              (binding.coverPaper != PaperId::Custom && description.FindPaper(binding.coverPaper));
    return coverIsKnown && FormSuits(context, binding.finishedPaper, PaperKind::BindingFinished) &&
           FormSuits(context, binding.coverPaper, PaperKind::BindingCover) &&
           FormSuits(context, binding.bodyPaper, PaperKind::BindingBody);
}

bool CheckCoverSources(DriverContext& context, const FullDevmode& profile, const FullDevmode& working) {
    const SourcePart& covers = profile.model.source;
    const PaperListRow* paper = FindPaper(context.Core().GetPaperList(), OutputPaperOf(working));
    // No cover selected counts as a failure here, so a caller asks only when a cover flag is set,
    // as CoversArePossible does.
    if (!paper || !covers.sheets.HasAny(kCoverFlags)) return false;

    PaperId kind = paper->kind;
    // Two pages lie side by side on a booklet sheet, so with spooling disabled the source is
    // tested for the doubled paper and not for the page's own size.
    if (working.job.pageLayout == PageLayout::Booklet &&
        GetWorkingCoreData(context)->header.spoolMode == SpoolMode::Disabled) {
        kind = GetDoubledPaper(kind, MatchesVariantString(context, Variant::International));
    }
    const bool longPaper =
        kind == PaperId::Custom &&
        static_cast<std::uint32_t>(paper->length) >= GetCustomPaperLimits(context.GetModelNumber()).longPaperLength;
    const auto suits = [&](SheetFlag cover, BinId source) {
        // A cover that is not wanted passes. Long paper narrows the choice to Manual, and Manual
        // must still take the paper.
        return !covers.sheets.Has(cover) ||
               (CoverSourceTakes(context, source, kind) && (!longPaper || source == BinId::Manual));
    };
    return suits(SheetFlag::FrontCover, covers.frontCoverSource) && suits(SheetFlag::BackCover, covers.backCoverSource);
}

bool CheckMediaAvailability(DriverContext& context, const FullDevmode& profile, const FullDevmode& working) {
    if (!TestModelFeature(context.GetModelNumber(), Feature::SelectByPaperType)) {
        return DescribesMedia(*context.GetDeviceDescription(), profile.paperSource.mediaType);
    }
    const SourcePart& source = profile.model.source;
    if (!source.flags.Has(SourceFlag::SelectByType)) return true;

    const MediaSet available = GetAvailableMedia(context, working);
    const auto isAvailable = [&](MediaSelection type) { return IsMediaAllowed(available, type.media, type.libraryId); };
    const PaperSelection selection = profile.paperSource.selection;
    // Transparencies are usually fed by hand, so no source reports them.
    if (selection == PaperSelection::Transparency) return isAvailable(source.interleaf);
    // Outside the transparency case every type in use must be available, so a single missing one
    // fails the profile.
    return std::ranges::all_of(SelectionsInUse(source, selection), isAvailable);
}

}  // namespace vms
