#include "context/exception_texts.h"

#include <algorithm>

#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "resources/color/ids.h"
#include "resources/finishing/ids.h"
#include "resources/postscript/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// 0 when the public and the private field disagree.
UINT SidesTextOf(const FullDevmode& devmode) {
    const bool twoSided = devmode.job.printFlags.Has(PrintFlag::TwoSided);
    if (twoSided != (devmode.pub.dmDuplex != DMDUP_SIMPLEX)) return 0;
    if (!twoSided) return IDS_ONE_SIDED;
    return devmode.job.pageLayout == PageLayout::Booklet ? IDS_BOOKLET_PRINTING : IDS_TWO_SIDED;
}

UINT ColorTextOf(ColourMode mode) {
    if (mode == ColourMode::Mono) return IDS_COLOR_MODE_MONO;
    return mode == ColourMode::Auto ? IDS_SUMMARY_COLOR : 0;
}

}  // namespace

std::wstring GetPaperDisplayName(DriverContext& context, BinId source) {
    if (const UINT inserter = GetInserterNameId(context, source)) return context.LoadResourceString(inserter);
    const std::span<const BinListRow> bins = context.Core().GetBinList();
    const auto bin = std::ranges::find(bins, source, &BinListRow::binId);
    return bin == bins.end() ? std::wstring() : std::wstring(FieldText(bin->name));
}

std::wstring BuildJobSummary(DriverContext& context, const FullDevmode& devmode) {
    const SourcePart& source = devmode.model.source;
    std::wstring summary = source.flags.Has(SourceFlag::SelectByType)
                               ? GetMediaTypeName(context, source.otherPages).name
                               : GetPaperDisplayName(context, static_cast<BinId>(devmode.pub.dmDefaultSource));
    if (summary.empty()) return summary;

    // Each part keeps its separator when it has no text, so that the parts stay in their places.
    const std::wstring separator = context.LoadResourceString(IDS_SUMMARY_SEPARATOR);
    summary += separator;
    if (const PaperListRow* paper = FindPaper(context.Core().GetPaperList(), devmode.job.outputSize.id)) {
        summary += FieldText(paper->displayName);
    }
    for (const UINT text : {SidesTextOf(devmode), ColorTextOf(devmode.job.colourMode)}) {
        summary += separator;
        if (text != 0) summary += context.LoadResourceString(text);
    }
    return summary;
}

}  // namespace vms
