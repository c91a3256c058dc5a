#include "device/configuration/paper_sources.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "device/configuration/loaded_paper.h"
#include "psmodel/media/media_table.h"

namespace vms {
namespace {

using wire::Position;
using wire::SourceType;

/// What the positions and capacities of the sources show.
struct Feeders {
    bool second = false;
    bool third = false;
    bool fourth = false;
    bool fifth = false;
    bool deck = false;
    bool largeDeck = false;
    bool singleDrawerDeck = false;  ///< the last deck has no drawer below its upper one
    bool deckOf4000 = false;
    bool deckOf6000 = false;
    bool secondDeck = false;
    bool thirdDeck = false;

    bool CassetteUnit() const { return third && fourth; }
};

Feeders SurveyFeeders(std::span<const UnitEntry> units) {
    Feeders found;
    std::uint64_t deckSheets = 0;
    for (const UnitEntry& unit : units) {
        for (const Position position : unit.positions) {
            switch (position) {
                case Position::Second: found.second = true; break;
                case Position::Third: found.third = true; break;
                case Position::Fourth: found.fourth = true; break;
                case Position::Fifth: found.fifth = true; break;
                case Position::SecondDeckLower: found.secondDeck = true; break;
                case Position::ThirdDeckLower: found.thirdDeck = true; break;
                case Position::DeckUpper:
                    found.deck |= unit.type == SourceType::Deck;
                    found.largeDeck |= unit.type == SourceType::LargeDeck;
                    [[fallthrough]];
                case Position::DeckMiddle:
                    found.singleDrawerDeck = position == Position::DeckUpper;
                    deckSheets += unit.capacity;
                    break;
                case Position::DeckLower:
                    deckSheets += unit.capacity;
                    found.deckOf6000 |= deckSheets == 6000;
                    found.deckOf4000 |= deckSheets == 4000;
                    break;
                default: break;
            }
        }
    }
    return found;
}

Flags<Feeder> When(bool condition, Feeder feeder) {
    return condition ? feeder : Flags<Feeder>();
}

Flags<Feeder> FirstOf(std::initializer_list<std::pair<bool, Feeder>> cases) {
    for (const auto& [applies, feeder] : cases) {
        if (applies) return feeder;
    }
    return {};
}

Flags<Feeder> DeckConfiguration(const ModelFacts& facts, const Feeders& has) {
    using enum Feeder;
    const ModelNumber model = facts.model;
    const bool unit = has.CassetteUnit();
    if (IsModel(model, "97, 1041") && has.second) {
        return FirstOf(
            {{unit && has.fifth, OneCassette}, {unit, ThreeCassettes}, {has.third, TwoCassettes}, {true, OneCassette}});
    }
    if (IsModel(model, "96-97, 1011, 1028-1029, 1031-1032, 1041, 1048, 1058-1059")) {
        return FirstOf({{unit && has.fifth, ThreeCassettes}, {unit, TwoCassettes}, {has.third, OneCassette}});
    }
    if (IsModel(model, "1001-1002")) {
        return FirstOf({{has.thirdDeck, ThreeBulkDecks},
                        {has.secondDeck, TwoBulkDecks},
                        {has.deckOf6000, MultiDrawerDeck},
                        {has.deckOf4000, BulkDeck}});
    }
    if (IsModel(model, "1003-1005, 1042-1043, 1061-1063")) return When(unit, CassetteUnit) | When(has.deck, SideDeck);
    if (IsModel(model, "1006-1010, 1021-1026, 1030")) {
        return FirstOf({{has.deckOf6000 || has.deckOf4000, MultiDrawerDeck},
                        {has.largeDeck, LargeDeck},
                        {has.singleDrawerDeck, SideDeck}});
    }
    if (IsModel(model, "1012-1013")) return When(unit, CassetteUnit);
    if (IsModel(model, "1015-1016, 1027, 1039-1040, 1044-1047, 1049-1050, 1055-1057")) {
        return When(has.third, OneCassette);
    }
    if (IsModel(model, "1017-1020")) {
        if (model == 1018 && facts.singleCassette && !has.second) return {};
        return When(unit, CassetteUnit) | OneCassette;
    }
    if (IsModel(model, "1036-1038")) {
        return FirstOf({{has.secondDeck, TwoBulkDecks}, {has.deckOf4000, BulkDeck}, {has.singleDrawerDeck, SideDeck}});
    }
    return {};
}

// Row 0 is the multi-purpose tray, row n drawer n.
constexpr std::initializer_list<std::string_view> kRowNames[] = {
    {"Bypass Tray", "TRAY"},
    {"Drawer1", "Drawer 1", "CASSETTE1"},
    {"Drawer2", "Drawer 2", "CASSETTE2"},
    {"Drawer3", "Drawer 3", "CASSETTE3"},
    {"Drawer4", "Drawer 4", "CASSETTE4", "Deck2"},
    {"Drawer 5", "Deck3"},
    {"Drawer 6", "Deck4"},
    {"Drawer 7", "Deck5"},
    {"Drawer 8", "Deck6"},
    {"Drawer 9"},
    {"Drawer 10"},
};

std::size_t DeckRow(bool afterFourDrawers) {
    return afterFourDrawers ? 5 : 3;
}

// Both find the row of the last of the units; those before it decide where a deck goes.

std::optional<std::size_t> RowByName(std::span<const UnitEntry> units, const Feeders& feeders) {
    const auto named = [](std::size_t row) {
        return [row](const UnitEntry& unit) { return IsOneOf<std::string_view>(unit.name, kRowNames[row]); };
    };
    for (std::size_t row = 0; row < std::size(kRowNames); ++row) {
        if (named(row)(units.back())) return row;
    }
    if (units.back().name != "Deck" && units.back().name != "Deck1") return std::nullopt;
    return DeckRow(feeders.CassetteUnit() || std::ranges::any_of(units, named(3)));
}

std::optional<std::size_t> RowByType(std::span<const UnitEntry> units) {
    std::optional<std::size_t> row;
    if (units.size() == 1) row = 0;
    const SourceType type = units.back().type;
    for (const Position position : units.back().positions) {
        if (type == SourceType::Tray && position == Position::Tray) row = 0;
        if (type == SourceType::Deck && position == Position::DeckUpper)
            row = DeckRow(SurveyFeeders(units).CassetteUnit());
        if (type != SourceType::Cassette) continue;
        if (position == Position::First) row = 1;
        if (position == Position::Second) row = 2;
        if (position == Position::Third) row = 3;
        if (position == Position::Fourth) row = 4;
    }
    return row;
}

bool CanBeEnvelopeCassette(const ModelFacts& facts, std::size_t row) {
    return facts.has(Feature::EnvelopeCassette) &&
           (row == 2 || (row == 1 && facts.has(Feature::EnvelopeFeederIsCassette1)));
}

/// The device numbers the envelopes that such a cassette takes one after the other.
bool HoldsEnvelopes(const wire::SourceStatus& status) {
    return status.paper >= 21 && status.paper <= 26;
}

std::int16_t LevelOf(const wire::SourceStatus& status) {
    if (status.level <= 100) return status.level;
    return status.level == wire::kSomePaperLevel ? kLevelSomePaper : kLevelNotReported;
}

void ForgetContents(SourceSetting& row) {
    row.paper = PaperId::None;
    row.autoSelection = AutoSelection::Off;
    row.level = kLevelNotReported;
    row.media = kMediaNotReported;
    row.brandId = kStandardMedia;
    CopyText(row.paperName, "");
}

}  // namespace

void ApplyPaperSources(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options) {
    options.availableMedia = {};
    options.mediaFromDevice = 1;
    std::ranges::for_each(options.sources, ForgetContents);

    const Feeders feeders = SurveyFeeders(record.sourceUnits);
    options.feeders = DeckConfiguration(facts, feeders);
    const bool byType = facts.has(Feature::SourcesByUnitType);
    // A deck of several drawers is attached where the multi-purpose tray would be.
    const bool noTray = !byType && (IsModel(facts.model, "1001-1002") || feeders.secondDeck || feeders.thirdDeck ||
                                    feeders.deckOf6000 || feeders.deckOf4000);

    bool filled = false;
    for (std::size_t i = 0; i < record.sourceUnits.size(); ++i) {
        const auto units = std::span(record.sourceUnits).first(i + 1);
        std::optional<std::size_t> index = byType ? RowByType(units) : RowByName(units, feeders);
        if (!index || (noTray && *index == 0) || i >= record.sourceStatus.size()) continue;

        const wire::SourceStatus& status = record.sourceStatus[i];
        if (CanBeEnvelopeCassette(facts, *index)) options.feeders.Set(Feeder::EnvelopeFeeder, HoldsEnvelopes(status));
        if (noTray) --*index;

        SourceSetting& row = options.sources[*index];
        CopyText(row.paperName, *index < kNamedSourceCount ? record.sourceNames[*index] : "");
        row.paper = MapDevicePaper(facts, options, status.paper);
        row.media = MapDeviceMediaType(facts, status.media);
        row.autoSelection = status.feed == ToRaw(AutoSelection::On) ? AutoSelection::On : AutoSelection::Off;
        row.level = LevelOf(status);
        AddMedia(options.availableMedia, row.media);
        filled = true;
    }
    if (!filled) AddMedia(options.availableMedia, MediaType::Plain);
}

void ApplyPaperSourceUnits(const DeviceInfoRecord& record, PsOptionBlock& options) {
    Bytes deckSources;
    bool sideDeck = false;
    for (const SourceGroupEntry& group : record.sourceGroups) {
        if (group.type != wire::kDeckGroup) continue;
        deckSources.insert(deckSources.end(), group.sources.begin(), group.sources.end());
        sideDeck |= group.sources.size() == 1;
    }
    const auto cassettes = std::ranges::count_if(record.sourceUnits, [&](const UnitEntry& unit) {
        return IsOneOf(unit.type, {SourceType::Cassette, SourceType::Deck}) &&
               std::ranges::count(deckSources, unit.kind) == 0;
    });

    using enum Feeder;
    options.mediaFromDevice = 1;
    options.feeders = FirstOf({{cassettes >= 4, FourCassettes},
                               {cassettes == 3, ThreeCassettes},
                               {cassettes == 2, TwoCassettes},
                               {true, OneCassette}}) |
                      When(sideDeck, UniversalSideDeck);
}

void NameSourceRows(std::span<const BinListRow> bins, PsOptionBlock& options) {
    std::span<SourceSetting> rows = options.sources;
    for (const BinListRow& bin : bins) {
        if (bin.automatic) continue;
        if (rows.empty()) break;
        CopyText(rows.front().name, FieldText(bin.name));
        rows.front().bin = bin.binId;
        rows = rows.subspan(1);
    }
}

}  // namespace vms
