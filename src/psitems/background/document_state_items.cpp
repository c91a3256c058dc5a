/*
 * Adapts shared background rows to PostScript. Three rows copy a shared row and replace its init
 * or make hook, so everything else about them stays as in the base; the last is a complete row of
 * its own. The items refuse or answer calls from other programs by device capability or straight
 * from the DEVMODE.
 */
#include "psitems/background/document_state_items.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/keywords/rule_keywords.h"
#include "items/background/document_items.h"
#include "items/background/rendering_items.h"
#include "items/background/table_items.h"

namespace vms {
namespace {

// Rebuilds the choices from the context's paper list. Keyword and value both come from the same
// paper id, so a choice found by either names the same paper.
void BuildFormTableChoices(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> papers;
    for (const PaperListRow& paper : item.Context().Core().GetPaperList()) {
        papers.push_back({.keyword = PaperChoiceKeyword(paper.paperId), .value = ToRaw(paper.paperId)});
    }
    item.SetChoices(std::move(papers));
}

class MultiBinderItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        // Tested before the capability, so a call without a buffer is Failed even where the
        // setting would be Refused.
        if (!buffer) return SdkResult::Failed;
        // Only an available item is refused here; one that is not available goes to the base
        // class, which decides the result.
        return available && !CanJoinDocuments() ? SdkResult::Refused : CmSvOnOff::SetValue(id, buffer);
    }

    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        return available && !CanJoinDocuments() ? SdkResult::Refused : CmSvOnOff::ResetValue(id, buffer);
    }

private:
    // Needs both the feature and a printer that does not staple landscape sheets at a fixed
    // position; either condition alone leads to a refusal.
    bool CanJoinDocuments() const { return Has(Feature::MultiBinder) && !StaplesLandscapeAtFixedPosition(Context()); }
};

/// Other programs learn what was asked for, whether or not it is in force.
class MetafileSpoolItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // Reads the flag in the DEVMODE, not the item's own state, which is what keeps the answer
        // to the request itself.
        WriteSdkNumber(buffer, Settings().job.renderFlags.Has(RenderFlag::MetafileSpooling));
        return SdkResult::Done;
    }
};

}  // namespace

constexpr VariantOf<ChoiceItem> PDLSvMulti_FormTable{CmSvMulti_FormTable2,
                                                     [](ChoiceItem& row) { row.init = BuildFormTableChoices; }};
constexpr VariantOf<OnOffItem> PDLSvOnOff_MultiBinder{CmSvOnOff_DocPropMultiBinder,
                                                      [](OnOffItem& row) { row.make = Make<MultiBinderItem>; }};
constexpr VariantOf<OnOffItem> PDLSvOnOff_EMFSpool{CmSvOnOff_EMFSpool,
                                                   [](OnOffItem& row) { row.make = Make<MetafileSpoolItem>; }};

// Rules that all languages share ask this. A PostScript printer takes every paper type for every content.
constexpr PredicateItem PDLSv_NonGUICheckAvailablePaperType{
    .key = "PaperType$CheckContent",
    .id = ItemId::CheckAvailablePaperType,
    .action = [](CmSvPredicate&, ActionCall&) { return true; },
};

}  // namespace vms
