#include "items/finishing/booklet_items.h"
#include "items/finishing/gutter_items.h"
#include "items/finishing/staple_position_items.h"
#include "items/page_setup/layout_option_items.h"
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

constinit const GroupItems kLayoutOptionsItems = {
    {CmSvCB_Edging},
    {CmSvCB_PrintDatePosition},
    {CmSvCB_PrintUserPosition},
    {CmSvCB_PrintPagePosition},
    {CmSvPB_LayoutDefault},
    {CmSvPB_FormatSettings},
};

constinit const GroupItems kGutterItems = {
    {CmSvPB_MarginOK},
    {CmSvPB_MarginCancel},
};

constinit const GroupItems kStapleItems = {
    {CmSvPB_StapleOK, {Not(Feature::SubsetStaple)}},
    {CmSvPB_StapleCancel, {Not(Feature::SubsetStaple)}},
};

constinit const GroupItems kSubsetStapleItems = {
    {CmSvPB_StapleOK, {Feature::SubsetStaple}},
    {CmSvPB_StapleCancel, {Feature::SubsetStaple}},
};

constinit const GroupItems kBookletOptionsItems = {
    {CmSvCK_UseMargin},
    {CmSvPB_BookletOK},
    {CmSvPB_BookletCancel},
};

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
