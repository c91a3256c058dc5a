/*
 * Works out the paper sources a printer offers by joining the bins its description names with
 * those that its fitted feeders bring. Two tables map feeders to bins, and SourcesOf reads them
 * both for the list shown to users and for the plain list of usable ids. Shown rows are named
 * first and filled afterwards, because the stored settings are looked up by bin and name together.
 * Brand media become sources of their own, whose ids join a flag with a position in the media
 * span, so such an id means something only beside the same span in the same order.
 */
#include "psmodel/sources/source_lists.h"

#include <algorithm>

#include "base/text.h"
#include "core/instance/core_instance.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"
#include "resources/sources/ids.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

using enum BinId;

// Together with a terminating null this makes 24 characters, the length of a bin name in the
// Windows DC_BINNAMES query.
constexpr std::size_t kMaxApplicationBinName = 23;

// These are attached where the manual tray would be.
constexpr Flags<Feeder> kBulkDecks = {Feeder::BulkDeck, Feeder::TwoBulkDecks, Feeder::MultiDrawerDeck,
                                      Feeder::ThreeBulkDecks};

// A row applies while one of its feeders is still unclaimed and the model fits. The first row to
// apply claims its feeders, so a row that names models has to stand above the open row for the
// same feeders.
struct FeederSources {
    Flags<Feeder> feeders;
    ModelSet models;  // empty: every model that no earlier row of these feeders names
    std::initializer_list<BinId> sources;
};

// Cassettes count from Cassette1 here, whereas in kOptionSources the same feeders begin at
// Cassette2: TwoCassettes gives 1 and 2 in this table, 2 and 3 in the other.
constexpr FeederSources kUniversalSources[] = {
    {Feeder::OneCassette, {}, {Cassette1}},
    {Feeder::TwoCassettes, {}, {Cassette1, Cassette2}},
    {Feeder::ThreeCassettes, {}, {Cassette1, Cassette2, Cassette3}},
    {Feeder::FourCassettes, {}, {Cassette1, Cassette2, Cassette3, Cassette4}},
    {Feeder::UniversalSideDeck, {}, {Cassette5}},
};

// Either deck brings the same three bins. With both flags set the bins are still added once, since
// the matching row clears both.
constexpr Flags<Feeder> kOneDeck = {Feeder::BulkDeck, Feeder::MultiDrawerDeck};
// With TwoBulkDecks, model 1001 matches the row that names it and gets Cassette2 to Cassette7.
// Model 1003 passes that row by and gets Cassette3 to Cassette8 from the open one.
constexpr FeederSources kOptionSources[] = {
    {Feeder::OneCassette, {}, {Cassette2}},
    {Feeder::TwoCassettes, {}, {Cassette2, Cassette3}},
    {Feeder::ThreeCassettes, {}, {Cassette2, Cassette3, Cassette4}},
    {Feeder::CassetteUnit, {}, {Cassette3, Cassette4}},
    {Feeder::SideDeck, "1036-1038", {Cassette9}},
    {Feeder::SideDeck, {}, {Cassette5}},
    {Feeder::LargeDeck, {}, {Cassette6}},
    {kOneDeck, "95, 1001-1002", {Cassette2, Cassette3, Cassette4}},
    {kOneDeck, "1006-1010", {Cassette7, Cassette8, Cassette9}},
    {kOneDeck, {}, {Cassette3, Cassette4, Cassette5}},
    {Feeder::TwoBulkDecks, "95, 1001-1002", {Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7}},
    {Feeder::TwoBulkDecks, {}, {Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8}},
    {Feeder::ThreeBulkDecks,
     {},
     {Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8, Cassette9, Cassette10}},
};

// The feeders are passed by value, so claiming them here leaves the caller's options alone. Bins
// come out in table order, and feeders without a fitting row add nothing.
std::vector<BinId> SourcesOf(std::span<const FeederSources> table, ModelNumber model, Flags<Feeder> installed) {
    std::vector<BinId> sources;
    for (const FeederSources& row : table) {
        if (!installed.HasAny(row.feeders) || (!row.models.Empty() && !row.models.Has(model))) continue;
        sources.insert(sources.end(), row.sources);
        // Keeps a later open row from adding a second set of bins. Model 1037 with a SideDeck gets
        // Cassette9 here, and the open SideDeck row that would add Cassette5 is then skipped.
        installed.Clear(row.feeders);
    }
    return sources;
}

std::vector<BinId> OfferedOptionSources(ModelNumber model, const PsOptionBlock& options) {
    if (IsModel(model, "5001")) return SourcesOf(kUniversalSources, model, options.feeders);

    // Of several counts of cassettes, the lowest holds.
    Flags<Feeder> feeders = options.feeders;
    // The table has a separate row for each count, so without this step all the counts that are
    // set would add their bins. With all three set, only Cassette2 is left.
    if (feeders.Has(Feeder::OneCassette)) feeders.Clear({Feeder::TwoCassettes, Feeder::ThreeCassettes});
    if (feeders.Has(Feeder::TwoCassettes)) feeders.Clear(Feeder::ThreeCassettes);
    return SourcesOf(kOptionSources, model, feeders);
}

