/*
 * Builds the list of paper types that a job can use and gives each its keyword and public number.
 * ComputeMediaFilterFlags turns stored settings into a set of demands, and
 * ApplyMediaFilterArgument changes such a set for one reported setting. BuildMediaChoices takes
 * the set and has IsMediaAllowedForPage judge one medium at a time. This filtering happens only
 * with Feature::SelectByPaperType; without it every named medium is listed.
 */
#include "pcitems/paper_source/media_choices.h"

#include <algorithm>

#include "context/checks/media_checks.h"
#include "context/display_names.h"
#include "core/keywords/rule_keywords.h"
#include "items/framework/item.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_usability.h"
#include "psmodel/options/output_abilities.h"

namespace vms {
namespace {

struct PublicMedia {
    MediaType media;
    int number;
};

constexpr PublicMedia kPublicMedia[] = {
    {MediaType::PrinterDefault, 0}, {MediaType::Plain, 1},   {MediaType::Transparency, 3}, {MediaType::Coated, 4},
    {MediaType::PlainLight, 5},     {MediaType::Labels, 11}, {MediaType::Envelope, 12},    {MediaType::Postcard, 20},
    {MediaType::Plain2, 24},        {MediaType::Heavy1, 13}, {MediaType::Heavy2, 14},      {MediaType::Heavy3, 15},
    {MediaType::Heavy4, 22},        {MediaType::Heavy5, 17},
};
constexpr int kOtherPublicMedia = 8;

/// The characters of a medium's name that the list shows.
constexpr size_t kMediaNameLength = 31;

// Only Heavy1 and Heavy2 differ on these models: model 49 reports 22 and 6 where others report 13
// and 14, but Heavy3 is 15 on both.
constexpr ModelSet kModelsWithOwnHeavyNumbers = "34, 49, 75, 78, 85";
constexpr PublicMedia kOwnHeavyNumbers[] = {{MediaType::Heavy1, 22}, {MediaType::Heavy2, 6}};

void KeepAllowedMedia(std::vector<MediaEntry>& media, const CmSv& item, const FullDevmode& devmode, MediaUse use,
                      MediaFilterFlags flags) {
    // The fallback is copied before the filter runs, as the filter may erase everything. The
    // search goes backwards and so finds the last plain entry, or else the last medium is taken;
    // back() needs a list that is not empty, which the caller checks.
    const auto plain = std::ranges::find(media.rbegin(), media.rend(), MediaType::Plain, &MediaEntry::id);
    MediaEntry fallback = plain != media.rend() ? *plain : media.back();

    const MediaSet available = GetAvailableMedia(item.Context(), devmode);
    // The availability test has to come first, since the second test dereferences the options.
    std::erase_if(media, [&](const MediaEntry& entry) {
        // Nothing is available without the options.
        return !IsMediaAllowed(available, entry.id) ||
               !IsMediaAllowedForPage(item.Model(), *item.Options(), use, entry.id, flags);
    });
    if (media.empty()) media.push_back(std::move(fallback));
}

}  // namespace

MediaFilterFlags ComputeMediaFilterFlags(const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    const Flags<FinisherFlag> finisher = devmode.finisher.flags;
    const PageLayout layout = devmode.job.pageLayout;

    MediaFilterFlags flags;
    // A booklet layout counts as two-sided even when the print flag is clear.
    flags.Set(MediaFilter::TwoSided, devmode.job.printFlags.Has(PrintFlag::TwoSided) || layout == PageLayout::Booklet);
    flags.Set(MediaFilter::Binding, output.flags.Has(OutputFlag::PerfectBinding));
    flags.Set(MediaFilter::Rotate, finisher.Has(FinisherFlag::Rotate));
    flags.Set(MediaFilter::Staple, finisher.Has(FinisherFlag::Staple));
    // A range test, so the kinds between On and MultiHole count as punching too. Multi-hole
    // punching sets this flag and the next one, and the punch demand in IsMediaAllowedForPage
    // relies on having both.
    flags.Set(MediaFilter::Punch, output.punch >= PunchKind::On && output.punch <= PunchKind::MultiHole);
    flags.Set(MediaFilter::MultiHolePunch, output.punch == PunchKind::MultiHole);
    flags.Set(MediaFilter::CentreFold, devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) ||
                                           output.finishing.Has(FinishingFlag::CentreFold));
    flags.Set(MediaFilter::Group, finisher.Has(FinisherFlag::Group));
    flags.Set(MediaFilter::FinishingOff, !finisher.HasAny(kOutputMethodFlags));
    flags.Set(MediaFilter::MixedPaper, output.mixedPaper.Has(MixedPaperFlag::On));
    flags.Set(MediaFilter::Fold, finisher.Has(FinisherFlag::ZFold) || output.flags.Has(OutputFlag::CFold) ||
                                     output.finishing.HasAny(kSheetFoldFlags));
    flags.Set(MediaFilter::Layout, layout != PageLayout::Normal && layout != PageLayout::Scaling);
    return flags;
}

