/*
 * Translates between the job's source plan, held as a combo box choice, and the SdkSourcePlan
 * record that other programs exchange. The table kPlans ties a plan to the items that show its
 * bins and to the record fields that carry them. GetValue finds its row by the current choice,
 * SetValue by the plan number in the record. Setting checks the plan and its bins before it
 * selects anything.
 */
#include "items/paper_source/source_plan_item.h"

#include "items/item_manager.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// One bin of a plan: the item that shows it and, as a member pointer, its field in the record, so
// that the same loops serve every plan.
struct PlanSource {
    ItemId item{};
    BinId SdkSourcePlan::* bin = nullptr;
};

struct Plan {
    PaperSelection selection;
    SdkPlan sdkPlan;
    ShortList<PlanSource, 4> sources;
};

// Items of different plans share a field: `first` is FirstPage under FirstLast but CoverPage under
// AddCover.
constexpr Plan kPlans[] = {
    {PaperSelection::AllPages, SdkPlan::AllPages, {{ItemId::PaperSource, &SdkSourcePlan::other}}},
    {PaperSelection::FirstLast,
     SdkPlan::FirstLast,
     {{ItemId::FirstPage, &SdkSourcePlan::first},
      {ItemId::OtherPage, &SdkSourcePlan::other},
      {ItemId::LastPage, &SdkSourcePlan::last}}},
    {PaperSelection::FirstSecondLast,
     SdkPlan::FirstSecondLast,
     {{ItemId::FirstPage2nd, &SdkSourcePlan::first},
      {ItemId::OtherPage2nd, &SdkSourcePlan::other},
      {ItemId::LastPage2nd, &SdkSourcePlan::last},
      {ItemId::SecondPage2nd, &SdkSourcePlan::second}}},
    {PaperSelection::AddCover,
     SdkPlan::AddCover,
     {{ItemId::CoverPage, &SdkSourcePlan::first}, {ItemId::OtherPageCover, &SdkSourcePlan::other}}},
    {PaperSelection::Transparency, SdkPlan::Transparency, {{ItemId::Interleaf, &SdkSourcePlan::interleaf}}},
};

// A plan without a row yields an empty span, so the loops in SetValue then do nothing.
std::span<const PlanSource> SourcesOf(SdkPlan sdkPlan) {
    const auto plan = std::ranges::find(kPlans, sdkPlan, &Plan::sdkPlan);
    return plan == std::end(kPlans) ? std::span<const PlanSource>() : plan->sources;
}

// Notes a side change only when the item held another bin and accepted the new one.
void SelectAlong(CmSvMulti& source, ItemValue bin) {
    if (!source.Is(bin) && source.SelectValue(bin)) source.Manager().NoteSideChange(source);
}

}  // namespace

SdkResult SourcePlanItem::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    const auto plan = std::ranges::find_if(kPlans, [&](const Plan& row) { return Is(row.selection); });
    if (plan == std::end(kPlans)) return SdkResult::NotSupported;

    // Starts from the caller's record, so fields outside the plan return unchanged: under
    // FirstLast, `second` and `interleaf` keep what the caller put there.
    auto record = buffer.Read<SdkSourcePlan>();
    record.plan = plan->sdkPlan;
    for (const auto& [id, bin] : plan->sources) {
        if (const auto* source = Manager().Find<CmSvMulti>(id)) record.*bin = source->CurrentValue<BinId>();
    }
    buffer.Write<SdkSourcePlan>(record);
    return SdkResult::Done;
}

SdkResult SourcePlanItem::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    const auto record = buffer.Read<SdkSourcePlan>();
    const CmSvChoice* plan = FindSdkValue(record.plan);
    if (!plan) return SdkResult::NotSupported;
    if (!plan->selectable) return SdkResult::Refused;
    // Checks all bins before the first selection, since nothing here could undo one. An item that
    // is not registered is skipped here and below.
    for (const auto& [id, bin] : SourcesOf(record.plan)) {
        const auto* source = Manager().Find<CmSvMulti>(id);
        if (source && !source->FindValue(record.*bin)) return SdkResult::NotSupported;
    }

    Select(plan);
    for (const auto& [id, bin] : SourcesOf(record.plan)) {
        if (auto* source = Manager().Find<CmSvMulti>(id)) SelectAlong(*source, record.*bin);
    }
    return SdkResult::Done;
}

SdkResult SourcePlanItem::ResetValue(SdkId id, SdkBuffer buffer) {
    const SdkResult result = CmSvComboBox::ResetValue(id, buffer);
    // The reset plan is AllPages, whose bin PaperSource shows, so only that item goes back to the
    // driver's default source.
    auto* source = Manager().Find<CmSvMulti>(ItemId::PaperSource);
    if (result == SdkResult::Done && source) SelectAlong(*source, DriverDefaults().pub.dmDefaultSource);
    return result;
}

constexpr ComboItem CmSvCB_PaperSelection{
    .key = "PaperSource$Selection",
    .id = ItemId::PaperSelection,
    .control = IDC_PAPER_SELECTION,
    .related = {IDC_PAPER_SELECTION_LABEL},
    .look = kLargeIcons,
    .storage = IN_DEVMODE(paperSource.selection),
    .sdk = {.ids = {SdkId::PaperSelection}, .size = sizeof(SdkSourcePlan), .reset = ResetTo(PaperSelection::AllPages)},
    .make = Make<SourcePlanItem>,
};

}  // namespace vms