// Shared by the offered and the usable list, so that the two agree on when the manual tray is
// gone.
bool IsDisplaced(const BinEntry& bin, const PsOptionBlock& options) {
    return bin.id == Manual && options.feeders.HasAny(kBulkDecks);
}

// The model feature alone is not enough: the description must also have its supported media set.
// BuildAllSourcesList asks for the feature only, as it lists what could be fitted.
bool SelectsByType(const DeviceDescription& description) {
    return TestModelFeature(description.ModelNumber(), Feature::SelectByPaperType) &&
           IsSet(description.features.mediaSupported);
}

// Null means that the model lacks the envelope cassette feature, that the feeder is not fitted, or
// that no source unit in the description has an Envelope bin. Callers use the result both as a yes
// or no and for the feeder's name.
const BinEntry* FindEnvelopeFeeder(const DeviceDescription& description, const PsOptionBlock& options) {
    if (!TestModelFeature(description.ModelNumber(), Feature::EnvelopeCassette) ||
        !options.feeders.Has(Feeder::EnvelopeFeeder)) {
        return nullptr;
    }
    for (const SourceUnitEntry& unit : description.features.options.sourceUnits.units) {
        if (const BinEntry* feeder = FindById(unit.bins, Envelope)) return feeder;
    }
    return nullptr;
}

void SetName(CoreInstance& core, BinListRow& row, const BinEntry& bin) {
    // A name that yields no resource string is shown as it stands in the description.
    CopyText(row.name, LoadStringByNumericName(core, bin.name).value_or(bin.name));
}

// The row must already have its id and its final name, since both are compared with the stored
// settings.
void FillContents(const DeviceDescription& description, const PsOptionBlock& options, BinListRow& row) {
    const ModelNumber model = description.ModelNumber();
    const auto settings = SourcesWithName(options);
    const auto stored = std::ranges::find_if(settings, [&](const SourceSetting& setting) {
        // A setting stored for the same bin under another name does not count, and the row then
        // gets the defaults below.
        return setting.bin == row.binId && FieldText(setting.name) == FieldText(row.name);
    });

    SourceSetting contents;
    if (stored != settings.end()) {
        contents = *stored;
    } else {
        const bool takesAnySize = TestModelFeature(model, Feature::SimplePaperSource);
        contents.paper = takesAnySize ? kFreeSizePaper : description.features.defaultPaper;
        // The default depends on the paper, so the paper has to be chosen first.
        contents.autoSelection = GetDefaultAutoSelection(model, contents.paper, row.binId);
        contents.media = MediaType::Plain;
        contents.level = kLevelNotReported;
    }
    row.paperId = contents.paper;
    row.feedDirection = static_cast<int16_t>(contents.autoSelection);
    row.mediaType = contents.media;
    CopyText(row.paperName, FieldText(contents.paperName));
    row.paperLevel = static_cast<uint16_t>(contents.level);
    row.automatic = IsOneOf(row.binId, {Auto, ByMediaType});
}

// The cassette that an envelope feeder stands in for holds envelopes exactly while one is fitted.
void FitPaperToEnvelopeFeeder(CoreInstance& core, const PsOptionBlock& options, BinListRow& row) {
    // Judged by the paper that FillContents has just put in the row, so this must run after it.
    const bool holdsEnvelopes = IsEnvelopeFeederPaper(row.paperId);
    if (options.feeders.Has(Feeder::EnvelopeFeeder)) {
        if (holdsEnvelopes) return;
        const bool japanese = MatchesVariantStringHook(core, Variant::JapanesePapers);
        row.paperId = japanese ? PaperId::JapaneseEnvelopeYou4 : PaperId::Envelope10;
    } else if (holdsEnvelopes && !TestModelFeature(core.GetModelNumber(), Feature::EnvelopesFromCassettes)) {
        row.paperId = core.GetDeviceDescription()->features.defaultPaper;
    }
}

}  // namespace

