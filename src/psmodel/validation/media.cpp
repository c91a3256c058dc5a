// The paper types of a job.

#include <algorithm>

#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_usability.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"
#include "psmodel/validation/source_context.h"

namespace vms {
namespace {

using enum MediaType;

// Models that choose paper by its source have one paper type, and some have one more for each special page.

std::vector<MediaType*> SpecialPageMedia(SourceContext& c) {
    // The pointers lead into the job's own settings, so callers change the pages by writing
    // through them. Selections without special pages yield an empty list, and the callers' loops
    // then do nothing.
    SourcePart& part = c.part;
    if (c.selection == PaperSelection::FirstLast) return {&part.firstPage.media, &part.lastPage.media};
    if (c.selection != PaperSelection::FirstSecondLast) return {};
    return {&part.firstPage.media, &part.secondPage.media, &part.lastPage.media};
}

bool IsMailing(MediaType media) {
    return IsOneOf(media, {Envelope, Envelope2, Postcard});
}

void DropSelectionByType(SourceContext& c) {
    SourcePart& part = c.part;
    // Without a type per page, values left in the page settings would have no meaning, so they are
    // made plain.
    if (!c.v.Has(Feature::PaperTypePerPage)) {
        part.firstPage.media = part.secondPage.media = part.lastPage.media = part.interleaf.media = Plain;
    }
    part.flags.Clear(SourceFlag::SelectByType);
    // Choosing by type is no source on these models. It is replaced before FitMediaToSource asks
    // which types the main source takes.
    if (c.MainSource() == BinId::ByMediaType) c.SetMainSource(c.v.device.defaultBin);
    if (!DescribesMedia(c.v.description, c.block.mediaType)) c.block.mediaType = GetFallbackMedia(c.v.model);
}

// Here the size has the last word: an envelope size forces Envelope whatever was chosen, and
// Envelope or Postcard on another size gives way to the model's fallback.
MediaType MediaDecidedBySize(const SourceContext& c, MediaType media) {
    if (IsEnvelopePaper(c.paper)) return Envelope;
    if (IsPostcardPaper(c.paper)) return Postcard;
    if (media == Transparency && !c.IsOfficeSize(c.paper)) return Plain;
    return media == Envelope || media == Postcard ? GetFallbackMedia(c.v.model) : media;
}

// The user may choose another type for an envelope or a postcard, so only a change of size suggests one.
MediaType MediaSuggestedBySize(const SourceContext& c, MediaType media) {
    // This stands before the test for a changed size, so on these models it holds even when the
    // size stays the same.
    if (IsModel(c.v.model, "1-2") && c.paper == PaperId::QuadrupleJapanesePostcard) return Heavy1;
    // An unchanged size leaves the user's type alone. After a change from Letter to an envelope,
    // Plain becomes Envelope but Envelope2 stays; after the change back, either gives way to the
    // fallback.
    if (c.paper == c.v.source.job.outputSize.code) return media;
    if (IsEnvelopePaper(c.paper)) return media == Envelope2 ? Envelope2 : Envelope;
    if (IsPostcardPaper(c.paper)) return Postcard;
    return IsMailing(media) ? GetFallbackMedia(c.v.model) : media;
}

void FitMediaToSize(SourceContext& c) {
    const ModelNumber model = c.v.model;
    if (c.v.Has(Feature::SimplePaperSource)) {
        c.block.mediaType = MediaDecidedBySize(c, c.block.mediaType);
        return;
    }
    const auto inThisSize = [&](MediaType media) {
        // These types exist only for office sizes. On other sizes the fallback replaces them, both
        // for the special pages and for the main type.
        const bool officeSizeOnly = media == Transparency || (media == CoatedOneSide4 && IsModel(model, "1049-1050"));
        return officeSizeOnly && !c.IsOfficeSize(c.paper) ? GetFallbackMedia(model) : media;
    };
    if (c.v.Has(Feature::PaperTypePerPage)) {
        for (MediaType* media : SpecialPageMedia(c)) *media = inThisSize(*media);
    }
    // The main type is first made possible in this size and only then adjusted to a change of
    // size. Special pages get the first step alone.
    c.block.mediaType = MediaSuggestedBySize(c, inThisSize(c.block.mediaType));
}

void KeepSmallPaperOutOfCassettes(SourceContext& c) {
    // Models that feed envelopes from cassettes refuse only the Monarch size there; the others
    // refuse all envelopes.
    const bool refusedEnvelope =
        c.v.Has(Feature::EnvelopesFromCassettes) ? c.paper == PaperId::EnvelopeMonarch : IsEnvelopePaper(c.paper);
    if (!c.v.Has(Feature::PaperTypePerPage) || !(refusedEnvelope || IsIndexCardPaper(c.paper))) return;
    // Manual feeding is kept, and every other source becomes Auto, so no page stays tied to a
    // cassette.
    c.ChangePageSources([](BinId source) { return source == BinId::Manual ? source : BinId::Auto; });
}

void FitMediaToSource(SourceContext& c) {
    const ValidationContext& v = c.v;
    const BinId source = c.MainSource();
    // Auto counts as feeding by hand when the search for this paper ends at the manual feed. Paper
    // fed by hand may be of any type, so the source then rules nothing out.
    const bool fedByHand =
        source == BinId::Manual ||
        (source == BinId::Auto && FindSourceForPaper(v.description, v.options, c.paper) == BinId::Manual);
    const auto fromSource = [&](MediaType media) {
        return fedByHand || PaperSourceTakesMedia(v.model, media, source) ? media : GetFallbackMedia(v.model);
    };
    for (MediaType* media : SpecialPageMedia(c)) *media = fromSource(*media);

    MediaType media = fromSource(c.block.mediaType);
    // The two-sided test applies to the main type only and comes after the source test, so it
    // judges the type that will really be used.
    if (c.twoSided && !IsTwoSidedMedia(v.model, media)) media = GetFallbackMedia(v.model);
    c.block.mediaType = c.part.otherPages.media = media;
}

// Where either the page or the body is mailing media, the page takes the body's type. A plain
// first page before an Envelope body becomes Envelope, and a Postcard page in a Plain job becomes
// Plain. The rule runs last because the earlier ones may still change the body's type.
void NeverMixMailingMedia(SourceContext& c) {
    if (!c.v.Has(Feature::PaperTypePerPage)) return;
    const MediaType own = c.block.mediaType;
    for (MediaSelection* page : {&c.part.firstPage, &c.part.secondPage, &c.part.lastPage}) {
        if (IsMailing(page->media) || IsMailing(own)) page->media = own;
    }
}

constexpr Rule<SourceContext> kRulesBySource[] = {
    DropSelectionByType, FitMediaToSize, KeepSmallPaperOutOfCassettes, FitMediaToSource, NeverMixMailingMedia,
};

// Models that can choose paper by its type.

bool TrustsBrandMedia(const ValidationContext& v) {
    return v.Has(DeviceOption::SkipBrandMediaCheck);
}

/// Judges media by the job's finishing. The cover of a booklet may have to be heavier than its body.
class MediaJudge {
public:
    // The set of usable standard types is built once, here, so later changes to the finishing do
    // not reach it. The judge keeps a reference to the validation context and must not outlive it.
    MediaJudge(ValidationContext& v, bool bodyPages)
        : v_(v), standard_(BuildUsableMediaBits(v.mediaStore, v.target, v.options, v.source, bodyPages)) {}

