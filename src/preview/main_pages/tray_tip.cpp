/*
 * Builds the short text that describes one paper source, line by line. BuildTrayTip gathers the
 * device description, the working core data, the configuration if there is one, and the row of the
 * source into a Tray, whose methods each turn one part of that into text. A method returns an
 * empty string for what it cannot tell, and BuildTrayTip alone turns that into the text for
 * "unknown". Nothing is kept between calls.
 */
#include "preview/main_pages/tray_tip.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "device/configuration/configuration.h"
#include "preview/main_pages/sheet_view.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/feed_tables.h"
#include "resources/common/ids.h"
#include "resources/device_preview/ids.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

/// What is known about one paper source. Each text is empty when it is not known.
struct Tray {
    // These are references, so a Tray must not outlive the call that fills it.
    DriverContext& context;
    const DeviceDescription& device;
    const CoreDataRecord& coreData;
    // Null when there is no user data or it has no configuration; MediaName and BuildTrayTip test
    // for this.
    const PCConfiguration* configuration;
    // A copy, as FindBin may have to make up a row that is in no list.
    BinListRow bin;

    bool Has(Feature feature) const { return TestModelFeature(device.ModelNumber(), feature); }

    // Tells whether the paper name gets its "R". All of these must hold: the size can be fed both
    // ways, the feed table leaves the direction open for this paper in this source, the source has
    // its feed direction on, and the model does not suppress the mark.
    bool LiesTurned(const PaperListRow& paper) const {
        using enum PaperId;
        // The first group is compared with the kind of the list row, the second with the paper id
        // in the source itself.
        const bool fitsBothWays = IsOneOf(paper.kind, {Letter, Statement, Executive, A4, A5, JisB5}) ||
                                  IsOneOf(bin.paperId, {QuadrupleJapanesePostcard, Gbt16K});
        return fitsBothWays && GetFeedChoice(device.ModelNumber(), bin.paperId, bin.binId) == FeedChoice::Either &&
               bin.feedDirection == ToRaw(AutoSelection::On) && !Has(Feature::NoRotatedPaperMark);
    }

    // Tries the printer's paper list first. What follows the lookup serves only ids that the list
    // does not have.
    std::wstring PaperName() const {
        if (bin.paperId == PaperId::None) return {};
        const auto papers = context.Core().GetPaperList();
        if (const PaperListRow* paper = FindPaper(papers, bin.paperId)) {
            const std::wstring name(FieldText(paper->displayName));
            // An empty name must stay empty: with an "R" added it would no longer count as
            // unknown.
            return !name.empty() && LiesTurned(*paper) ? name + L"R" : name;
        }

        if (bin.paperId == kFreeSizePaper) return context.LoadResourceString(IDS_TRAY_TIP_FREE_SIZE);
        if (bin.paperId == PaperId::Gbt8K || bin.paperId == PaperId::Gbt16K) {
            // Without local paper sizes the result is empty, and the default paper below is not
            // used for these two.
            if (!coreData.options.functions.Has(DeviceFunction::LocalPaperSizes)) return {};
            return context.LoadResourceString(bin.paperId == PaperId::Gbt8K ? IDS_TRAY_TIP_8K : IDS_TRAY_TIP_16K);
        }
        // Any other unlisted id is shown under the name of the device's default paper, or as
        // unknown when that is not listed either.
        const PaperListRow* usual = FindPaper(papers, device.features.defaultPaper);
        return usual ? std::wstring(FieldText(usual->displayName)) : L"";
    }

    // Models without a media library find the name by id in the device description. The others ask
    // the configuration, using the brand and media set for this source.
    std::wstring MediaName() const {
        if (!Has(Feature::MediaLibrary)) {
            const MediaEntry* media = FindById(device.features.mediaTypes, bin.mediaType);
            return media ? media->name : L"";
        }
        if (!configuration) return {};
        const auto& sources = coreData.options.sources;
        const auto source = std::ranges::find(sources, bin.binId, &SourceSetting::bin);
        // A source that has no setting is still looked up, with brand 0 and a zero media type.
        return source != std::end(sources) ? configuration->GetMediaName(source->brandId, source->media)
                                           : configuration->GetMediaName(0, MediaType{});
    }

    std::wstring Level() const {
        constexpr std::int16_t kLevelUnknown = -1;
        // A level counts only if the core data came from the device; otherwise it is unknown.
        if (!coreData.header.flags.Has(CoreDataFlag::FetchedFromDevice)) return {};
        // The special levels are negative but stored unsigned. The cast turns 65535 back into -1;
        // without it that value would end up in the default case as a percentage.
        switch (const auto level = static_cast<std::int16_t>(bin.paperLevel)) {
            case kLevelUnknown:
            case kLevelNotReported: return {};
            case kLevelSomePaper: return context.LoadResourceString(IDS_TRAY_TIP_SOME_PAPER);
            case 0: return context.LoadResourceString(IDS_TRAY_TIP_EMPTY);
            default: return std::to_wstring(level) + context.LoadResourceString(IDS_TRAY_TIP_PERCENT);
        }
    }
};

// A source missing from the list gets a row with only its id and an unreported level, so Level
// gives nothing for it.
BinListRow FindBin(DriverContext& context, BinId source) {
    const auto bins = context.Core().GetBinList();
    const auto bin = std::ranges::find(bins, source, &BinListRow::binId);
    return bin != bins.end() ? *bin
                             : BinListRow{.binId = source, .paperLevel = static_cast<std::uint16_t>(kLevelNotReported)};
}

}  // namespace

std::vector<std::wstring> BuildTrayTip(DriverContext& context, const FullDevmode& settings, BinId source) {
    const DeviceDescription* device = context.GetDeviceDescription();
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    if (!device || !coreData) return {};
    const UserData* user = context.GetUserData();
    const Tray tray{context, *device, *coreData, user ? user->GetConfiguration() : nullptr, FindBin(context, source)};

    const auto orUnknown = [&](std::wstring_view text) {
        return text.empty() ? context.LoadResourceString(IDS_UNKNOWN) : std::wstring(text);
    };
    const std::wstring margin = context.LoadResourceString(IDS_TRAY_TIP_MARGIN);
    std::vector<std::wstring> lines = {margin + orUnknown(FieldText(tray.bin.name))};
    // The first line has the margin in front of its text, while the lines added here have it at
    // the end.
    const auto add = [&](UINT label, std::wstring_view value) {
        lines.push_back(context.LoadResourceString(label) + orUnknown(value) + margin);
    };

    add(IDS_TRAY_TIP_PAPER, tray.PaperName());
    // A line that does not apply is left out altogether; "unknown" is for a line that applies but
    // has no value.
    if (SelectsPaperByType(settings) && coreData->options.mediaFromDevice != 0)
        add(IDS_TRAY_TIP_MEDIA, tray.MediaName());
    if (tray.configuration && tray.configuration->IsAvailable()) add(IDS_TRAY_TIP_LEVEL, tray.Level());
    return lines;
}

}  // namespace vms