// Works in two passes: the first collects and names the rows, the second fills in what they hold.
// The list is also empty when there is no core data or the description has no bins.
BinList BuildPsBinList(CoreInstance& core) {
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData || core.GetDeviceDescription()->features.bins.empty()) return {};
    const DeviceDescription& description = *core.GetDeviceDescription();
    const PsOptionBlock& options = coreData->options;
    const ModelNumber model = description.ModelNumber();

    BinList bins;
    const auto add = [&](const BinEntry& bin) { SetName(core, bins.emplace_back(BinListRow{.binId = bin.id}), bin); };
    for (const BinEntry& bin : description.features.bins) {
        if (!IsDisplaced(bin, options)) add(bin);
    }

    // These are only ids. A source appears in the list only if a source unit of the description
    // has an entry for it, which also supplies its name, and the order is that of the description.
    std::vector<BinId> installed = OfferedOptionSources(model, options);
    if (options.finishers.Has(Finisher::InsertionUnit))
        installed.insert(installed.end(), {InserterUpper, InserterLower});
    for (const SourceUnitEntry& unit : description.features.options.sourceUnits.units) {
        for (const BinEntry& bin : unit.bins) {
            if (std::ranges::count(installed, bin.id) != 0) add(bin);
        }
    }
    if (SelectsByType(description)) add({core.LoadResourceString(IDS_SOURCE_BY_PAPER_TYPE), ByMediaType});

    const BinEntry* envelopeFeeder = FindEnvelopeFeeder(description, options);
    for (BinListRow& row : bins) {
        const bool feederPlace = row.binId == GetEnvelopeFeederSource(model);
        // The feeder's name replaces the cassette's before FillContents runs, so that the setting
        // stored under the feeder's name is the one found.
        if (feederPlace && envelopeFeeder) SetName(core, row, *envelopeFeeder);
        FillContents(description, options, row);
        if (feederPlace) FitPaperToEnvelopeFeeder(core, options, row);
    }
    return bins;
}

// Table ids are taken without asking whether the description has an entry for them. Several
// cassette counts are not reduced to one either, so a bin can occur twice; test for membership
// rather than counting entries.
std::vector<BinId> BuildUsableSourceList(const DeviceDescription& description, const PsOptionBlock& options) {
    const ModelNumber model = description.ModelNumber();
    std::vector<BinId> sources = IsModel(model, "5001-5002") ? SourcesOf(kUniversalSources, model, options.feeders)
                                                             : SourcesOf(kOptionSources, model, options.feeders);
    for (const BinEntry& bin : description.features.bins) {
        if (!IsDisplaced(bin, options)) sources.push_back(bin.id);
    }
    if (SelectsByType(description)) sources.push_back(ByMediaType);
    if (FindEnvelopeFeeder(description, options)) sources.push_back(Envelope);
    return sources;
}

BinList BuildAllSourcesList(const DeviceDescription& description) {
    BinList bins;
    // The manual tray stays in, because no installed options are looked at here.
    for (const BinEntry& bin : description.features.bins) bins.push_back({.binId = bin.id});
    for (const SourceUnitEntry& unit : description.features.options.sourceUnits.units) {
        for (const BinEntry& bin : unit.bins) bins.push_back({.binId = bin.id});
    }
    if (TestModelFeature(description.ModelNumber(), Feature::SelectByPaperType)) bins.push_back({.binId = ByMediaType});
    return bins;
}

namespace {

// Positions from here on would collide with the flag.
std::span<const MediaRecord> MediaWithBins(std::span<const MediaRecord> brandMedia) {
    return brandMedia.first(std::min<std::size_t>(brandMedia.size(), kUserMediaBinFlag));
}

}  // namespace

BinList BuildBrandMediaBinList(const PsOptionBlock& options, std::span<const MediaRecord> brandMedia) {
    brandMedia = MediaWithBins(brandMedia);

    BinList bins;
    for (const SourceSetting& source : SourcesWithName(options)) {
        // Read as a signed number, a medium below zero names no medium to look up.
        if (source.brandId == kStandardMedia || static_cast<int16_t>(source.media) < 0) continue;
        const MediaRecord* media = FindMediaRecord(brandMedia, source.media, source.brandId);
        if (!media) continue;
        // The position within the span goes into the id beside the flag: the third record gives
        // the flag combined with 2.
        const auto id = static_cast<BinId>(kUserMediaBinFlag | (media - brandMedia.data()));
        // Two cassettes that hold the same medium share one source.
        if (std::ranges::count(bins, id, &BinListRow::binId) != 0) continue;
        CopyText(bins.emplace_back(BinListRow{.binId = id}).name,
                 AnsiToWideACP(FieldText(media->name)).substr(0, kMaxApplicationBinName));
    }
    return bins;
}

BinId SourceForChosenMedium(BinId source, MediaSelection chosen, std::span<const MediaRecord> brandMedia) {
    if (!IsUserMediaBin(source)) return source;
    brandMedia = MediaWithBins(brandMedia);
    const auto own = std::ranges::find_if(brandMedia, [&](const MediaRecord& medium) {
        // Brand and medium must both agree. Whether a source holds the medium at present is not
        // asked, so the id returned here may be absent from BuildBrandMediaBinList.
        return medium.brandId == chosen.libraryId && medium.media == chosen.media;
    });
    return own == brandMedia.end() ? ByMediaType : static_cast<BinId>(kUserMediaBinFlag | (own - brandMedia.begin()));
}

}  // namespace vms