    bool IsUsable(MediaSelection selection) const {
        // Standard types are looked up in the prepared set, while brand media are judged by their
        // record. A brand type without a record is unusable, unless the device skips the check and
        // the model does not keep media in the option block.
        if (selection.libraryId == kStandardMedia) return IsMediaAllowed(standard_, selection.media);
        if (TrustsBrandMedia(v_) && !v_.Has(Feature::MediaInOptionBlock)) return true;
        const MediaRecord* record = v_.brandMedia.Find(selection);
        return record && IsMediaUsableForSettings(v_.target, v_.options, *record, v_.source, true);
    }

    MediaSelection Replacement() {
        // The replacement is sought on first need and then kept, so all selections repaired by one
        // judge get the same media.
        if (!replacement_) {
            replacement_ = ChooseReplacementMedia(v_.description, v_.options, v_.brandMedia, standard_,
                                                  [this](MediaSelection candidate) { return IsUsable(candidate); });
        }
        return *replacement_;
    }

    void Repair(MediaSelection& selection) {
        if (!IsUsable(selection)) selection = Replacement();
    }

private:
    ValidationContext& v_;
    MediaSet standard_;
    std::optional<MediaSelection> replacement_;
};

// To applications, choosing by type is a source, and so is each of the brand media.
void FollowMainSource(SourceContext& c) {
    SourcePart& part = c.part;
    const bool brandBin = c.v.Has(Feature::BrandMediaAsSources) && IsUserMediaBin(c.MainSource());
    // The flag is written both ways, so a source that no longer chooses by type clears it.
    part.flags.Set(SourceFlag::SelectByType, brandBin || c.MainSource() == BinId::ByMediaType);
    if (!brandBin) return;

    const auto records = c.v.brandMedia.All();
    // Without the marker bits, the bin number is a position in the list of brand media: marker
    // plus 2 means the third record. A number past the end, as when media have since been removed,
    // leads to a replacement.
    const std::size_t index = ToRaw(c.MainSource()) & ~kUserMediaBinFlag;
    part.otherPages = part.firstPage = part.secondPage = part.lastPage =
        index < records.size() ? MediaSelection{records[index].brandId, records[index].media}
                               : MediaJudge(c.v, true).Replacement();
}

void ReplaceUnusableMedia(SourceContext& c) {
    ValidationContext& v = c.v;
    SourcePart& part = c.part;
    if (v.device.mediaSupported != DeviceFlag::True) return;

    MediaJudge judge(v, true);
    judge.Repair(part.otherPages);
    // Only a job folded at the centre needs a second judge. It then decides on the special pages
    // and the interleaf, while the body stays with the first; otherwise one judge serves all.
    std::optional<MediaJudge> coverJudge;
    if (FoldsAtCentre(v.target)) coverJudge.emplace(v, false);
    for (MediaSelection* page : {&part.firstPage, &part.secondPage, &part.lastPage, &part.interleaf}) {
        (coverJudge ? *coverJudge : judge).Repair(*page);
    }

    // Film is not put before the judges. It only has to be a transparency type according to its
    // records, and otherwise becomes the standard one.
    const MediaSelection film = part.transparency;
    if (film.libraryId != kStandardMedia && TrustsBrandMedia(v)) return;
    if (!IsTransparencyMediaInRecords(film.media, film.libraryId, v.brandMedia.For(film))) {
        part.transparency = {kStandardMedia, Transparency};
    }
}

void ReplaceLostTabPaper(SourceContext& c) {
    MediaSelection& tabs = c.part.tabPaper;
    // Only brand tab paper whose record is gone needs replacing.
    if (tabs.libraryId == kStandardMedia || TrustsBrandMedia(c.v) || c.v.brandMedia.Find(tabs)) return;
    const auto sources = SourcesWithMedia(c.v.options);
    const auto loaded = std::ranges::find_if(sources, [](const SourceSetting& source) {
        return source.brandId == kStandardMedia && IsOneOf(source.media, {Tab1, Tab2});
    });
    // Tab paper that is loaded is preferred, the first match winning; Tab1 is the last resort.
    tabs = {kStandardMedia, loaded != sources.end() ? loaded->media : Tab1};
}

void AddCoverNeedsBooklet(SourceContext& c) {
    // A job that the printer does not spool keeps its added cover even if the device makes no
    // booklets.
    if (!IsPresent(c.v.device.finishing.booklet) && c.v.SpoolsInPrinter() && c.selection == PaperSelection::AddCover) {
        c.selection = PaperSelection::AllPages;
    }
}

void FeedEnvelopesByHandWithoutFeeder(SourceContext& c) {
    if (!c.v.Has(Feature::EnvelopeCassette) || !IsEnvelopeFeederPaper(c.paper) ||
        c.v.options.feeders.Has(Feeder::EnvelopeFeeder)) {
        return;
    }
    const BinId feeder = GetEnvelopeFeederSource(c.v.model);
    // Only pages that draw on the envelope feeder move to manual feeding; other sources are kept.
    c.ChangePageSources([feeder](BinId source) { return source == feeder ? BinId::Manual : source; });
}

// FollowMainSource goes first because it may fill in the pages that ReplaceUnusableMedia then
// checks.
constexpr Rule<SourceContext> kRulesByType[] = {
    FollowMainSource, ReplaceUnusableMedia, ReplaceLostTabPaper, AddCoverNeedsBooklet, FeedEnvelopesByHandWithoutFeeder,
};

}  // namespace

void ValidateMediaBySource(SourceContext& c) {
    if (!c.v.Has(Feature::SelectByPaperType)) ApplyRules(c, kRulesBySource);
}

void ValidateMediaByType(SourceContext& c) {
    // A model that chooses by type but whose device has not said whether it supports media gets
    // neither set of rules, and its paper types stay untouched.
    if (c.v.Has(Feature::SelectByPaperType) && IsSet(c.v.device.mediaSupported)) ApplyRules(c, kRulesByType);
}

}  // namespace vms
