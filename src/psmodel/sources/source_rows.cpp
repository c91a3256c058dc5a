/*
 * Cuts the stored source rows at their end marks and judges from them whether a job feeds from
 * free-size sources. The spans handed out look into the option block and must not outlive it.
 */
#include "psmodel/sources/source_rows.h"

#include <algorithm>

#include "psmodel/sources/paper_sources.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

template <typename IsEnd>
std::span<const SourceSetting> RowsBefore(std::span<const SourceSetting> rows, IsEnd isEnd) {
    // Where no row carries the mark, the search stops at the end and all rows are taken.
    return {rows.begin(), std::ranges::find_if(rows, isEnd)};
}

}  // namespace

std::span<const SourceSetting> SourcesWithBin(const PsOptionBlock& options) {
    return RowsBefore(options.sources, [](const SourceSetting& row) { return row.bin == BinId::None; });
}

std::span<const SourceSetting> SourcesWithName(const PsOptionBlock& options) {
    return RowsBefore(options.sources, [](const SourceSetting& row) { return row.name[0] == L'\0'; });
}

std::span<const SourceSetting> SourcesWithMedia(const PsOptionBlock& options) {
    // Searching within SourcesWithBin makes whichever mark comes first end the span.
    return RowsBefore(SourcesWithBin(options), [](const SourceSetting& row) { return row.media == kMediaNotReported; });
}

bool FeedsFromFreeSizeSources(const FullDevmode& devmode, const PsOptionBlock& options) {
    const auto isFree = [&](BinId bin) {
        return std::ranges::any_of(SourcesWithBin(options), [&](const SourceSetting& row) {
            return (bin == BinId::Auto || bin == row.bin) && HoldsFreeSize(row, options);
        });
    };
    // Choice by paper type is treated like Auto, where any one free source will do.
    if (devmode.model.source.flags.Has(SourceFlag::SelectByType)) return isFree(BinId::Auto);
    // The main source must pass before the covers are looked at, whatever the selection.
    if (!isFree(static_cast<BinId>(devmode.pub.dmDefaultSource))) return false;

    const PaperSourceBlock& sources = devmode.paperSource;
    switch (sources.selection) {
        case PaperSelection::AllPages:
        case PaperSelection::InsertSheet: return true;
        case PaperSelection::AddCover: return isFree(sources.firstPageBin);
        case PaperSelection::FirstLast: return isFree(sources.firstPageBin) && isFree(sources.lastPageBin);
        case PaperSelection::FirstSecondLast:
            return isFree(sources.firstPageBin) && isFree(sources.secondPageBin) && isFree(sources.lastPageBin);
        // A selection that is not listed counts as not free.
        default: return false;
    }
}

}  // namespace vms
