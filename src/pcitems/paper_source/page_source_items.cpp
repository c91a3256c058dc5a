/*
 * Defines the rows of the paper source page: which drawers a list offers, whether paper is chosen
 * by source or by type, and how a change in one view reaches the others. The lists filled here go
 * through BuildPaperSourceChoices, which narrows the bins for each use. MethodItem works on
 * dmDefaultSource, the same field that the text pages' source is stored in: it puts a marker there
 * while paper is chosen by type and brings back the remembered drawer afterwards.
 */
#include "pcitems/paper_source/page_source_items.h"

#include "core/description/device_description.h"
#include "items/paper_source/source_items.h"
#include "pcitems/choice_rules.h"
#include "pcitems/finishing/first_choice.h"
#include "resources/common/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

void ListSources(CmSvMulti& item, const FullDevmode&) {
    item.SetChoices(BuildPaperSourceChoices(item));
}

/// The manual tray holds the transparencies, unless they can be given another source.
void ListInterleafSources(CmSvMulti& item, const FullDevmode&) {
    // All three conditions must hold for the manual tray to be offered; if one fails, it is taken
    // off the list.
    const bool manualTrayIsFree = item.Has(Feature::SelectByPaperType) && item.Has(Feature::TransparencySource) &&
                                  IsSet(item.Description()->features.mediaSupported);
    item.SetChoices(manualTrayIsFree ? BuildPaperSourceChoices(item) : BuildPaperSourceChoices(item, {BinId::Manual}));
}

void ListTransparencySources(CmSvMulti& item, const FullDevmode&) {
    // Automatic choice is always left out for transparencies. Cassette1 may be added twice when
    // two of the features are present, which does no harm because the vector is only searched.
    std::vector<BinId> leftOut = {BinId::Auto};
    if (item.Has(Feature::NoTransparencyFromCassette1)) leftOut.push_back(BinId::Cassette1);
    if (item.Has(Feature::NoTransparencyFromCassette5)) leftOut.push_back(BinId::Cassette5);
    if (item.Has(Feature::NoTransparencyFromCassettes))
        leftOut.insert(leftOut.end(), {BinId::Cassette1, BinId::Cassette2});
    item.SetChoices(BuildPaperSourceChoices(item, leftOut));
}

/// A drawer that was taken away gives way to the first source that can hold the transparencies.
bool LoadTransparencySource(CmSvMulti& item, const FullDevmode& devmode) {
    // The first choice is loaded only when ReadStorage fails, so a source that can be read is
    // kept.
    return item.ReadStorage(devmode) || LoadFirstChoice(item, devmode);
}

// A template because the rows are of two types, ListBoxItem and ComboItem. PCSvCB_TextPaperSource
// names the items of these rows in its own reloads, so a change on either side refreshes the
// other.
template <class Row>
void AddTextPagesView(Row& row) {
    row.reloads.push_back(ItemId::TextPaperSource);
}

/// While paper is chosen by its type, dmDefaultSource says only that, so the item remembers the source.
class MethodItem : public AlwaysReadable<CmSvRadioButton> {
public:
    using AlwaysReadable::AlwaysReadable;

    bool LoadValue(const FullDevmode& devmode) override {
        if (!Description()) return false;
        // Only the current settings may change the remembered source; loading from another DEVMODE
        // leaves it alone.
        if (&devmode == &Settings()) RememberSource(devmode);
        return LoadSwitchChoice(*this, devmode);
    }

