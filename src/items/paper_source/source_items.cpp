/*
 * Builds the rows that choose a paper source for the pages of a job and for the interleaves.
 * Several items can show the same bin, so a SourceField joins a place in the DEVMODE with the
 * items that view it, and Source() derives both the storage and the reloads from it. The rows
 * contain no choices: their init functions fill the lists from the driver's bins, less those that
 * do not suit the item.
 */
#include "items/paper_source/source_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "core/keywords/rule_keywords.h"
#include "resources/common/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

void SetBinsExcept(CmSvMulti& item, std::initializer_list<BinId> leftOut) {
    std::vector<CmSvChoice> choices = BuildBinChoices(item);
    // Matches on the bin id, which BuildBinChoices stored as the choice's value.
    std::erase_if(choices,
                  [&](const CmSvChoice& choice) { return IsOneOf(static_cast<BinId>(choice.value), leftOut); });
    item.SetChoices(std::move(choices));
}

void ListSources(CmSvMulti& item, const FullDevmode&) {
    SetBinsExcept(item, {BinId::ByMediaType});
}

/// The transparencies themselves are fed by hand.
void ListInterleafSources(CmSvMulti& item, const FullDevmode&) {
    SetBinsExcept(item, {BinId::ByMediaType, BinId::Manual, BinId::MultiPurposeTray, BinId::Envelope});
}

/// A bin of the DEVMODE, and the items that show it.
struct SourceField {
    Storage storage;
    // Lists the item being built too; Source() takes it out again. An item missing here would go
    // on showing the old bin after another view has changed it.
    ItemIds views;
};

// dmDefaultSource belongs to the public part of the DEVMODE, so the main source is also what
// programs without knowledge of this driver read and set.
constexpr SourceField kMainSource{
    IN_DEVMODE(pub.dmDefaultSource),
    {ItemId::PaperSource, ItemId::OtherPage, ItemId::OtherPage2nd, ItemId::OtherPageCover}};
constexpr SourceField kFirstSource{IN_DEVMODE(paperSource.firstPageBin),
                                   {ItemId::FirstPage, ItemId::FirstPage2nd, ItemId::CoverPage}};
constexpr SourceField kSecondSource{IN_DEVMODE(paperSource.secondPageBin), {ItemId::SecondPage2nd}};
constexpr SourceField kLastSource{IN_DEVMODE(paperSource.lastPageBin), {ItemId::LastPage, ItemId::LastPage2nd}};
constexpr SourceField kInterleafSource{IN_DEVMODE(paperSource.interleafBin), {ItemId::Interleaf}};

// Row is a parameter because the main source is a list box and the others are combo boxes, while
// both are filled in the same way.
template <class Row = ComboItem>
constexpr Row Source(std::string_view key, ItemId id, int control, int label, const SourceField& field,
                     PreviewTarget preview) {
    ItemIds twins;
    for (const ItemId view : field.views) {
        // An item must not reload itself. LastPage2nd gets {LastPage} as its twins, and
        // SecondPage2nd, the sole view of its bin, gets an empty list.
        if (view != id) twins.push_back(view);
    }
    // The interleaf is told apart by its id alone and gets the shorter list of bins; other ids get
    // the general one.
    return {
        .key = key,
        .id = id,
        .control = control,
        .related = {label},
        .storage = field.storage,
        .reloads = twins,
        .init = id == ItemId::Interleaf ? ListInterleafSources : ListSources,
        .preview = preview,
        .onPreview = SelectClickedValue,
    };
}

}  // namespace

std::vector<CmSvChoice> BuildBinChoices(const CmSv& item) {
    std::vector<CmSvChoice> choices;
    for (const BinListRow& bin : item.Context().Core().GetBinList()) {
        const std::wstring_view name = FieldText(bin.name);
        // A bin without a name would be a blank entry, so it is left out.
        if (name.empty()) continue;
        // The value is the raw bin id, which the rows then store directly in their DEVMODE field.
        choices.push_back({.keyword = KeywordOrUndefined(PaperSourceKeywordTable(), bin.binId),
                           .value = ToRaw(bin.binId),
                           .text = std::wstring(name)});
    }
    return choices;
}

