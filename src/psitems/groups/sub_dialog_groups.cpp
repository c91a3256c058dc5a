#include "psitems/color/black_items.h"
#include "psitems/groups/group_items.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kMailBoxSettingsItems = {};

constinit const GroupItems kJobOwnerFixedNameItems = {};

constinit const GroupItems kMixPaperSettingItems = {};

constinit const GroupItems kColorDetailsVelutoneItems = {};

constinit const GroupItems kColorItems = {};

constinit const GroupItems kColorDetailsItems = {
    {PDLSvCB_PureBlack},
    {PDLSvCB_BlackOverprint},
};

constinit const GroupItems kColorDetailsAdjustmentItems = {};

constinit const GroupItems kLayoutOptionsItems = {};

constinit const GroupItems kGutterItems = {};

constinit const GroupItems kStapleItems = {};

constinit const GroupItems kSubsetStapleItems = {};

constinit const GroupItems kBookletOptionsItems = {};

constinit const GroupItems kFoldDetailsItems = {};

constinit const GroupItems kTabPaperDetailsItems = {};

constinit const GroupItems kFrontAndBackCoverItems = {};

constinit const GroupItems kInsertingSheetItems = {};

constinit const GroupItems kHalftoneCustomItems = {};

constinit const GroupItems kFinishingAdjustItems = {};

constinit const GroupItems kTabPositionItems = {};

constinit const GroupItems kPaperTypeItems = {};

constinit const GroupItems kColorProfileSettingsItems = {
    {PDLSvCB_PureBlack, {Not(Feature::ColorPage)}},
    {PDLSvCB_BlackOverprint, {Not(Feature::ColorPage)}},
};
// clang-format on

}  // namespace vms