    bool StoreValue(FullDevmode& devmode) override {
        // Has to run before dmDefaultSource is overwritten. With Cassette2 stored, switching to
        // the paper type saves Cassette2 and writes ByMediaType; switching back finds that marker,
        // restores Cassette2 and reloads the source views.
        RememberSource(devmode);
        StoreSwitchChoice(*this, devmode);
        if (Is(kByType)) {
            devmode.pub.dmDefaultSource = static_cast<short>(BinId::ByMediaType);
        } else if (SourceOf(devmode) == BinId::ByMediaType) {
            // Reached only while the marker is still in place, so a real source in the DEVMODE is
            // not replaced by an older one.
            devmode.pub.dmDefaultSource = static_cast<short>(savedSource_);
            ReloadItems(Manager(), devmode, kMainSourceViews);
        }
        return true;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseChange()) return *refusal;
        // Only visible choices can be requested. A null buffer gives Failed, but a refusal is
        // reported before that.
        return buffer ? SelectForRequest(FindVisibleSdkValue(*this, ReadSdkNumber(buffer))) : SdkResult::Failed;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseChange()) return *refusal;
        // A reset selects by source directly, without looking at the driver's defaults.
        SelectValue(kBySource);
        return SdkResult::Done;
    }

    static constexpr int kBySource = 0;
    static constexpr int kByType = 1;

private:
    static BinId SourceOf(const FullDevmode& devmode) { return static_cast<BinId>(devmode.pub.dmDefaultSource); }

    // A real source replaces the saved one. While the marker is in place the saved source stays,
    // and only if there is none yet does the description's default bin fill in, so that StoreValue
    // has a drawer to return to. Without a description it remains None.
    void RememberSource(const FullDevmode& devmode) {
        if (SourceOf(devmode) != BinId::ByMediaType) {
            savedSource_ = SourceOf(devmode);
        } else if (savedSource_ == BinId::None && Description()) {
            savedSource_ = Description()->features.defaultBin;
        }
    }

    // An empty result lets the change go ahead, which takes an enabled item and a selection of
    // AllPages or InsertSheet.
    std::optional<SdkResult> RefuseChange() const {
        if (IsDisabled()) return SdkResult::NotSupported;
        const bool oneSource =
            IsOneOf(Settings().paperSource.selection, {PaperSelection::AllPages, PaperSelection::InsertSheet});
        return oneSource ? std::nullopt : std::optional(SdkResult::Refused);
    }

    BinId savedSource_ = BinId::None;
};

constexpr Choice kMethods[] = {
    {"PAPERSELECTION", MethodItem::kBySource, 0, MethodItem::kBySource, IDC_PAPER_METHOD_SOURCE},
    {"PAPERTYPE", MethodItem::kByType, 0, MethodItem::kByType, IDC_PAPER_METHOD_TYPE},
};

/// Also resets the paper types, covers and inserted sheets that no item of the page holds.
bool ResetSourcePart(CmSvOnOff& button, FullDevmode& devmode) {
    // The whole source part is copied, and with it the flags that hold the paper method and manual
    // two-sided printing. The inserter flag and the transparency source are kept in paperSource
    // and are not touched here.
    if (button.IsOn()) devmode.model.source = button.DriverDefaults().model.source;
    return button.IsOn();
}

bool SwitchInserter(CmSvOnOff& item, const PreviewClick& click) {
    // Action 1 switches the inserter on and 0 switches it off; higher actions are left unhandled.
    return click.action <= 1 && item.SetOn(click.action == 1);
}

}  // namespace

std::vector<CmSvChoice> BuildPaperSourceChoices(const CmSv& item, const std::vector<BinId>& leftOut) {
    std::vector<CmSvChoice> choices = BuildBinChoices(item);
    std::erase_if(choices, [&](const CmSvChoice& choice) {
        const auto bin = static_cast<BinId>(choice.value);
        // ByMediaType is a way of choosing paper and not a drawer, so it is removed even when
        // leftOut is empty.
        return bin == BinId::ByMediaType || std::ranges::count(leftOut, bin) != 0;
    });
    return choices;
}

constexpr VariantOf<ListBoxItem> PCSvLB_PaperSource{CmSvLB_PaperSource, AddTextPagesView};
constexpr VariantOf<ComboItem> PCSvCB_OtherPage{CmSvCB_OtherPage, AddTextPagesView};
constexpr VariantOf<ComboItem> PCSvCB_OtherPage2nd{CmSvCB_OtherPage2nd, AddTextPagesView};
constexpr VariantOf<ComboItem> PCSvCB_OtherPageCover{CmSvCB_OtherPageCover, AddTextPagesView};