// Names its row type, since Source() makes a combo box by default.
constexpr ListBoxItem CmSvLB_PaperSource =
    Source<ListBoxItem>("Devmode$PaperSelection", ItemId::PaperSource, IDC_PAPER_SOURCE, IDC_PAPER_SOURCE_LABEL,
                        kMainSource, PreviewTarget::AllPagesSource);

constexpr ComboItem CmSvCB_FirstPage = Source("PaperSource$FirstPage", ItemId::FirstPage, IDC_FIRST_PAGE,
                                              IDC_FIRST_PAGE_LABEL, kFirstSource, PreviewTarget::FirstPageSource);
// Edits the same field as the list box above, so a choice made in one is reloaded into the other.
constexpr ComboItem CmSvCB_OtherPage = Source("Devmode$OtherPage", ItemId::OtherPage, IDC_OTHER_PAGE,
                                              IDC_OTHER_PAGE_LABEL, kMainSource, PreviewTarget::OtherPagesSource);
constexpr ComboItem CmSvCB_LastPage = Source("PaperSource$LastPage", ItemId::LastPage, IDC_LAST_PAGE,
                                             IDC_LAST_PAGE_LABEL, kLastSource, PreviewTarget::LastPageSource);

// The items ending in 2nd split the job into four parts instead of three. Only the second page has
// a bin of its own; the other three share theirs with the items above.
constexpr ComboItem CmSvCB_FirstPage2nd =
    Source("PaperSource$FirstPage2nd", ItemId::FirstPage2nd, IDC_FIRST_PAGE_2ND, IDC_FIRST_PAGE_2ND_LABEL, kFirstSource,
           PreviewTarget::FirstPageSourceOfFour);
constexpr ComboItem CmSvCB_2ndPage2nd =
    Source("PaperSource$2ndPage2nd", ItemId::SecondPage2nd, IDC_SECOND_PAGE_2ND, IDC_SECOND_PAGE_2ND_LABEL,
           kSecondSource, PreviewTarget::SecondPageSource);
constexpr ComboItem CmSvCB_OtherPage2nd =
    Source("Devmode$OtherPage2nd", ItemId::OtherPage2nd, IDC_OTHER_PAGE_2ND, IDC_OTHER_PAGE_2ND_LABEL, kMainSource,
           PreviewTarget::OtherPagesSourceOfFour);
constexpr ComboItem CmSvCB_LastPage2nd =
    Source("PaperSource$LastPage2nd", ItemId::LastPage2nd, IDC_LAST_PAGE_2ND, IDC_LAST_PAGE_2ND_LABEL, kLastSource,
           PreviewTarget::LastPageSourceOfFour);

// The cover uses the bin of the first page, so a choice here also changes what FirstPage and
// FirstPage2nd show.
constexpr ComboItem CmSvCB_CoverPage = Source("PaperSource$CoverPage", ItemId::CoverPage, IDC_COVER_PAGE,
                                              IDC_COVER_PAGE_LABEL, kFirstSource, PreviewTarget::CoverSource);
constexpr ComboItem CmSvCB_OtherPageCover =
    Source("Devmode$OtherPageCover", ItemId::OtherPageCover, IDC_OTHER_PAGE_COVER, IDC_OTHER_PAGE_COVER_LABEL,
           kMainSource, PreviewTarget::OtherPagesSourceWithCover);

// Its bin has no other view, so nothing is reloaded when it changes.
constexpr ComboItem CmSvCB_Interleaf = Source("PaperSource$Interleaf", ItemId::Interleaf, IDC_INTERLEAF,
                                              IDC_INTERLEAF_LABEL, kInterleafSource, PreviewTarget::InterleafSource);

// One bit beside the bin: switching it leaves the chosen interleaf source as it is.
constexpr CheckItem CmSvCK_InterLeafPrint{
    .key = "PaperSource$InterLeafPrint",
    .id = ItemId::InterleafPrint,
    .control = IDC_INTERLEAF_PRINT,
    .storage = IN_DEVMODE(paperSource.flags).Bits(PaperSourceFlag::PrintOnInterleaf),
    .sdk = {.ids = {SdkId::InterleafPrint}, .reset = ResetTo(false)},
};

constexpr ButtonItem CmSvPB_PaperDefault{"Pape$Default", ItemId::PaperSourceDefault, IDC_DEFAULTS};

}  // namespace vms
