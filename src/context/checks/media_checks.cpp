#include "context/checks/media_checks.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_repair.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_usability.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

bool HasFeature(const DriverContext& context, Feature feature) {
    return TestModelFeature(context.GetModelNumber(), feature);
}

MediaSet StoredAvailability(const DriverContext& context, const PsOptionBlock& options, const FullDevmode& devmode) {
    return BrandMediaStore(context.Core()).LoadMediaAvailability(options, devmode).value_or(MediaSet{});
}

}  // namespace

bool CheckPaperSelection(const DriverContext& context, const MediaRecord& media, bool skipSaddleCheck) {
    const FullDevmode* devmode = GetWorkingDevmode(context);
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    const MediaQuestions* library = GetMediaQuestions(context);
    if (!devmode || !coreData || !library) return false;
    const MediaTarget target = library->GetMediaTarget();
    if (IsOneOf(target, {MediaTarget::InsertedSheet, MediaTarget::BindingCover})) return true;

    if (!skipSaddleCheck && FoldsAtCentre(*devmode)) {
        const PaperSelection selection = devmode->paperSource.selection;
        const bool bodyPages = selection == PaperSelection::AllPages ||
                               (selection == PaperSelection::AddCover && target == MediaTarget::AllPages);
        const ModelNumber model = context.GetModelNumber();
        if (!QueryOptionCapability(model, SaddleQuery(model, bodyPages), coreData->options, media)) return false;
    }
    return IsMediaUsableForSettings(*devmode, coreData->options, media, *devmode, false);
}

MediaSet GetAvailableMedia(const DriverContext& context, const FullDevmode& devmode) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData) return {};
    const PsOptionBlock& options = coreData->options;
    return HasFeature(context, Feature::MediaInOptionBlock) ? options.availableMedia
                                                            : StoredAvailability(context, options, devmode);
}

MediaSet MediaAvailabilityFilter(const DriverContext& context, const FullDevmode& devmode, bool bodyPages) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData) return {};
    return KeepMediaForPages(GetAvailableMedia(context, devmode), devmode, coreData->options, bodyPages);
}

bool CheckPaperSourcePageSettings(const DriverContext& context, const FullDevmode& devmode) {
    const MediaQuestions* library = GetMediaQuestions(context);
    if (!library) return false;
    const OutputPart& output = devmode.model.output;
    const PaperId paper = output.flags.Has(OutputFlag::PerfectBinding) ? output.bodyPaper : devmode.job.outputSize.code;
    return std::ranges::all_of(
        SelectionsInUse(devmode.model.source, devmode.paperSource.selection),
        [&](MediaSelection used) { return library->IsMediaUsableInSource(used.libraryId, used.media, paper); });
}

BinId ChooseCoverSource(const DriverContext& context, BinId source, const FullDevmode& settings) {
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData) return BinId::None;
    const JobBlock& job = settings.job;
    const PaperRecord& paper = job.outputSize.id == PaperId::None ? job.pageSize : job.outputSize;

    PaperId sheet = paper.id;
    if (job.pageLayout == PageLayout::Booklet && coreData->header.spoolMode == SpoolMode::Disabled &&
        (!HasFeature(context, Feature::BookletProcess) || IsPdlOptionUsable(context, settings))) {
        sheet = GetDoubledPaper(sheet, MatchesVariantString(context, Variant::International));
    }
    DeviceSize size;
    if (const PaperListRow* row = FindPaper(context.Core().GetPaperList(), sheet)) {
        size = {static_cast<uint32_t>(row->width), static_cast<uint32_t>(row->length)};
    }

    const DeviceDescription& description = *context.GetDeviceDescription();
    const bool binding = settings.model.output.flags.Has(OutputFlag::PerfectBinding);
    return SourceTakesPaper(description, coreData->options, source, paper.code, size, binding)
               ? source
               : FindSourceForPaper(description, coreData->options, paper.code);
}

