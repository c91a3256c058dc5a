/*
 * Defines the binding edge, the finisher's switches and the page's buttons. The binding edge does
 * the most: its list is worded for the orientation of the sheet, and storing it also adjusts the
 * duplex field of the public devmode. Punch, sort and rotate are single bits of one finisher flag
 * word, so each row names its own bit and leaves the others alone.
 */
#include "items/finishing/finishing_items.h"

#include "context/orientation.h"
#include "core/devmode/collation.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum BindingLocation;

// The value names an edge of the sheet, and the text says where that edge lies. ShortTopRight is
// the top in portrait but the right in landscape. Both tables need the same values, numbers and
// order, so that a turn keeps the selection.
constexpr Choice kPortraitEdges[] = {
    {"LONGLT", LongLeftTop, IDS_BIND_LONG_LEFT, 0, 0, {IDI_BIND_LONG_LEFT, IDI_BIND_LONG_LEFT_GREYED}},
    {"LONGRB", LongRightBottom, IDS_BIND_LONG_RIGHT, 1, 0, {IDI_BIND_LONG_RIGHT, IDI_BIND_LONG_RIGHT_GREYED}},
    {"SHORTTR", ShortTopRight, IDS_BIND_SHORT_TOP, 2, 0, {IDI_BIND_SHORT_TOP, IDI_BIND_SHORT_TOP_GREYED}},
    {"SHORTBL", ShortBottomLeft, IDS_BIND_SHORT_BOTTOM, 3, 0, {IDI_BIND_SHORT_BOTTOM, IDI_BIND_SHORT_BOTTOM_GREYED}},
};

constexpr Choice kLandscapeEdges[] = {
    {"LONGLT", LongLeftTop, IDS_BIND_LONG_TOP, 0, 0, {IDI_BIND_LONG_TOP, IDI_BIND_LONG_TOP_GREYED}},
    {"LONGRB", LongRightBottom, IDS_BIND_LONG_BOTTOM, 1, 0, {IDI_BIND_LONG_BOTTOM, IDI_BIND_LONG_BOTTOM_GREYED}},
    {"SHORTTR", ShortTopRight, IDS_BIND_SHORT_RIGHT, 2, 0, {IDI_BIND_SHORT_RIGHT, IDI_BIND_SHORT_RIGHT_GREYED}},
    {"SHORTBL", ShortBottomLeft, IDS_BIND_SHORT_LEFT, 3, 0, {IDI_BIND_SHORT_LEFT, IDI_BIND_SHORT_LEFT_GREYED}},
};

/// A booklet does not turn this list: it has a binding of its own.
void InitBindingEdges(CmSvMulti& item, const FullDevmode& devmode) {
    // The n-up layout can turn the sheet, so the orientation of the sheet counts and not that of
    // the page.
    SetChoicesFor(item, kBindingLocations, OrientationOfNupSheet(devmode));
}

void TurnDuplexWithBinding(CmSvMulti& item, FullDevmode& devmode) {
    // DMDUP_SIMPLEX is 1, DMDUP_VERTICAL 2 and DMDUP_HORIZONTAL 3, so this leaves one-sided jobs
    // one-sided. A job with 3 that is bound on a long edge becomes 2.
    if (devmode.pub.dmDuplex < DMDUP_VERTICAL) return;
    devmode.pub.dmDuplex = IsLongEdge(item.CurrentValue<BindingLocation>()) ? DMDUP_VERTICAL : DMDUP_HORIZONTAL;
}

}  // namespace

SdkResult FinisherSwitchItem::ResetValue(SdkId, SdkBuffer) {
    // Only availability is asked, not whether the switch is enabled; that is what lets a disabled
    // one be reset.
    if (!available) return SdkResult::NotSupported;
    SetOn(false);
    return SdkResult::Done;
}

constexpr OrientedChoices kBindingLocations{kPortraitEdges, kLandscapeEdges};

// The portrait list is a starting point that init replaces when the settings are loaded.
// TurnDuplexWithBinding is set as afterStore because it derives the duplex direction from the
// binding being stored.
constexpr ComboItem CmSvCB_BindDirect{
    .key = "Layout$BindingLocation",
    .id = ItemId::BindingLocation,
    .control = IDC_BINDING_LOCATION,
    .related = {IDC_BINDING_LOCATION_LABEL},
    .look = kLargeIcons,
    .storage = IN_DEVMODE(layout.bindingLocation),
    .afterStore = TurnDuplexWithBinding,
    .choices = kPortraitEdges,
    .init = InitBindingEdges,
    .action = [](CmSvMulti& item, ActionCall& call) { return TurnChoices(item, kBindingLocations, call); },
    .sdk = {.ids = {SdkId::BindingLocation}, .reset = ResetTo(LongLeftTop), .listing = SdkListing::Usable},
    .preview = PreviewTarget::BindingLocation,
    .onPreview = SelectClickedAction,
};

constexpr CheckItem CmSvCK_Punch{
    .key = "Finishing$Punch",
    .id = ItemId::Punch,
    .control = IDC_PUNCH,
    .storage = IN_DEVMODE(finisher.flags).Bits(FinisherFlag::Punch),
    .sdk = {.ids = {SdkId::Punch}},
    .make = Make<FinisherSwitchItem>,
};

// The copies are collated by spooling the job, so this is the bit of "sort".
constexpr CheckItem CmSvCK_JobSpooling{
    .key = "Finishing$JobSpooling",
    .id = ItemId::JobSpooling,
    .control = IDC_JOB_SPOOLING,
    .storage = IN_DEVMODE(finisher.flags).Bits(FinisherFlag::Sort),
    .afterStore = [](auto&, FullDevmode& devmode) { PublishCollate(devmode.finisher.flags, devmode.pub); },
    .sdk = {.ids = {SdkIdOf(ItemId::JobSpooling)}, .mask = FinisherFlag::Sort},
};

constexpr CheckItem CmSvCK_Rotate{
    .key = "Finishing$Rotate",
    .id = ItemId::Rotate,
    .control = IDC_ROTATE,
    .storage = IN_DEVMODE(finisher.flags).Bits(FinisherFlag::Rotate),
    .sdk = {.ids = {SdkId::Rotate}},
    .preview = PreviewTarget::Rotate,
    .make = Make<FinisherSwitchItem>,
};

constexpr ButtonItem CmSvPB_Staple{"Fini$StaplePosition", ItemId::StaplePositionButton, IDC_STAPLE_POSITION};
constexpr ButtonItem CmSvPB_DeviceSetting{"Fini$DeviceSetting", ItemId::FinishingDetailsButton, IDC_FINISHING_DETAILS};
// The binding icon is listed as a related control of this button. The gutter margin names the same
// button in enabledWith, so requests for that margin depend on its state.
constexpr ButtonItem CmSvPB_Margin{"Fini$Margin", ItemId::GutterButton, IDC_GUTTER, {IDC_BINDING_ICON}};
constexpr ButtonItem CmSvPB_BookletOptions{"Fini$BookletOptions", ItemId::BookletOptionsButton, IDC_BOOKLET_OPTIONS};
constexpr ButtonItem CmSvPB_FinishDefault{"Fini$Default", ItemId::FinishingDefault, IDC_DEFAULTS};

}  // namespace vms
