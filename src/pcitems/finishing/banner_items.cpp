/*
 * Lets the user pick the banner sheet's paper by its source or by its media type. The field
 * bannerSource serves both ways: it holds a bin, or BinId::ByMediaType while the medium in
 * bannerMedia decides. BannerSelectByItem switches between the two and keeps the displaced bin,
 * and the two combo boxes fill their lists from the bins and the device's media when they are set
 * up.
 */
#include "pcitems/finishing/banner_items.h"

#include "context/checks/media_checks.h"
#include "core/description/device_description.h"
#include "core/keywords/rule_keywords.h"
#include "items/paper_source/source_items.h"
#include "pcitems/finishing/first_choice.h"
#include "psmodel/media/media_table.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr size_t kMaxMediaNameLength = 31;

// Plain2 and Plain3 qualify just on devices without Feature::BannerPlainPaper1; the media in the
// second list qualify on all devices.
bool IsBannerMedia(const CmSv& item, MediaType media) {
    using enum MediaType;
    if (IsOneOf(media, {Plain2, Plain3})) return !item.Has(Feature::BannerPlainPaper1);
    return IsOneOf(media, {Plain, Recycled, Color, Recycled2, Recycled5, Recycled7});
}

// Tells a device that describes no media from one whose media do not suit a banner, since both
// give an empty list.
bool DescribesMediaTypes(const CmSv& item) {
    return item.Description() && IsSet(item.Description()->features.mediaSupported);
}

/// The described media that the device has and that can carry a banner.
std::vector<MediaEntry> FindBannerMedia(const CmSv& item) {
    if (!DescribesMediaTypes(item)) return {};
    const MediaSet present = GetAvailableMedia(item.Context(), item.Settings());
    std::vector<MediaEntry> found;
    for (const MediaEntry& media : item.Description()->features.mediaTypes) {
        if (IsMediaAllowed(present, media.id) && IsBannerMedia(item, media.id)) found.push_back(media);
    }
    return found;
}

void ListBannerSources(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> sources = BuildBinChoices(item);
    // ByMediaType is the mark for choosing by type, which the radio button sets, so it must not
    // appear as a bin.
    std::erase_if(sources, [](const CmSvChoice& source) { return source.value == ToRaw(BinId::ByMediaType); });
    item.SetChoices(std::move(sources));
}

void ListBannerMedia(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> choices;
    for (const MediaEntry& media : FindBannerMedia(item)) {
        if (media.name.empty()) continue;
        choices.push_back({.keyword = KeywordOrUndefined(MediaKeywordTable(), media.id),
                           .value = ToRaw(media.id),
                           .text = media.name.substr(0, kMaxMediaNameLength)});
    }
    // The control is hidden when media are described but none can be offered. Without a
    // description of media it stays as it is, with an empty list.
    if (choices.empty() && DescribesMediaTypes(item)) item.Control()->visible = false;
    item.SetChoices(std::move(choices));
}

constexpr Choice kSelectByChoices[] = {
    {.keyword = "PAPER_SOURCE", .value = 0, .control = IDC_BANNER_BY_SOURCE},
    {.keyword = "PAPER_TYPE", .value = BannerPaperFlag::SelectByType, .control = IDC_BANNER_BY_TYPE},
};

/// Choosing by type takes the source's field, so the source is kept here until it is wanted again.
class BannerSelectByItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    // Starts from the document's own paper source. If that is ByMediaType, the default bin
    // replaces it, because restoring the mark would leave the sheet chosen by type.
    bool Init(const FullDevmode& devmode) override {
        if (!Description()) return false;
        savedSource_ = static_cast<BinId>(devmode.pub.dmDefaultSource);
        if (savedSource_ == BinId::ByMediaType) savedSource_ = Description()->features.defaultBin;
        return true;
    }

    bool StoreValue(FullDevmode& devmode) override {
        BinId& source = devmode.model.output.bannerSource;
        if (Is(BannerPaperFlag::SelectByType)) {
            // The test keeps a second store from saving the mark over the bin. With bin X in the
            // field, the first store saves X and writes ByMediaType, and the second changes
            // nothing.
            if (source != BinId::ByMediaType) savedSource_ = std::exchange(source, BinId::ByMediaType);
        } else if (source == BinId::ByMediaType) {
            // The bin goes back before the reload, because the source list reads its choice from
            // this field and has no entry for ByMediaType.
            source = savedSource_;
            constexpr ItemId kSourceList[] = {ItemId::BannerSelectPaper};
            ReloadItems(Manager(), devmode, kSourceList);
        }
        return WriteStorage(devmode);
    }

    // Answers true to all other words; for this one, true means that at least one medium can carry
    // a banner.
    bool DoAction(ActionCall& call) override {
        return !call.Is("GETAVAILABLEMEDIATOP") || !FindBannerMedia(*this).empty();
    }

private:
    BinId savedSource_ = BinId::None;
};

}  // namespace

constexpr RadioItem PCSvRB_BannerSelectBy{
    .key = "Detl$BannerSelectBy",
    .id = ItemId::BannerSelectBy,
    .related = {IDC_BANNER_SELECT_BY_GROUP, IDC_BANNER_SELECT_BY_LABEL},
    .storage = IN_DEVMODE(model.output.bannerPaperFlags).Bits(BannerPaperFlag::SelectByType),
    .choices = kSelectByChoices,
    .make = Make<BannerSelectByItem>,
};

constexpr ComboItem PCSvCB_BannerSelectPaper{
    .key = "Detl$BannerSelectPaper",
    .id = ItemId::BannerSelectPaper,
    .control = IDC_BANNER_PAPER_SOURCE,
    .related = {IDC_BANNER_PAPER_SOURCE_LABEL},
    .storage = IN_DEVMODE(model.output.bannerSource),
    .init = ListBannerSources,
};

// If no stored medium can be read, the first choice is loaded. Storing a type also marks
// bannerSource, so that field agrees even when the radio button has not been stored.
constexpr ComboItem PCSvCB_BannerSelectPaperType{
    .key = "Detl$BannerSelectPaperType",
    .id = ItemId::BannerSelectPaperType,
    .control = IDC_BANNER_PAPER_TYPE,
    .related = {IDC_BANNER_PAPER_TYPE_LABEL},
    .storage = IN_DEVMODE(model.output.bannerMedia),
    .load = [](CmSvMulti& item,
               const FullDevmode& devmode) { return item.ReadStorage(devmode) || LoadFirstChoice(item, devmode); },
    .afterStore = [](CmSvMulti&, FullDevmode& devmode) { devmode.model.output.bannerSource = BinId::ByMediaType; },
    .init = ListBannerMedia,
};

constexpr ButtonItem PCSvPB_BannerSelectDetl_Default{
    .key = "BannerSelect$Default",
    .id = ItemId::BannerDefault,
    .control = IDC_DEFAULTS,
};

}  // namespace vms