bool CheckPaperSourceDevmode(const DriverContext& context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return false;
    FullDevmode* devmode = GetWorkingDevmode(context);
    if (!devmode || description->features.mediaSupported != DeviceFlag::True) return true;

    const BrandMediaStore store(context.Core());
    BrandMediaList brandMedia =
        HasFeature(context, Feature::MediaInOptionBlock) ? BrandMediaList() : BrandMediaList(store);
    const auto usableIn = [&](const MediaSet& standard) {
        return [&context, &brandMedia, standard](MediaSelection selection) {
            if (selection.libraryId == kStandardMedia) return IsMediaAllowed(standard, selection.media);
            const MediaRecord* record = brandMedia.Find(selection);
            return record && CheckPaperSelection(context, *record);
        };
    };

    // The job's own medium does not count while its pages are transparencies. Where it does count and is a standard
    // one, all are judged as body pages.
    SourcePart& source = devmode->model.source;
    const bool ownMediumCounts = devmode->paperSource.selection != PaperSelection::Transparency ||
                                 HasFeature(context, Feature::TransparencyWhenSpooled);
    const MediaSet forBody = MediaAvailabilityFilter(context, *devmode, true);
    const MediaSet usable = ownMediumCounts && source.otherPages.libraryId == kStandardMedia
                                ? forBody
                                : MediaAvailabilityFilter(context, *devmode, false);

    // A selection that nothing replaces has had every source looked at, and a source's standard medium is judged as
    // for body pages: the last judgement then decides the medium that stands in.
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!coreData) return false;
    const PsOptionBlock& options = coreData->options;
    const bool sourcesJudgedAsBody = std::ranges::any_of(
        SourcesWithMedia(options), [](const SourceSetting& row) { return row.brandId == kStandardMedia; });
    const MediaSet& fallback = sourcesJudgedAsBody ? forBody : usable;

    for (MediaSelection* selection :
         {&source.otherPages, &source.firstPage, &source.secondPage, &source.lastPage, &source.interleaf}) {
        if ((selection == &source.otherPages && !ownMediumCounts) || usableIn(usable)(*selection)) continue;
        *selection = ChooseReplacementMedia(*description, options, brandMedia, fallback, usableIn(forBody));
    }
    if (!store.IsTransparencyMedia(source.transparency.media, source.transparency.libraryId)) {
        source.transparency = {kStandardMedia, MediaType::Transparency};
    }
    return true;
}

bool IsMediaTypeInLibrary(const DriverContext& context, MediaSelection selection) {
    const MediaQuestions* library = GetMediaQuestions(context);
    return library && selection.libraryId != kStandardMedia && library->FindMedia(selection.libraryId, selection.media);
}

MediaSelection LookupTrayMediaType(const DriverContext& context) {
    if (const PsOptionBlock* options = context.GetDeviceOptionWords()) {
        const auto standard = FindFirstAllowedMedia(*context.GetDeviceDescription(), options->availableMedia);
        if (standard) return {kStandardMedia, *standard};
        for (const SourceSetting& row : options->sources) {
            if (IsMediaTypeInLibrary(context, {row.brandId, row.media})) return {row.brandId, row.media};
        }
    }
    return {kStandardMedia, MediaType::Custom1};
}

bool ReconcileSheetSettings(const DriverContext& context, FullDevmode& devmode) {
    const PsOptionBlock* options = context.GetDeviceOptionWords();
    if (!options) return false;
    const MediaSet available = StoredAvailability(context, *options, devmode);
    // Where validation leaves brand media alone, the pages check them against the library.
    const bool checkBrandMedia = options->options.Has(DeviceOption::SkipBrandMediaCheck);

    bool changed = false;
    for (ExceptionRecord& row : std::span(devmode.model.exceptions).first(kMaxExceptionRows)) {
        const bool kept = row.mediaLibraryId == kStandardMedia
                              ? IsMediaAllowed(available, row.paperType)
                              : !checkBrandMedia || IsMediaTypeInLibrary(context, {row.mediaLibraryId, row.paperType});
        if (kept) continue;
        changed |= row.paperType != kMediaSameAsJob || row.mediaLibraryId != kMediaLibraryIdSameAsJob;
        row.paperType = kMediaSameAsJob;
        row.mediaLibraryId = kMediaLibraryIdSameAsJob;
    }
    return changed;
}

}  // namespace vms
