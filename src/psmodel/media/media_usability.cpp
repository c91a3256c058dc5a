/*
 * Matches paper media with finishing in both directions. To find the media that suit a job, the
 * settings in the DEVMODE become a list of MediaQuery values, and a medium stays only if
 * QueryOptionCapability accepts it for each of them. To find out whether a function is blocked,
 * SelectionsInUse lists the paper types of the job, their records are looked up, and RulesOut
 * judges them one by one. Tab sheets are handled apart from the queries, through the page layout,
 * the output method and CanOutputTabs.
 */
#include "psmodel/media/media_usability.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "psmodel/features/model_features.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/options/output_abilities.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using Queries = std::vector<MediaQuery>;

// An empty list passes, so a job that asks for nothing special keeps its media.
bool PassesAll(ModelNumber model, const Queries& queries, const PsOptionBlock& options, const MediaRecord& media) {
    return std::ranges::all_of(queries,
                               [&](MediaQuery query) { return QueryOptionCapability(model, query, options, media); });
}

// A booklet counts as two-sided even when the TwoSided flag is off.
bool PrintsBothSides(const FullDevmode& devmode) {
    return devmode.job.pageLayout == PageLayout::Booklet || devmode.job.printFlags.Has(PrintFlag::TwoSided);
}

bool FoldsSheets(const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    return devmode.finisher.flags.Has(FinisherFlag::ZFold) || output.flags.Has(OutputFlag::CFold) ||
           output.finishing.HasAny(kSheetFoldFlags);
}

bool UsesProfessionalPunch(const FullDevmode& devmode) {
    return devmode.model.output.punch == PunchKind::MultiHole;
}

bool LayoutAllowsTabs(const FullDevmode& devmode) {
    return IsOneOf(devmode.job.pageLayout, {PageLayout::Normal, PageLayout::Scaling});
}

Queries FinisherQueries(Flags<FinisherFlag> finisher, bool professionalPunch) {
    Queries queries;
    if (finisher.Has(FinisherFlag::Rotate)) queries.push_back(MediaQuery::Rotate);
    if (finisher.Has(FinisherFlag::Staple)) queries.push_back(MediaQuery::Staple);
    // Just one of the two punch queries is asked, so the caller must settle beforehand which
    // DEVMODE decides the punch kind.
    if (finisher.Has(FinisherFlag::Punch)) {
        queries.push_back(professionalPunch ? MediaQuery::ProfessionalPunch : MediaQuery::Punch);
    }
    return queries;
}

// Models with Feature::MediaInOptionBlock carry the set in their option block, and the store is
// not touched. For the others the store needs a printer; without one, or when the reload yields
// nothing, the set is empty and no medium will be usable. The reload takes the DEVMODE as
// writable, which is why it is not const here.
MediaSet AvailableMedia(const BrandMediaStore& store, FullDevmode& devmode, const PsOptionBlock& options) {
    if (TestModelFeature(devmode.header.modelNumber, Feature::MediaInOptionBlock)) return options.availableMedia;
    if (!store.HasPrinter()) return {};
    return store.ReloadMediaAvailability(options, devmode).value_or(MediaSet{});
}

bool HasSpecialSurface(const MediaRecord& media) {
    using enum MediaSurface;
    return IsOneOf(media.surface, {CoatedOneSide, CoatedTwoSides, Embossed, Transparency, Label, Postcard, Vellum});
}

/// Whether some medium can rule the function out on the model. For any other function no medium is looked at, and
/// none is read.
bool HasMediaRule(ModelNumber model, MediaFinishing finishing) {
    using enum MediaFinishing;
    // No medium rules out the Z-fold of these models.
    if (finishing == ZFold) return !IsModel(model, "30-31, 95, 1001-1002");
    // Keep this list in step with the switch in RulesOut: a function that has a case there but is
    // missing here is never judged, because AnyRulesOut returns before the lookup.
    return IsOneOf(finishing, {TwoSided, Group, Staple, Rotate, Punch, SaddleStitch, Offset, MixedPaper, PlainSurface,
                               Covers, InsertedSheets, Uncollated, PerfectBinding, CFold});
}

