/*
 * Defines the form in which groups of items are listed and declares the lists themselves, so that
 * code creating a group needs no knowledge of the single rows. An entry joins a row to the
 * conditions under which it applies. A list is an initializer_list, which merely refers to its
 * array: copying it is cheap but copies no entries.
 */
#pragma once

#include <initializer_list>

#include "items/rows.h"
#include "psitems/groups/printer_facts.h"

namespace vms {

/// One entry of a group's list.
struct GroupItem {
    // Entries are written as braces without member names, so the order of these members is part of
    // the format: row, then conditions, then the flag.
    AnyRow row;
    // Empty when an entry names just a row. An entry such as {row, {Feature::Banner}} fills it
    // with one condition.
    Conditions when;
    bool declaredUnsupported = false;  ///< it exists, but the rules are told that the printer lacks it
};

/// In the order of creation, which decides who is found where two items share an id or a control.
using GroupItems = std::initializer_list<GroupItem>;

// main_page_groups.cpp
extern const GroupItems kCapabilitiesItems;
// A const variable at namespace scope is private to its source file unless declared extern first.
// A file that defines one of these lists therefore has to include this header, or the other files
// will not link to it.
extern const GroupItems kCommonItems;
extern const GroupItems kNonGuiItems;
extern const GroupItems kPageSetupItems;
extern const GroupItems kFinishingItems;
extern const GroupItems kPaperSourceItems;
extern const GroupItems kQualityItems;
extern const GroupItems kDeviceSettingsItems;

// sub_dialog_groups.cpp
extern const GroupItems kMailBoxSettingsItems;
extern const GroupItems kJobOwnerFixedNameItems;
extern const GroupItems kMixPaperSettingItems;
extern const GroupItems kColorDetailsVelutoneItems;
extern const GroupItems kColorItems;
extern const GroupItems kColorDetailsItems;
extern const GroupItems kColorDetailsAdjustmentItems;
extern const GroupItems kLayoutOptionsItems;
extern const GroupItems kGutterItems;
extern const GroupItems kStapleItems;
extern const GroupItems kSubsetStapleItems;
extern const GroupItems kBookletOptionsItems;
extern const GroupItems kFoldDetailsItems;
extern const GroupItems kTabPaperDetailsItems;
extern const GroupItems kFrontAndBackCoverItems;
extern const GroupItems kInsertingSheetItems;
extern const GroupItems kHalftoneCustomItems;
extern const GroupItems kFinishingAdjustItems;
extern const GroupItems kTabPositionItems;
extern const GroupItems kPaperTypeItems;
extern const GroupItems kColorProfileSettingsItems;

// detail_groups.cpp
extern const GroupItems kExceptionPageItems;
// Each exception list is separate from its counterpart for the whole job, such as
// kFinishingDrawingShiftItems, so a setting meant for both has to be entered twice.
extern const GroupItems kExceptionFinishingAdvancedItems;
extern const GroupItems kExceptionQualityItems;
extern const GroupItems kExceptionColorItems;
extern const GroupItems kExceptionColorDetailsItems;
extern const GroupItems kExceptionOnOffItems;
extern const GroupItems kExceptionHalftoneCustomItems;
extern const GroupItems kFinishingDetailsSetItems;
extern const GroupItems kFinishingBannerItems;
extern const GroupItems kFinishingNumberingItems;
extern const GroupItems kFinishingDrawingShiftItems;
extern const GroupItems kFinishingBindingItems;
extern const GroupItems kQualityDetailsSetItems;
extern const GroupItems kTrappingSetItems;
extern const GroupItems kTrueTypeSettingsItems;
extern const GroupItems kTonerDensityCmykItems;
extern const GroupItems kFineAdjustCyanItems;
extern const GroupItems kFineAdjustMagentaItems;
extern const GroupItems kFineAdjustYellowItems;
extern const GroupItems kFineAdjustBlackItems;
extern const GroupItems kDeviceFunctionItems;

}  // namespace vms
