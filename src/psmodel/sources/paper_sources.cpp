/*
 * Matches papers with the sources that can feed them, using the bins in the device description,
 * the feeders in the option block and the model's features. FindSourceForPaper goes from a paper
 * to a source, and SourceTakesPaper checks a given pair. Both let a fitted envelope feeder stand
 * in for the cassette it replaces before they look at ordinary bins. Option bins are searched
 * whether fitted or not, so code that needs a fitted one must check the feeders itself. The other
 * public functions answer smaller questions about a model, an index or a setting.
 */
#include "psmodel/sources/paper_sources.h"

#include <algorithm>
#include <iterator>

#include "psmodel/features/model_features.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/inserter_sources.h"

namespace vms {
namespace {

struct SourceFeature {
    BinId source;
    Feature feature;
};

constexpr SourceFeature kSourceFeatures[] = {
    {BinId::Manual, Feature::SourceManual},         {BinId::Cassette1, Feature::SourceCassette1},
    {BinId::Cassette2, Feature::SourceCassette2},   {BinId::Cassette3, Feature::SourceCassette3},
    {BinId::Cassette4, Feature::SourceCassette4},   {BinId::Cassette5, Feature::SourceCassette5},
    {BinId::Cassette6, Feature::SourceCassette6},   {BinId::Cassette7, Feature::SourceCassette7},
    {BinId::Cassette8, Feature::SourceCassette8},   {BinId::Cassette9, Feature::SourceCassette9},
    {BinId::Cassette10, Feature::SourceCassette10},
};

// DEVMODEs store the positions.
constexpr BinId kSourcesByIndex[] = {
    BinId::Cassette1,     BinId::Cassette2,           BinId::Cassette3,     BinId::Cassette4,
    BinId::Cassette5,     BinId::Cassette6,           BinId::Cassette7,     BinId::Cassette8,
    BinId::Cassette9,     BinId::Cassette10,          BinId::InserterUpper, BinId::InserterLower,
    BinId::InserterThird, BinId::BinderInserterLower, BinId::Manual,        BinId::Inserter,
};

// The inserter trays judge these by their size, one code past the last form included.
constexpr PaperId kLastSizedInserterPaper{4000};

bool IsSizedInserterPaper(PaperId paper) {
    return paper == PaperId::Custom || (paper >= kFirstFormPaper && paper <= kLastSizedInserterPaper);
}

bool Holds(const BinEntry& bin, PaperId paper) {
    return std::ranges::count(bin.papers, paper) != 0;
}

bool BuiltInBinHolds(const DeviceDescription& description, BinId source, PaperId paper) {
    const BinEntry* bin = FindById(description.features.bins, source);
    return bin && Holds(*bin, paper);
}

/// The first bin of any option unit, fitted or not, that is one of the sources and takes the paper.
const BinEntry* FindOptionBin(const DeviceDescription& description, std::initializer_list<BinId> sources,
                              PaperId paper) {
    for (const SourceUnitEntry& unit : description.features.options.sourceUnits.units) {
        for (const BinEntry& bin : unit.bins) {
            if (std::ranges::count(sources, bin.id) != 0 && Holds(bin, paper)) return &bin;
        }
    }
    return nullptr;
}

/// The cassette that the fitted envelope feeder has replaced, or None.
BinId ReplacedCassette(ModelNumber model, const PsOptionBlock& options) {
    return options.feeders.Has(Feeder::EnvelopeFeeder) ? GetEnvelopeFeederSource(model) : BinId::None;
}

// Any feeder beyond these three counts, so a SideDeck alone gives false.
bool HasFurtherCassettes(Flags<Feeder> feeders) {
    return feeders.Without({Feeder::EnvelopeFeeder, Feeder::SideDeck, Feeder::LargeDeck}).Any();
}

// Rows are read up to the first one with no bin, so settings after a gap are ignored. Auto accepts
// a match from any row before that point.
bool IsSetUpForFreeSize(const PsOptionBlock& options, BinId source) {
    for (const SourceSetting& row : options.sources) {
        if (row.bin == BinId::None) break;
        if ((row.bin == source || source == BinId::Auto) && HoldsFreeSize(row, options)) return true;
    }
    return false;
}

}  // namespace

bool HasPaperSource(ModelNumber model, BinId source) {
    const SourceFeature* row = std::ranges::find(kSourceFeatures, source, &SourceFeature::source);
    return row != std::end(kSourceFeatures) && TestModelFeature(model, row->feature);
}

// Cassette3 is the last resort and is returned without asking whether the model has it.
BinId GetDefaultPaperSource(ModelNumber model) {
    if (HasPaperSource(model, BinId::Cassette1)) return BinId::Cassette1;
    return HasPaperSource(model, BinId::Manual) ? BinId::Manual : BinId::Cassette3;
}

// The table's 16 entries fill four bits: 14 gives Manual, 15 gives Inserter, and 16 or more falls
// back to entry 0.
BinId PaperSourceByIndex(std::uint32_t index) {
    return kSourcesByIndex[index < std::size(kSourcesByIndex) ? index : 0];
}

// Index 0 stands for both Cassette1 and an unknown source, so converting there and back turns an
// unknown source into Cassette1.
std::uint32_t PaperSourceIndex(BinId source) {
    const BinId* found = std::ranges::find(kSourcesByIndex, source);
    return found == std::end(kSourcesByIndex) ? 0 : static_cast<std::uint32_t>(found - kSourcesByIndex);
}

bool KeepsInsertedSheets(ModelNumber model, SpoolMode spoolMode, Flags<JobOperation> operation) {
    return spoolMode != SpoolMode::Disabled && TestModelFeature(model, Feature::InsertSheets) &&
           (operation != JobOperation::Store || TestModelFeature(model, Feature::InsertSheetsInMailbox));
}

int LastInsertedPage(ModelNumber model) {
    return TestModelFeature(model, Feature::InsertSourcePerPage) ? 9999 : 999;
}

BinId GetEnvelopeFeederSource(ModelNumber model) {
    return TestModelFeature(model, Feature::EnvelopeFeederIsCassette1) ? BinId::Cassette1 : BinId::Cassette2;
}

// NoManualFallback overrides the decks. Otherwise manual feed is given up only if one of the three
// decks is fitted and the model lets decks replace it.
bool PrefersManualFeed(ModelNumber model, Flags<Feeder> feeders) {
    if (TestModelFeature(model, Feature::NoManualFallback)) return false;
    const bool deckFitted = feeders.HasAny({Feeder::BulkDeck, Feeder::TwoBulkDecks, Feeder::MultiDrawerDeck});
    return !deckFitted || !TestModelFeature(model, Feature::DecksReplaceManualFeed);
}

BinId FindSourceForPaper(const DeviceDescription& description, const PsOptionBlock& options, PaperId paper) {
    const ModelNumber model = description.ModelNumber();
    const BinId replaced = ReplacedCassette(model, options);
    // An envelope bin is what takes the paper, but the answer is the id of the cassette whose
    // place it has.
    if (replaced != BinId::None && FindOptionBin(description, {BinId::Envelope}, paper)) return replaced;

    // In the order of their codes.
    for (const BinId source : {BinId::Cassette1, BinId::Cassette3, BinId::Cassette2}) {
        if (source != replaced && BuiltInBinHolds(description, source, paper)) return source;
    }
    // FindOptionBin ignores what is fitted, hence the feeder check on the next line. It searches
    // in the description's order, so Cassette3 can win over Cassette2.
    const BinEntry* optional = FindOptionBin(description, {BinId::Cassette2, BinId::Cassette3}, paper);
    if (optional && HasFurtherCassettes(options.feeders)) return optional->id;
    return PrefersManualFeed(model, options.feeders) ? BinId::Manual : BinId::Cassette1;
}

// Gbt8K and Gbt16K count as free size only while LocalPaperSizes is on.
bool HoldsFreeSize(const SourceSetting& source, const PsOptionBlock& options) {
    const bool localSize = source.paper == PaperId::Gbt8K || source.paper == PaperId::Gbt16K;
    return source.paper == kFreeSizePaper || (localSize && options.functions.Has(DeviceFunction::LocalPaperSizes));
}

bool SourceTakesPaper(const DeviceDescription& description, const PsOptionBlock& options, BinId source, PaperId paper,
                      DeviceSize size, bool perfectBinding) {
    const ModelNumber model = description.ModelNumber();
    // This comes first because size alone settles it, yes or no: a Custom paper that an inserter
    // list names is still refused when its size fits no row.
    if (IsSizedInserterPaper(paper) && IsInserterSource(source) && source != BinId::Inserter) {
        return IsSizeInInserterRange(model, size, source);
    }
    if (IsSet(description.features.options.inserters.supported) &&
        InserterListsPaper(model, source, paper, perfectBinding)) {
        return true;
    }

    const BinId replaced = ReplacedCassette(model, options);
    // For the replaced cassette the envelope bins have the last word, since going on could match
    // papers of the cassette that is gone. Auto goes on, as another source may still take the
    // paper.
    if (replaced != BinId::None && (source == replaced || source == BinId::Auto)) {
        if (FindOptionBin(description, {BinId::Envelope}, paper)) return true;
        if (source == replaced) return false;
    }
    if (source != BinId::Auto && BuiltInBinHolds(description, source, paper)) return true;
    if (FindOptionBin(description, {source}, paper)) return true;
    return paper == PaperId::Custom && IsSetUpForFreeSize(options, source);
}

}  // namespace vms