bool RulesOut(ModelNumber model, MediaFinishing finishing, const PsOptionBlock& options, const MediaRecord& media) {
    const auto refuses = [&](MediaQuery query) { return !QueryOptionCapability(model, query, options, media); };
    switch (finishing) {
        case MediaFinishing::TwoSided: return refuses(MediaQuery::TwoSided);
        case MediaFinishing::Staple: return refuses(MediaQuery::Staple);
        case MediaFinishing::Rotate: return refuses(MediaQuery::Rotate);
        case MediaFinishing::Punch: return refuses(MediaQuery::Punch);
        case MediaFinishing::SaddleStitch: return refuses(MediaQuery::SaddleStitch);
        case MediaFinishing::Offset: return refuses(MediaQuery::Offset);
        case MediaFinishing::PerfectBinding: return refuses(MediaQuery::PerfectBinding);
        // Both folds ask the same query. The models whose Z-fold is exempt were already turned
        // away by HasMediaRule, so they do not get here with ZFold.
        case MediaFinishing::ZFold:
        case MediaFinishing::CFold: return refuses(MediaQuery::Fold);
        case MediaFinishing::Group:
        case MediaFinishing::MixedPaper:
        case MediaFinishing::Covers:
        case MediaFinishing::InsertedSheets:
        case MediaFinishing::Uncollated: return media.form == MediaForm::Tab;
        case MediaFinishing::PlainSurface: return media.form == MediaForm::Tab || HasSpecialSurface(media);
        default: return false;
    }
}

/// Without `brandRecords`, brand media pass.
bool AnyRulesOut(ModelNumber model, std::span<const MediaSelection> selections, MediaFinishing finishing,
                 const PsOptionBlock& options, std::optional<std::span<const MediaRecord>> brandRecords) {
    if (!HasMediaRule(model, finishing)) return false;
    for (const MediaSelection& selection : selections) {
        const bool standard = selection.libraryId == kStandardMedia;
        // Skipping goes on to the next selection, unlike an unknown medium below, which ends the
        // search.
        if (!standard && !brandRecords) continue;
        const MediaRecord* media = standard ? FindStandardMedia(model, selection.media)
                                            : FindMediaRecord(*brandRecords, selection.media, selection.libraryId);
        // The order of the selections matters here: under FirstLast an unknown first page returns
        // false before the last and other pages are looked at.
        if (!media) return false;
        if (RulesOut(model, finishing, options, *media)) return true;
    }
    return false;
}

// Tab sheets need one of the output method flags, and Group must be off even if another of those
// flags is on.
bool CollatesTabs(const FullDevmode& devmode) {
    return devmode.finisher.flags.HasAny(kOutputMethodFlags) && !devmode.finisher.flags.Has(FinisherFlag::Group);
}

/// What the job asks of a medium, apart from printing on both sides and saddle finishing.
Queries OutputQueries(const FullDevmode& devmode, bool professionalPunch) {
    Queries queries = FinisherQueries(devmode.finisher.flags, professionalPunch);
    if (devmode.model.output.flags.Has(OutputFlag::PerfectBinding)) queries.push_back(MediaQuery::PerfectBinding);
    if (devmode.finisher.flags.Has(FinisherFlag::Sort)) queries.push_back(MediaQuery::Collate);
    if (FoldsSheets(devmode)) queries.push_back(MediaQuery::Fold);
    return queries;
}

// The index into the model's media table is also the bit number in the MediaSet, so `available`
// must have been built for the same model. The result holds standard media only, and is a subset
// of `available`.
MediaSet KeepPassing(const MediaSet& available, const FullDevmode& devmode, const PsOptionBlock& options,
                     const Queries& queries, bool takesTabs) {
    const ModelNumber model = devmode.header.modelNumber;
    // When the job interleaves transparencies, a medium must also be in the model's interleaf
    // list, whatever the queries say.
    const bool interleaving = devmode.paperSource.selection == PaperSelection::Transparency;
    const bool tabsAllowed = takesTabs && LayoutAllowsTabs(devmode) && CanOutputTabs(model, options);

    const auto table = GetModelMediaTable(model);
    MediaSet usable;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const MediaRecord& media = table[index];
        if (!available.TestMediaBit(index) || (media.form == MediaForm::Tab && !tabsAllowed)) continue;
        if (interleaving && !IsInModelOptionTable(model, MediaListKind::Interleaf, media.media)) continue;
        usable.SetMediaBit(index, PassesAll(model, queries, options, media));
    }
    return usable;
}

}  // namespace

// Only models with Feature::SaddleCoverMedia tell the body from the cover; on the others both get
// the SaddleStitch query.
MediaQuery SaddleQuery(ModelNumber model, bool bodyPages) {
    return bodyPages && TestModelFeature(model, Feature::SaddleCoverMedia) ? MediaQuery::SaddleStitchBody
                                                                           : MediaQuery::SaddleStitch;
}

std::vector<MediaSelection> SelectionsInUse(const SourcePart& source, PaperSelection selection) {
    switch (selection) {
        case PaperSelection::AllPages:
        case PaperSelection::InsertSheet: return {source.otherPages};
        case PaperSelection::FirstLast: return {source.firstPage, source.lastPage, source.otherPages};
        case PaperSelection::FirstSecondLast:
            return {source.firstPage, source.secondPage, source.lastPage, source.otherPages};
        case PaperSelection::Transparency: return {source.interleaf, source.transparency};
        case PaperSelection::AddCover: return {source.firstPage, source.otherPages};
    }
    // A selection value outside the cases gives an empty list, and then no medium can rule
    // anything out.
    return {};
}

