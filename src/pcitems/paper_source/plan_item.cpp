/*
 * Offers the plans by which a job draws its paper, and adjusts the job's sheet flags and sources
 * to the chosen one. The row at the end takes over the common plan row and hooks in ListPlans for
 * the choices, StorePlan for storing and HasTransparencies for an action. PlanItem serves the SDK
 * requests: it selects the plan, lets the change propagate and only then writes the sources from
 * the caller's record. SetSheetFlagsOfOnePaper is shared with the list of paper types, so a new
 * plan and a new medium lead to the same flags.
 */
#include "pcitems/paper_source/plan_item.h"

#include "context/checks/media_checks.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "items/paper_source/source_plan_item.h"
#include "pcitems/paper_source/page_source_items.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "resources/source_plans/ids.h"

namespace vms {
namespace {

// ListPlans keeps this order. Each row pairs the value stored in the DEVMODE with its SDK
// counterpart.
constexpr Choice kPlans[] = {
    {"ALLPAGES",
     PaperSelection::AllPages,
     IDS_PLAN_ALL_PAGES,
     SdkPlan::AllPages,
     0,
     {IDI_PLAN_ALL_PAGES, IDI_PLAN_ALL_PAGES_GREYED}},
    {"FIRSTLAST",
     PaperSelection::FirstLast,
     IDS_PLAN_FIRST_LAST,
     SdkPlan::FirstLast,
     0,
     {IDI_PLAN_FIRST_LAST, IDI_PLAN_FIRST_LAST_GREYED}},
    {"FIRST2NDLAST",
     PaperSelection::FirstSecondLast,
     IDS_PLAN_FIRST_SECOND_LAST,
     SdkPlan::FirstSecondLast,
     0,
     {IDI_PLAN_FIRST_SECOND_LAST, IDI_PLAN_FIRST_SECOND_LAST_GREYED}},
    {"ADDCOVER",
     PaperSelection::AddCover,
     IDS_PLAN_ADD_COVER,
     SdkPlan::AddCover,
     0,
     {IDI_PLAN_ADD_COVER, IDI_PLAN_ADD_COVER_GREYED}},
    {"INSERTSHEET",
     PaperSelection::InsertSheet,
     IDS_PLAN_INSERT_SHEET,
     SdkPlan::InsertSheet,
     0,
     {IDI_PLAN_INSERT_SHEET, IDI_PLAN_INSERT_SHEET_GREYED}},
    {"TRANSPARENCY",
     PaperSelection::Transparency,
     IDS_PLAN_TRANSPARENCY,
     SdkPlan::Transparency,
     0,
     {IDI_PLAN_TRANSPARENCY, IDI_PLAN_TRANSPARENCY_GREYED}},
};

void ListPlans(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> plans;
    // Taken by value, because the text of a plan may be replaced below while the table is
    // constant.
    for (Choice plan : kPlans) {
        if (plan.value == ItemValue(PaperSelection::InsertSheet) && item.Has(Feature::HostRendering)) continue;
        if (plan.text == IDS_PLAN_TRANSPARENCY && !item.User().UsesStandardTexts()) plan.text = IDS_PLAN_TRANSPARENCY_2;
        plans.push_back(CmSvChoice::From(plan));
    }
    item.SetChoices(std::move(plans));
}

/// Drops the covers and inserted sheets that the plan cannot have.
bool StorePlan(CmSvMulti& item, FullDevmode& devmode) {
    // A reference into the DEVMODE, so each change below takes effect there at once.
    Flags<SheetFlag>& sheets = devmode.model.source.sheets;
    switch (item.CurrentValue<PaperSelection>()) {
        case PaperSelection::AllPages: SetSheetFlagsOfOnePaper(item.Model(), devmode.model.source); break;
        case PaperSelection::FirstLast:
        case PaperSelection::FirstSecondLast:
        case PaperSelection::AddCover:
            // Clearing the set by itself empties it, so without CoversUnrestricted no sheet flag
            // survives. With the feature only the inserted sheets and the tab flag go, and the
            // covers stay.
            sheets.Clear(item.Has(Feature::CoversUnrestricted) ? kInsertedSheetFlags | SheetFlag::PrintOnTabPaper
                                                               : sheets);
            break;
        case PaperSelection::InsertSheet:
            sheets.Clear(SheetFlag::PrintOnTabPaper);
            // This plan needs at least one kind of inserted sheet. A kind chosen earlier is kept,
            // and InsertionPaper is set only when there is none.
            if (!sheets.HasAny(kInsertedSheetFlags)) sheets.Set(SheetFlag::InsertionPaper);
            break;
        // Of the plans listed above, only Transparency gets here.
        default: sheets = {};
    }
    // Comes after the switch, since these items depend on the sheet flags that it settles.
    item.Manager().ReloadItems(item.Settings(),
                               {ItemId::FrontCover, ItemId::BackCover, ItemId::CoverSettings, ItemId::InsertSheet});
    return item.WriteStorage(devmode);
}

bool HasTransparencies(CmSvMulti& item, ActionCall& call) {
    return call.Is("TRANSPARENCY") &&
           IsMediaAllowed(GetAvailableMedia(item.Context(), item.Settings()), MediaType::Transparency);
}

class PlanItem : public SourcePlanItem {
public:
    using SourcePlanItem::SourcePlanItem;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (!Is(PaperSelection::InsertSheet)) return SourcePlanItem::GetValue(id, buffer);
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // Starting from the caller's record keeps the fields that this plan does not fill. Without
        // a text paper item, the field for the other pages also stays as it was passed in.
        auto record = buffer.Read<SdkSourcePlan>();
        record.plan = SdkPlan::InsertSheet;
        if (const CmSvMulti* textPages = TextPages()) record.other = textPages->CurrentValue<BinId>();
        buffer.Write<SdkSourcePlan>(record);
        return SdkResult::Done;
    }

