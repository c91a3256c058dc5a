/*
 * Adapts the printer-class rows of the perfect-binding dialog to the papers that the model's PDL
 * data names. The three paper rows get BinderPaperItem, which builds its choices in Init from the
 * printer-class list after filtering, and builds them again when a custom size is requested later.
 * The two rows that choose a method are pointed at single bits of the job option flags. The three
 * buttons are plain rows without functions of their own here.
 */
#include "psitems/finishing/binding_dialog_items.h"

#include "context/user_data.h"
#include "pcitems/finishing/binding_size_items.h"
#include "pcitems/finishing/perfect_binding_items.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// A use other than cover or body is looked up in the finished papers. Without PDL data nothing
// counts as listed, so the filter below leaves form papers alone.
bool ModelLists(const CmSv& item, PaperKind use, PaperId paper) {
    const PCPdlData* data = item.User().GetPdlData();
    if (!data) return false;
    const PdlParameterBlock& model = data->parameters;
    PaperIds papers = model.bindingFinishedPapers;
    if (use == PaperKind::BindingCover) papers = model.bindingCoverPapers;
    if (use == PaperKind::BindingBody) papers = model.bindingBodyPapers;
    return std::ranges::find(papers, paper) != papers.end();
}

/// The printer-class list, less the standard papers that the binder does not take.
std::vector<CmSvChoice> BuildFinishingPaperChoices(const CmSv& item, PaperKind use) {
    const bool offersCustomSize = item.Settings().model.application.flags.Has(ApplicationFlag::CustomBindingSizes);
    std::vector<CmSvChoice> choices = BuildBindingPaperChoices(item, use);
    // Form papers stay whatever the model lists. Custom needs two things: the model has to list it
    // and the application has to have set CustomBindingSizes; with the flag clear it goes even if
    // listed.
    std::erase_if(choices, [&](const CmSvChoice& choice) {
        const auto paper = static_cast<PaperId>(choice.value);
        return !IsFormPaper(paper) &&
               (!ModelLists(item, use, paper) || (paper == PaperId::Custom && !offersCustomSize));
    });
    return choices;
}

class BinderPaperItem : public BindingSizeItem {
public:
    using BindingSizeItem::BindingSizeItem;

    bool Init(const FullDevmode&) override {
        // Missing options stop the finished size only. The cover and the body get their lists
        // without them.
        if (Use() == PaperKind::BindingFinished && !Options()) return false;
        SetChoices(BuildFinishingPaperChoices(*this, Use()));
        return true;
    }

protected:
    /// The caller may have asked for custom sizes since the list was made. The body takes one in any case.
    const CmSvChoice* FindRequestedPaper(PaperId paper) override {
        if (paper != PaperId::Custom) return BindingSizeItem::FindRequestedPaper(paper);
        // If the flag was clear during Init, the current list has no Custom, but a fresh one has
        // it once the flag is set. For the body the unfiltered list is used, so neither the flag
        // nor the model's list can remove it.
        std::vector<CmSvChoice> choices = Use() == PaperKind::BindingBody ? BuildBindingPaperChoices(*this, Use())
                                                                          : BuildFinishingPaperChoices(*this, Use());
        // Checked before the list is replaced, so a refused request leaves the current choices as
        // they were.
        if (std::ranges::find(choices, int{ToRaw(paper)}, &CmSvChoice::value) == choices.end()) return nullptr;
        SetChoices(std::move(choices));
        // The result has to point into the item's own list, since the local vector has been moved
        // from.
        return FindValue(paper);
    }
};

void ListBinderPapers(ComboItem& row) {
    row.make = Make<BinderPaperItem>;
}

// Both method rows live in this one word, each limited to its own bit so that storing one leaves
// the other alone.
constexpr Storage kJobOptions = IN_DEVMODE(model.jobOptions.flags);

// A clear bit means finishing by size and a set bit finishing by trim width. The values must match
// the mask that PDLSvCB_SelectFinishing puts on the storage.
constexpr Choice kFinishings[] = {
    {"SIZE", 0, IDS_FINISH_BY_SIZE},
    {"TRM", JobOptionFlag::FinishByTrimming, IDS_FINISH_BY_TRIM_WIDTH},
};

}  // namespace

constexpr VariantOf<ComboItem> PDLSvCB_BindingPaper{PCSvCB_BindingPaper, ListBinderPapers};
constexpr VariantOf<ComboItem> PDLSvCB_BodyPageSize{PCSvCB_BodyPageSize, ListBinderPapers};
constexpr VariantOf<ComboItem> PDLSvCB_FinishingPaperSize{PCSvCB_FinishingPaperSize, ListBinderPapers};

constexpr VariantOf<ComboItem> PDLSvCB_SelectPaper{
    PCSvCB_SelectPaper, [](ComboItem& row) { row.storage = kJobOptions.Bits(JobOptionFlag::BindingPaperByType); }};

constexpr VariantOf<ComboItem> PDLSvCB_SelectFinishing{PCSvCB_SelectFinishing, [](ComboItem& row) {
                                                           row.storage =
                                                               kJobOptions.Bits(JobOptionFlag::FinishByTrimming);
                                                           row.choices = kFinishings;
                                                       }};

constexpr ButtonItem PDLSvPB_FiniSet_Default{"Finiset$Default", ItemId::FinishingBindingDefault, IDC_DEFAULTS};
constexpr ButtonItem PDLSvPB_FiniSet_OK{"Finiset$OK", ItemId::FinishingBindingOk, IDOK};
constexpr ButtonItem PDLSvPB_FiniSet_Cancel{"Finiset$Cancel", ItemId::FinishingBindingCancel, IDCANCEL};

}  // namespace vms
