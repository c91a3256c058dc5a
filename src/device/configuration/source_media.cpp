#include "device/configuration/source_media.h"

#include <algorithm>

#include "base/text.h"
#include "device/configuration/loaded_paper.h"
#include "psmodel/media/media_table.h"

namespace vms {
namespace {

using enum BinId;

constexpr std::uint8_t kHighestSource = 15;
constexpr std::size_t kDeviceAttributeValue = 23;

/// How a device numbers its sources, from 1.
struct SourceNumbering {
    std::vector<BinId> bins;
    BinId others = None;
    std::vector<std::uint8_t> lastSources;  ///< what follows one of these is no paper source
};

SourceNumbering PressNumbering(std::vector<std::uint8_t> lastSources) {
    return {
        {Cassette1, Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8, Cassette9, Cassette10},
        None,
        std::move(lastSources)};
}

/// The multi-purpose tray follows the drawers, and a deck follows the tray.
SourceNumbering OfficeNumbering(Flags<Feeder> feeders, BinId others) {
    const bool unit = feeders.Has(Feeder::CassetteUnit);
    return {{Cassette1, Cassette2, unit ? Cassette3 : Manual, unit ? Cassette4 : Cassette5, Manual, Cassette5}, others};
}

SourceNumbering NumberingOfFormA(ModelNumber model, Flags<Feeder> feeders) {
    if (IsModel(model, "1001-1002")) return PressNumbering({10});
    if (!IsModel(model, "1036-1038")) return OfficeNumbering(feeders, Cassette5);

    SourceNumbering numbering{{Cassette1, Cassette2, Manual, None}};
    if (feeders.HasAny({Feeder::BulkDeck, Feeder::TwoBulkDecks})) {
        numbering.bins = {Cassette1, Cassette2, Cassette3, Cassette4, Cassette5, Cassette6, Cassette7, Cassette8};
    }
    if (feeders.Has(Feeder::SideDeck)) numbering.bins[3] = Cassette9;
    return numbering;
}

SourceNumbering NumberingOfFormB(ModelNumber model, Flags<Feeder> feeders) {
    if (IsModel(model, "1001-1002")) {
        SourceNumbering numbering = PressNumbering({10});
        if (feeders.HasAny({Feeder::BulkDeck, Feeder::MultiDrawerDeck})) numbering.lastSources.push_back(4);
        if (feeders.Has(Feeder::TwoBulkDecks)) numbering.lastSources.push_back(7);
        return numbering;
    }
    if (IsModel(model, "1003-1005")) {
        return {{Cassette1, Cassette2, feeders.Has(Feeder::CassetteUnit) ? Cassette3 : Cassette5, Cassette4},
                Cassette5};
    }
    if (IsModel(model, "1006-1010, 1021-1026, 1030")) {
        BinId sixth = feeders.Has(Feeder::LargeDeck) ? Cassette6 : Cassette8;
        if (feeders.Has(Feeder::SideDeck)) sixth = Cassette5;
        const BinId fifth = feeders.Has(Feeder::MultiDrawerDeck) ? Cassette7 : Manual;
        return {{Cassette1, Cassette2, Cassette3, Cassette4, fifth, sixth, Cassette9}, None, {7}};
    }
    if (IsModel(model, "1017-1020")) return {{Manual, Cassette1, Cassette2, Cassette3}, Cassette4};
    if (!IsModel(model, "1042-1043, 1061-1063")) return {};

    SourceNumbering numbering = OfficeNumbering(feeders, None);
    if (IsModel(model, "1061-1063")) {
        numbering.bins[4] = feeders.Has(Feeder::SideDeck) ? Cassette5 : Manual;
        numbering.bins[5] = Manual;
    }
    return numbering;
}

}  // namespace

MediaRecord ToMediaRecord(const MediaListEntry& entry) {
    MediaRecord record{.brandId = entry.brandId,
                       .media = MediaType{entry.media},
                       .weight = entry.values[0],
                       .surface = MediaSurface{entry.values[1]},
                       .form = MediaForm{entry.values[2]},
                       .color = MediaColor{entry.values[3]},
                       .deviceAttribute = entry.values[kDeviceAttributeValue]};
    CopyText(record.name, entry.name);
    return record;
}

void ApplySourceMedia(const ModelFacts& facts, std::span<const MediaListEntry> sources, PsOptionBlock& options) {
    if (sources.empty()) return;
    const bool formB = facts.has(Feature::MediaAnswerFormB);
    const SourceNumbering numbering = (formB ? NumberingOfFormB : NumberingOfFormA)(facts.model, options.feeders);
    const bool trayComesLast = formB && IsModel(facts.model, "1003-1005");

    options.availableMedia = {};
    options.mediaFromDevice = 1;
    options.options.Clear(DeviceOption::BrandMediaLoaded);
    for (const MediaListEntry& entry : sources) {
        if (entry.source > kHighestSource) continue;
        const bool listed = entry.source >= 1 && entry.source <= numbering.bins.size();
        BinId bin = listed ? numbering.bins[entry.source - 1] : numbering.others;
        if (trayComesLast && entry.source == sources.size()) bin = Manual;

        SourceSetting* row = std::ranges::find(options.sources, bin, &SourceSetting::bin);
        if (bin != None && row != std::end(options.sources)) {
            row->brandId = entry.brandId;
            if (entry.brandId == kStandardMedia) {
                row->media = MapDeviceMediaType(facts, entry.media);
                AddMedia(options.availableMedia, row->media);
            } else {
                row->media = facts.has(Feature::BrandMediaIdUnreported) ? MediaType{} : MediaType{entry.media};
                options.options.Set(DeviceOption::BrandMediaLoaded);
            }
        }
        if (std::ranges::count(numbering.lastSources, entry.source) != 0) break;
    }
}

}  // namespace vms