bool FoldsAtCentre(const FullDevmode& devmode) {
    return devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) ||
           devmode.model.output.finishing.Has(FinishingFlag::CentreFold);
}

// Judges one record, standard or brand, without asking whether it is available or fit for
// interleaving. The professional punch query applies if either DEVMODE has that punch kind.
bool IsMediaUsableForSettings(const FullDevmode& devmode, const PsOptionBlock& options, const MediaRecord& media,
                              const FullDevmode& other, bool checkSaddle) {
    const ModelNumber model = devmode.header.modelNumber;
    if (media.form == MediaForm::Tab &&
        !(CollatesTabs(devmode) && LayoutAllowsTabs(devmode) && CanOutputTabs(model, options))) {
        return false;
    }

    Queries queries = OutputQueries(devmode, UsesProfessionalPunch(devmode) || UsesProfessionalPunch(other));
    if (checkSaddle && FoldsAtCentre(devmode)) {
        queries.push_back(SaddleQuery(model, devmode.paperSource.selection == PaperSelection::AllPages));
    }
    // Asked in addition to the saddle query. The two functions below ask it only in place of that
    // query.
    if (PrintsBothSides(devmode)) queries.push_back(MediaQuery::TwoSided);
    return PassesAll(model, queries, options, media);
}

// Looser than KeepMediaForPages: binding, collating and folding are not asked about, only a
// stapled centre fold brings in the saddle query, and tab sheets need no output method. The punch
// kind comes from `other` alone.
MediaSet BuildUsableMediaBits(const BrandMediaStore& store, FullDevmode& devmode, const PsOptionBlock& options,
                              const FullDevmode& other, bool bodyPages) {
    const ModelNumber model = devmode.header.modelNumber;
    Queries queries = FinisherQueries(devmode.finisher.flags, UsesProfessionalPunch(other));
    if (devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple)) {
        queries.push_back(SaddleQuery(model, bodyPages));
    } else if (PrintsBothSides(devmode)) {
        queries.push_back(MediaQuery::TwoSided);
    }
    return KeepPassing(AvailableMedia(store, devmode, options), devmode, options, queries, true);
}

// Here the punch kind comes from the job itself, and a centre fold without staples brings in the
// saddle query too.
MediaSet KeepMediaForPages(const MediaSet& available, const FullDevmode& devmode, const PsOptionBlock& options,
                           bool bodyPages) {
    Queries queries = OutputQueries(devmode, UsesProfessionalPunch(devmode));
    if (FoldsAtCentre(devmode)) {
        queries.push_back(SaddleQuery(devmode.header.modelNumber, bodyPages));
    } else if (PrintsBothSides(devmode)) {
        queries.push_back(MediaQuery::TwoSided);
    }
    return KeepPassing(available, devmode, options, queries, CollatesTabs(devmode));
}

bool MediaRulesOutFinishingInRecords(ModelNumber model, PaperSelection selection, MediaFinishing finishing,
                                     const PsOptionBlock& options, const FullDevmode& devmode,
                                     std::span<const MediaRecord> brandRecords) {
    const bool skipBrandMedia = options.options.Has(DeviceOption::SkipBrandMediaCheck);
    // Null and an empty span differ. Take a brand first page and a standard tab sheet for the
    // other pages, with Covers asked for: null skips the first page and the tab sheet gives true,
    // while an empty span makes the first page unknown and gives false.
    return AnyRulesOut(model, SelectionsInUse(devmode.model.source, selection), finishing, options,
                       skipBrandMedia ? std::nullopt : std::optional(brandRecords));
}

bool MediaRulesOutFinishing(ModelNumber model, PaperSelection selection, MediaFinishing finishing,
                            const PsOptionBlock& options, const FullDevmode& devmode, const BrandMediaStore& store) {
    const std::vector<MediaSelection> selections = SelectionsInUse(devmode.model.source, selection);
    // The store is read only if the function has a rule and a selection is a brand medium.
    // Otherwise the records stay empty, which does no harm because AnyRulesOut then never searches
    // them.
    const bool usesBrandMedia =
        HasMediaRule(model, finishing) &&
        std::ranges::any_of(selections, [](const MediaSelection& used) { return used.libraryId != kStandardMedia; });
    const std::vector<MediaRecord> records =
        usesBrandMedia ? store.ReadBrandMediaRecords() : std::vector<MediaRecord>();
    return AnyRulesOut(model, selections, finishing, options, records);
}

}  // namespace vms