// Each key rewrites only its own flags and clears those that the value does not ask for:
// "FINIMETHOD" with "STAPLE" sets Staple and clears Group and FinishingOff, while "STAPLEGROUP"
// sets both Staple and Group. Flags that belong to other keys keep their earlier state.
void ApplyMediaFilterArgument(std::string_view key, std::string_view value, MediaFilterFlags& flags) {
    if (key == "PRINTING") {
        flags.Set(MediaFilter::TwoSided, value == "TWOSIDED" || value == "BOOKLET");
        flags.Set(MediaFilter::Binding, value == "BINDING" || value == "BINDINGONE");
    } else if (key == "FINIMETHOD") {
        flags.Set(MediaFilter::Staple, value == "STAPLE" || value == "STAPLEGROUP");
        flags.Set(MediaFilter::Group, value == "GROUP" || value == "STAPLEGROUP");
        flags.Set(MediaFilter::FinishingOff, value == "OFF");
    } else if (key == "PUNCH") {
        flags.Set(MediaFilter::Punch, value != "NONE");
        flags.Set(MediaFilter::MultiHolePunch, value == "HOLEM");
    } else if (key == "ROTATE") {
        flags.Set(MediaFilter::Rotate, value == "ON");
    } else if (key == "CENTERFOLD") {
        flags.Set(MediaFilter::CentreFold, value != "OFF");
    } else if (key == "MIXEDPAPER") {
        flags.Set(MediaFilter::MixedPaper, value == "ON");
    } else if (key == "FOLD") {
        flags.Set(MediaFilter::Fold, value != "OFF");
    } else if (key == "PAGELAYOUT") {
        flags.Set(MediaFilter::Layout, value != "NUP_1PAGES");
    }
}

bool IsMediaAllowedForPage(ModelNumber model, const PsOptionBlock& options, MediaUse use, MediaType media,
                           MediaFilterFlags flags) {
    const MediaRecord* record = FindStandardMedia(model, media);
    if (!record) return false;
    if (use == MediaUse::Interleaf && !IsInModelOptionTable(model, MediaListKind::Interleaf, media)) return false;

    // Each row pairs a condition on the job with the ability that it then requires. Multi-hole
    // punching has no row of its own; it only swaps the query in the punch row.
    const std::pair<MediaFilterFlags, MediaQuery> demands[] = {
        {MediaFilter::TwoSided, MediaQuery::TwoSided},
        {MediaFilter::Binding, MediaQuery::PerfectBinding},
        {MediaFilter::Rotate, MediaQuery::Rotate},
        {MediaFilter::Punch,
         flags.Has(MediaFilter::MultiHolePunch) ? MediaQuery::ProfessionalPunch : MediaQuery::Punch},
        {MediaFilter::Staple, MediaQuery::Staple},
        {{MediaFilter::CentreFold, MediaFilter::TwoSided}, SaddleQuery(model, use == MediaUse::BookletBody)},
        {MediaFilter::Fold, MediaQuery::Fold},
    };
    for (const auto& [condition, query] : demands) {
        // One unmet demand is enough to refuse the medium; demands that the job does not make are
        // not queried.
        if (flags.Has(condition) && !QueryOptionCapability(model, query, options, *record)) return false;
    }

    constexpr MediaFilterFlags kWithoutTabs = {MediaFilter::Group, MediaFilter::FinishingOff, MediaFilter::MixedPaper,
                                               MediaFilter::Layout};
    // Tab paper must pass two more tests: none of these four flags may be set, and the model with
    // its options must be able to output tabs. A job without any output method is refused as well,
    // through FinishingOff.
    return record->form != MediaForm::Tab || (!flags.HasAny(kWithoutTabs) && CanOutputTabs(model, options));
}

int GetPublicMediaNumber(ModelNumber model, MediaType media) {
    const PublicMedia* own = std::ranges::find(kOwnHeavyNumbers, media, &PublicMedia::media);
    if (own != std::end(kOwnHeavyNumbers) && kModelsWithOwnHeavyNumbers.Has(model)) return own->number;
    const PublicMedia* common = std::ranges::find(kPublicMedia, media, &PublicMedia::media);
    return common != std::end(kPublicMedia) ? common->number : kOtherPublicMedia;
}

std::vector<CmSvChoice> BuildMediaChoices(const CmSv& item, const FullDevmode& devmode, MediaUse use,
                                          MediaFilterFlags flags) {
    // A missing description and any state other than True both give an empty list.
    if (!item.Description() || item.Description()->features.mediaSupported != DeviceFlag::True) return {};
    std::vector<MediaEntry> media = GetMediaNameRecords(item.Context());
    if (!media.empty() && item.Has(Feature::SelectByPaperType)) KeepAllowedMedia(media, item, devmode, use, flags);

    std::vector<CmSvChoice> choices;
    for (MediaEntry& entry : media) {
        if (entry.name.empty()) continue;
        // Only media with a keyword carry a number for other programs. One that has a keyword but
        // no row in kPublicMedia still gets a number, the common 8.
        const bool known = FindKeyword(MediaKeywordTable(), entry.id).has_value();
        choices.push_back(
            {.keyword = KeywordOrUndefined(MediaKeywordTable(), entry.id),
             .value = ToRaw(entry.id),
             .text = entry.name.substr(0, kMediaNameLength),
             .sdkValue = known ? std::optional(GetPublicMediaNumber(item.Model(), entry.id)) : std::nullopt});
    }
    return choices;
}

}  // namespace vms