constexpr VariantOf<ComboItem> PCSvCB_Interleaf{CmSvCB_Interleaf,
                                                [](ComboItem& row) { row.init = ListInterleafSources; }};

constexpr ComboItem PCSvCB_TextPaperSource{
    .key = "PaperSource$TextPaperSource",
    .id = ItemId::TextPaperSource,
    .control = IDC_TEXT_PAPER_SOURCE,
    .related = {IDC_TEXT_PAPER_SOURCE_LABEL},
    .storage = IN_DEVMODE(pub.dmDefaultSource),
    .reloads = {ItemId::PaperSource, ItemId::OtherPage, ItemId::OtherPage2nd, ItemId::OtherPageCover},
    .init = ListSources,
    .preview = PreviewTarget::TextPagesSource,
    .onPreview = SelectClickedValue,
};

constexpr ComboItem PCSvCB_Transparency{
    .key = "PaperSource$Transparency",
    .id = ItemId::Transparency,
    .control = IDC_TRANSPARENCY,
    .related = {IDC_TRANSPARENCY_LABEL},
    .storage = IN_DEVMODE(paperSource.transparencyBin),
    .load = LoadTransparencySource,
    .init = ListTransparencySources,
    .preview = PreviewTarget::TransparencySource,
    .onPreview = SelectClickedValue,
};

// The storage covers only the flag; MethodItem::StoreValue keeps dmDefaultSource in step with it,
// so the choice should not be written past that method.
constexpr RadioItem PCSvRB_PaperMethod{
    .key = "PaperSource$Method",
    .id = ItemId::PaperMethod,
    .related = {IDC_PAPER_METHOD_GROUP, IDC_PAPER_METHOD_LABEL},
    .storage = IN_DEVMODE(model.source.flags).Bits(SourceFlag::SelectByType),
    .choices = kMethods,
    .sdk = {.ids = {SdkId::PaperMethod}},
    .make = Make<MethodItem>,
};

constexpr CheckItem PCSvCK_Manual2Sided{
    .key = "PaperSource$Manual2Sided",
    .id = ItemId::Manual2Sided,
    .control = IDC_MANUAL_2_SIDED,
    .storage = IN_DEVMODE(model.source.flags).Bits(SourceFlag::ManualTwoSided),
};

constexpr CheckItem PCSvCK_PaperInserter{
    .key = "PaperSource$Inserter",
    .id = ItemId::PaperInserter,
    .control = IDC_PAPER_INSERTER,
    .related = {IDC_PAPER_INSERTER_ICON},
    .storage = IN_DEVMODE(paperSource.flags).Bits(PaperSourceFlag::Inserter),
    .preview = PreviewTarget::Inserter,
    .onPreview = SwitchInserter,
};

constexpr VariantOf<ButtonItem> PCSvPB_PaperDefault{CmSvPB_PaperDefault,
                                                    [](ButtonItem& row) { row.store = ResetSourcePart; }};

constexpr ButtonItem PCSvPB_PopupPreview{"PaperSource$PopupPreview", ItemId::PaperSourcePopupPreview,
                                         IDC_POPUP_PREVIEW};
constexpr ButtonItem PCSvPB_IndexPosition{"Pape$IndexPaper", ItemId::TabPositionButton, IDC_TAB_POSITION};
constexpr ButtonItem PCSvPB_ChapterAndInsertionPaper{"Pape$ChapterAndInsertionPaper", ItemId::InsertingSheetButton,
                                                     IDC_INSERTING_SHEET};
constexpr ButtonItem PCSvPB_FrontAndBackCover{"Pape$FrontAndBackCover", ItemId::FrontAndBackCoverButton,
                                              IDC_FRONT_AND_BACK_COVER};

}  // namespace vms
