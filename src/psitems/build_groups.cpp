/*
 * Turns a constant table of groups into the groups and items of one printer's item manager.
 * CreateItemManager attaches a new manager to the user data and then calls BuildGroups, which
 * walks the table in order, skips rows whose conditions fail and closes the build at the end.
 * CreateGroup handles one row: it registers the group, links the child groups by id and creates
 * the items whose own conditions hold. All conditions are tested against the same PrinterFacts.
 */
#include "psitems/build_groups.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "psitems/groups/group_items.h"

namespace vms {
namespace {

// A link to a child group by id, since the parent's row may come first: Finishing names Staple
// before the Staple row is reached. The conditions here decide only the link. Whether the child
// group itself is registered depends on the conditions of its own row.
struct ChildGroup {
    GroupId id{};
    Conditions when;
};

// A failing condition in the row drops the whole group, with its links and items. A null items
// pointer means a group without items, as for ClearToner and ExceptionSettings. Finishing already
// fills all five places of the children list.
struct GroupRow {
    GroupId id{};
    const GroupItems* items = nullptr;
    Conditions when;
    bool includeGroup0 = false;
    ShortList<ChildGroup, 5> children;
};

// In the order in which the rule engine meets the items.
constexpr GroupRow kGroups[] = {
    {.id = GroupId::Capabilities, .items = &kCapabilitiesItems},
    {.id = GroupId::Common, .items = &kCommonItems},
    {.id = GroupId::NonGui, .items = &kNonGuiItems},
    {.id = GroupId::PageSetup, .items = &kPageSetupItems, .includeGroup0 = true},
    {.id = GroupId::ClearToner, .when = {Feature::ClearToner}},
    {.id = GroupId::Finishing,
     .items = &kFinishingItems,
     .when = {&PrinterFacts::described},
     .includeGroup0 = true,
     .children = {{GroupId::BookletOptions},
                  {GroupId::Gutter},
                  {GroupId::SubsetStaple, {Feature::SubsetStaple}},
                  {GroupId::Staple, {Not(Feature::SubsetStaple)}},
                  {GroupId::MixPaperSetting}}},
    {.id = GroupId::PaperSource,
     .items = &kPaperSourceItems,
     .includeGroup0 = true,
     .children = {{GroupId::InsertingSheet}, {GroupId::TabPosition}, {GroupId::FrontAndBackCover}}},
    {.id = GroupId::Quality, .items = &kQualityItems, .includeGroup0 = true},
    {.id = GroupId::DeviceSettings, .items = &kDeviceSettingsItems},
    {.id = GroupId::MailBoxSettings, .items = &kMailBoxSettingsItems},
    {.id = GroupId::JobOwnerFixedName, .items = &kJobOwnerFixedNameItems, .includeGroup0 = true},
    {.id = GroupId::MixPaperSetting, .items = &kMixPaperSettingItems},
    {.id = GroupId::ColorDetailsVelutone, .items = &kColorDetailsVelutoneItems, .when = {Feature::ImageEnhancement}},
    {.id = GroupId::Color, .items = &kColorItems, .when = {Feature::ColorPage}, .includeGroup0 = true},
    {.id = GroupId::ColorDetails, .items = &kColorDetailsItems, .when = {Feature::ColorPage}},
    {.id = GroupId::ColorDetailsAdjustment, .items = &kColorDetailsAdjustmentItems},
    {.id = GroupId::LayoutOptions, .items = &kLayoutOptionsItems},
    {.id = GroupId::Gutter, .items = &kGutterItems},
    {.id = GroupId::Staple, .items = &kStapleItems},
    {.id = GroupId::SubsetStaple, .items = &kSubsetStapleItems},
    {.id = GroupId::BookletOptions, .items = &kBookletOptionsItems},
    {.id = GroupId::FoldDetails, .items = &kFoldDetailsItems},
    {.id = GroupId::TabPaperDetails, .items = &kTabPaperDetailsItems},
    {.id = GroupId::FrontAndBackCover, .items = &kFrontAndBackCoverItems, .when = {Feature::Covers}},
    {.id = GroupId::InsertingSheet, .items = &kInsertingSheetItems, .when = {Feature::InsertSheets}},
    {.id = GroupId::HalftoneCustom, .items = &kHalftoneCustomItems},
    {.id = GroupId::FinishingAdjust, .items = &kFinishingAdjustItems, .when = {&PrinterFacts::finishingAdjustment}},
    {.id = GroupId::TabPosition, .items = &kTabPositionItems},
    {.id = GroupId::PaperType, .items = &kPaperTypeItems, .includeGroup0 = true},
    {.id = GroupId::ColorProfileSettings, .items = &kColorProfileSettingsItems},
    {.id = GroupId::ExceptionSettings, .when = {&PrinterFacts::exceptionPages}, .includeGroup0 = true},
    {.id = GroupId::ExceptionPage,
     .items = &kExceptionPageItems,
     .when = {&PrinterFacts::exceptionPages},
     .children = {{GroupId::ExceptionFinishingAdvanced}, {GroupId::ExceptionMediaLibrary}}},
    {.id = GroupId::ExceptionFinishingAdvanced,
     .items = &kExceptionFinishingAdvancedItems,
     .when = {&PrinterFacts::exceptionPages}},
    {.id = GroupId::ExceptionQuality, .items = &kExceptionQualityItems, .when = {&PrinterFacts::exceptionPages}},
    {.id = GroupId::ExceptionColor,
     .items = &kExceptionColorItems,
     .when = {&PrinterFacts::exceptionPages},
     .children = {{GroupId::ExceptionColorDetails}}},
    {.id = GroupId::ExceptionColorDetails,
     .items = &kExceptionColorDetailsItems,
     .when = {&PrinterFacts::exceptionPages}},
    {.id = GroupId::ExceptionOnOff, .items = &kExceptionOnOffItems, .when = {&PrinterFacts::exceptionPages}},
    {.id = GroupId::ExceptionHalftoneCustom,
     .items = &kExceptionHalftoneCustomItems,
     .when = {&PrinterFacts::exceptionPages}},
    {.id = GroupId::FinishingDetailsSet, .items = &kFinishingDetailsSetItems},
    {.id = GroupId::FinishingBanner, .items = &kFinishingBannerItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::FinishingNumbering, .items = &kFinishingNumberingItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::FinishingDrawingShift, .items = &kFinishingDrawingShiftItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::FinishingBinding, .items = &kFinishingBindingItems, .includeGroup0 = true},
    {.id = GroupId::QualityDetailsSet, .items = &kQualityDetailsSetItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::TrappingSet, .items = &kTrappingSetItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::TrueTypeSettings, .items = &kTrueTypeSettingsItems, .when = {&PrinterFacts::described}},
    {.id = GroupId::TonerDensityCmyk, .items = &kTonerDensityCmykItems},
    {.id = GroupId::FineAdjustCyan, .items = &kFineAdjustCyanItems, .when = {Feature::TonerDensityAdjust}},
    {.id = GroupId::FineAdjustMagenta, .items = &kFineAdjustMagentaItems, .when = {Feature::TonerDensityAdjust}},
    {.id = GroupId::FineAdjustYellow, .items = &kFineAdjustYellowItems, .when = {Feature::TonerDensityAdjust}},
    {.id = GroupId::FineAdjustBlack, .items = &kFineAdjustBlackItems, .when = {Feature::TonerDensityAdjust}},
    {.id = GroupId::DeviceFunction, .items = &kDeviceFunctionItems},
};

// The row's own conditions are not tested here, so the caller must have checked them.
void CreateGroup(CmSvConflict& manager, const GroupRow& row, const PrinterFacts& printer) {
    CmSvGroup& group = manager.RegisterGroup(row.id);
    group.includeGroup0 = row.includeGroup0;
    // Links keep the order of the row. For Finishing, a printer with Feature::SubsetStaple gets
    // the link to SubsetStaple and not the one to Staple; without the feature it is the other way
    // round, so just one of the two is linked.
    for (const ChildGroup& child : row.children) {
        if (AllHold(child.when, printer)) group.children.push_back(child.id);
    }
    // Comes after the registration and the links, so a row without items still leaves a group
    // behind.
    if (!row.items) return;
    for (const GroupItem& entry : *row.items) {
        if (!AllHold(entry.when, printer)) continue;
        // AddItem hands back the item it took over, and that reference is what the next line needs
        // to mark it.
        const CmSv& item = manager.AddItem(group, entry.row.Create(manager));
        // A declared-unsupported item is still created and belongs to its group. That differs from
        // an item whose condition fails, which never comes into being.
        if (entry.declaredUnsupported) manager.AddUnsupportedItem(item);
    }
}

}  // namespace

// The order of the table is the order of creation, so moving a row changes the order in which
// items are added. CloseBuild must stay after the loop, once every group and item is there.
void BuildGroups(CmSvConflict& manager, const PrinterFacts& printer) {
    for (const GroupRow& row : kGroups) {
        if (AllHold(row.when, printer)) CreateGroup(manager, row, printer);
    }
    manager.CloseBuild();
}

// Needs both the user's DEVMODE and the driver default. If either is missing it returns early and
// leaves the itemManager member as it was, so callers cannot count on a manager afterwards.
void CreateItemManager(UserData& user) {
    DriverContext& context = user.Context();
    if (!user.GetDevmode() || !context.GetDevmode(DevmodeKind::DriverDefault)) return;
    // Only a DeviceModeApi context gets a manager in Api mode; every other kind of context gets
    // Pages.
    const bool forRequests = context.GetKind() == ContextKind::DeviceModeApi;
    // Attached before it is built, because what the items call may look for it there.
    user.Members().itemManager =
        std::make_unique<CmSvConflict>(context, forRequests ? CmSvConflict::Mode::Api : CmSvConflict::Mode::Pages);
    // The manager can be dereferenced without a check because the assignment above has just set
    // it. The facts are gathered once, so all rows are judged on the same printer description.
    BuildGroups(*user.GetItemManager(), PrinterFacts::Of(context));
}

}  // namespace vms
