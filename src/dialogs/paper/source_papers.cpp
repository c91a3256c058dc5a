/*
 * Decides from the device description which papers a source may hold, and from the model's feed
 * tables how its automatic selection is set. Nothing is stored here, so an answer holds only for
 * the options and paper passed in and has to be asked for again when they change. An envelope
 * feeder alters both answers for the source that it occupies.
 */
#include "dialogs/paper/source_papers.h"

#include <algorithm>

#include "psmodel/features/model_features.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/sources/paper_sources.h"

namespace vms {
namespace {

// A source that is missing from the bins lists no paper.
bool Lists(const std::vector<BinEntry>& bins, BinId source, PaperId paper) {
    const BinEntry* bin = FindById(bins, source);
    return bin && std::ranges::count(bin->papers, paper) != 0;
}

bool SomeUnitLists(const DeviceDescription& description, BinId source, PaperId paper) {
    return std::ranges::any_of(description.features.options.sourceUnits.units,
                               [&](const SourceUnitEntry& unit) { return Lists(unit.bins, source, paper); });
}

FeedChoice FeedChoiceOf(std::uint16_t model, const PsOptionBlock& options, BinId source, PaperId paper) {
    // With no feed choice, free size ends up as the user's choice in GetAutoSelectionRule, since
    // FitsBothWays includes it.
    if (paper == kFreeSizePaper) return FeedChoice::None;
    // On such models the source occupied by the feeder is looked up as the envelope source, not
    // under its own id.
    if (TestModelFeature(model, Feature::EnvelopeCassette) && options.feeders.Has(Feeder::EnvelopeFeeder) &&
        source == GetEnvelopeFeederSource(model)) {
        source = BinId::Envelope;
    }
    return GetFeedChoice(model, IsFormPaper(paper) ? PaperId::Custom : paper, source);
}

}  // namespace

bool IsPaperAllowedInSource(const DeviceDescription& description, const PsOptionBlock& options, BinId source,
                            PaperId paper) {
    if (options.feeders.Has(Feeder::EnvelopeFeeder)) {
        const bool envelope = SomeUnitLists(description, BinId::Envelope, paper);
        // The occupied source takes just what some unit lists for envelopes; its own lists no
        // longer count. Auto gains these papers in addition to its own.
        if (source == GetEnvelopeFeederSource(description.ModelNumber())) return envelope;
        if (source == BinId::Auto && envelope) return true;
    }
    return Lists(description.features.bins, source, paper) || SomeUnitLists(description, source, paper);
}

bool FitsBothWays(PaperId paper) {
    using enum PaperId;
    return IsOneOf(paper, {kFreeSizePaper, None, Letter, Statement, Executive, A4, A5, JisB5, Gbt8K, Gbt16K});
}

AutoSelectionRule GetAutoSelectionRule(std::uint16_t model, const PsOptionBlock& options, BinId source, PaperId paper) {
    if (TestModelFeature(model, Feature::AlwaysAutoSelect)) return {.forced = AutoSelection::On};
    const FeedChoice choice = FeedChoiceOf(model, options, source, paper);
    // A paper that the source feeds short edge first is always chosen automatically, one fed long edge first never,
    // and one that it feeds either way is the user's choice.
    if (choice == FeedChoice::LongEdge) return {.forced = AutoSelection::Off};
    // Where the tables say nothing, the size decides: A4 becomes the user's choice, while a paper
    // outside FitsBothWays drops through and is forced on.
    if (choice == FeedChoice::Either || (choice == FeedChoice::None && FitsBothWays(paper)))
        return {.userMayChoose = true};
    return {.forced = AutoSelection::On};
}

bool IsAutoSelectedFromStart(std::uint16_t model, const PsOptionBlock& options, BinId source, PaperId paper) {
    // Stricter than the rule above. Silent tables never switch the selection on here, and A4 is
    // left alone even if it is fed short edge first, because it fits both ways.
    return TestModelFeature(model, Feature::AlwaysAutoSelect) ||
           (!FitsBothWays(paper) && FeedChoiceOf(model, options, source, paper) == FeedChoice::ShortEdge);
}

}  // namespace vms