    // Nothing is written to the sources unless the plan itself could be selected, so a refused
    // request leaves them as they were.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        const auto record = buffer.Read<SdkSourcePlan>();
        if (record.plan == SdkPlan::Transparency && Has(Feature::NoTransparencyInterleaving))
            return SdkResult::NotSupported;
        const SdkResult result = record.plan == SdkPlan::InsertSheet ? SelectInsertSheet(record.other)
                                                                     : SourcePlanItem::SetValue(id, buffer);
        if (result != SdkResult::Done) return result;

        // The plan's rules run first, so that the sources which the caller named hold over those that they choose.
        Manager().PropagateChange(*this);
        WriteSources(record);
        return SdkResult::Done;
    }

    // Goes through SetValue as if a caller had asked for all pages from the driver's default
    // source, so the same refusals and rules apply. The caller's buffer is not used.
    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        SdkSourcePlan record{.plan = SdkPlan::AllPages,
                             .other = static_cast<BinId>(DriverDefaults().pub.dmDefaultSource)};
        return SetValue(id, &record);
    }

private:
    const CmSvMulti* TextPages() const { return Manager().Find<CmSvMulti>(ItemId::TextPaperSource); }

    SdkResult SelectInsertSheet(BinId textSource) {
        const CmSvChoice* plan = Has(Feature::InsertSheets) ? FindValue(PaperSelection::InsertSheet) : nullptr;
        const bool offered = TextPages() && TextPages()->FindValue(textSource);
        // A source that the text pages do not offer is refused only when the plan itself could be
        // selected. Otherwise SelectForRequest gets the plan, null if there is none, and its
        // result is the answer.
        return plan && plan->selectable && !offered ? SdkResult::NotSupported : SelectForRequest(plan);
    }

    template <class Field>
    void WriteSource(Field& field, BinId bin, const ItemIds& views) {
        // The views are reloaded only when the bin differs. Both sides are cast to the field's
        // type, so that a field narrower than BinId compares correctly.
        if (std::exchange(field, static_cast<Field>(bin)) != static_cast<Field>(bin))
            Manager().ReloadItems(Settings(), views);
    }

    void WriteSources(const SdkSourcePlan& record) {
        PaperSourceBlock& sources = Settings().paperSource;
        // Here the record's interleaf source is the only one used; the source of the other pages
        // stays unchanged.
        if (record.plan == SdkPlan::Transparency)
            return WriteSource(sources.interleafBin, record.interleaf, {ItemId::Interleaf});

        WriteSource(Settings().pub.dmDefaultSource, record.other, kMainSourceViews);
        // The plan decides which fields of the record count. FirstSecondLast writes other, first,
        // last and second; FirstLast leaves out second; AddCover writes other and first; AllPages
        // and InsertSheet write other alone.
        const bool hasLast = IsOneOf(record.plan, {SdkPlan::FirstLast, SdkPlan::FirstSecondLast});
        if (hasLast || record.plan == SdkPlan::AddCover) {
            WriteSource(sources.firstPageBin, record.first,
                        {ItemId::FirstPage, ItemId::FirstPage2nd, ItemId::CoverPage});
        }
        if (hasLast) WriteSource(sources.lastPageBin, record.last, {ItemId::LastPage, ItemId::LastPage2nd});
        if (record.plan == SdkPlan::FirstSecondLast)
            WriteSource(sources.secondPageBin, record.second, {ItemId::SecondPage2nd});
    }
};

}  // namespace

void SetSheetFlagsOfOnePaper(ModelNumber model, SourcePart& source) {
    // The names are bound by position: they follow the order of the members in MediaSelection,
    // where the first is the libraryId used elsewhere.
    const auto [brandId, media] = source.otherPages;
    source.sheets.Clear(kInsertedSheetFlags);
    // Tab paper counts only while the source is selected by type; with SelectByType off, a tab
    // medium left in otherPages does not turn the flag on.
    source.sheets.Set(SheetFlag::PrintOnTabPaper,
                      source.flags.Has(SourceFlag::SelectByType) && IsStandardTabMedia(model, media, brandId));
}

// Starts from the common row and replaces only these four members, so the rest, such as its key
// and control, stays shared.
constexpr VariantOf<ComboItem> PCSvCB_PaperSelection{CmSvCB_PaperSelection, [](ComboItem& row) {
                                                         row.store = StorePlan;
                                                         row.init = ListPlans;
                                                         row.action = HasTransparencies;
                                                         row.make = Make<PlanItem>;
                                                     }};

}  // namespace vms
